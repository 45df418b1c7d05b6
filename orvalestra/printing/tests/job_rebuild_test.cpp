/*
 * Saves job descriptions, rebuilds the layout from them and compares its regions, messages and
 * progress with the job's blocks. A job that holds blocks replaces the regions on the page, and
 * they come out in reverse: the last block is the bottom region and stands first in the scene's
 * list. The fixture gathers messages, progress and restored names over several rebuilds, so a test
 * clears what it wants to see for one rebuild alone. Side files and transferred pictures are found
 * in the queue by the job's number and a count of their own, not by block number.
 */
#include "rebuild_fixture.h"

#include "printing/model/job_rebuild.h"
#include "printing/model/job_regions.h"
#include "tests/support/qt/held_pool.h"

#include <QThreadPool>
#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

namespace fs = std::filesystem;

/// The colour of the middle of a region's preview.
QColor MiddleColour(const Cv10Region& region)
{
    const CImageDescription& d = region.State().source.description;
    // Bytes of one pixel; the offset below counts whole pixels first and is then multiplied by
    // this. It takes the rows to follow each other without padding.
    const int channels = d.channels * d.bytesPerSample;
    const int offset = ((d.previewRows / 2) * d.previewColumns + d.previewColumns / 2) * channels;
    const auto* pixel = reinterpret_cast<const std::uint8_t*>(d.previewPixels.constData()) + offset;
    // The first three bytes are red, green and blue, which needs a preview of one byte a sample
    // and at least three channels.
    return QColor(pixel[0], pixel[1], pixel[2]);
}

TEST(JobRebuild, TheProgressStepIsAHundredOverTwiceTheBlocksRounded)
{
    // Three blocks give 100 / 6 = 16.67, so 17, and six give 8.33, so 8. No blocks give 0 instead
    // of a division by zero.
    const struct {
        int blocks, step;
    } cases[] = {{1, 50}, {3, 17}, {6, 8}, {7, 7}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgressStep(c.blocks), c.step) << c.blocks;
}

TEST(JobRebuild, PicturesComeBackWherePrintedAtTheJobsResolutionAndTheirSizeAsWritten)
{
    RebuildFixture f;
    const fs::path wide = WritePicture(f.dir.filePath("wide.png").toStdString(), 300, 200, Qt::blue);
    const fs::path tall = WritePicture(f.dir.filePath("tall.png").toStdString(), 200, 400, Qt::red);
    // The same page at two resolutions: 1 inch from the printable corner, 2 inches wide.
    for (const int dpi : {360, 720}) {
        SCOPED_TRACE(dpi);
        // Boxes are left, top, width and height in dots. At 360 this one is {360, 180, 720, 360},
        // which comes back as 1, 0.5, 2 and 1 inches; at 720 the dots double and the inches stay.
        JobRegionRecord turned = ImageBlock(1, tall, {dpi, dpi / 2, 2 * dpi, dpi});
        turned.placement.rotation = 1;
        // 200 of the picture's 400 rows, so half of its height comes back as the crop.
        turned.placement.crop = JobBox{0, 0, 200, 200};
        const fs::path job = f.Save(3, Job({ImageBlock(0, wide, {dpi, 2 * dpi, 2 * dpi, dpi * 4 / 3}), turned}, dpi));
        // Only the progress is cleared for each resolution; the restored names and the count of
        // acquired names run on, which is why both are expected twice after the loop.
        f.progress.clear();
        ASSERT_TRUE(f.Rebuild(job));
        EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();
        // The bottom block, the last in the job, goes on first.
        const std::vector<RebuiltShape> expected{
            {tall.string(), 1, 0.5, 2, 1, 1, 0, 0.5, false},
            {wide.string(), 1, 2, 2, 1.333, 0, 0, 1, false},
        };
        EXPECT_EQ(f.Shapes(), expected);
        // Two blocks make steps of 100 / 4 = 25. The values don't arrive in rising order: 75 comes
        // before 50, so nothing may depend on each being larger than the last.
        EXPECT_EQ(f.progress, (std::vector<int>{25, 75, 50, 100}));
    }
    EXPECT_EQ(f.restored, (std::vector<std::string>{"harbour", "harbour"}));
    EXPECT_EQ(f.namesAcquired, 2);
}

TEST(JobRebuild, AJobRebuiltFromItsTransferredCopiesEqualsTheLocalOneAndTextsReadTheirOwnSideFiles)
{
    RebuildFixture f;
    const fs::path first = WritePicture(f.dir.filePath("first.png").toStdString(), 300, 200, Qt::blue);
    const fs::path second = WritePicture(f.dir.filePath("second.png").toStdString(), 300, 200, Qt::green);
    const fs::path text_a = WritePdf(f.dir.filePath("a.pdf").toStdString(), {Qt::red});
    const fs::path text_b = WritePdf(f.dir.filePath("b.pdf").toStdString(), {Qt::yellow});
    // Texts between the pictures send no picture of their own, so the copies are numbered 0 and 1.
    const JobDescription job = Job({TextBlock(0, {0, 0, 1080, 720}), ImageBlock(1, first, {360, 360, 720, 480}),
                                    TextBlock(2, {0, 1440, 1080, 720}), ImageBlock(3, second, {1440, 360, 720, 480})});
    // The side files are matched to the texts in block order: the red one goes with block 0 as
    // side file 0, the yellow one with block 2 as side file 1.
    const fs::path saved = f.Save(7, job, {ReadBytes(text_a), ReadBytes(text_b)});

    ASSERT_TRUE(f.Rebuild(saved));
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();
    // The transferred copies have other paths than the local pictures, so the two lists can only
    // be equal with the paths left out.
    const std::vector<RebuiltShape> local = f.Shapes(false);
    ASSERT_EQ(local.size(), 4u);
    const QList<Cv10Region*> regions = f.scene->Regions();
    // Four blocks in reverse: regions[3] is block 0 and regions[1] is block 2, the two texts.
    EXPECT_EQ(regions[3]->State().source.description.filePath.toStdString(), f.queue.text(7, 0).string());
    EXPECT_EQ(regions[1]->State().source.description.filePath.toStdString(), f.queue.text(7, 1).string());
    // Each text is a drawn picture holding its own file, which is what it shows.
    EXPECT_TRUE(local[3].drawn && local[1].drawn && !local[0].drawn && !local[2].drawn);
    EXPECT_EQ(regions[3]->State().source.shapeData.toStdString(), ReadBytes(text_a));
    EXPECT_EQ(MiddleColour(*regions[3]), QColor(Qt::red));
    EXPECT_EQ(MiddleColour(*regions[1]), QColor(Qt::yellow));
    EXPECT_EQ(MiddleColour(*regions[2]), QColor(Qt::blue));

    // The copies stand under the job's number and their own count, so block 1 finds copy 0 and
    // block 3 finds copy 1.
    fs::create_directories(f.queue.images());
    fs::copy_file(first, f.queue.image(7, 0));
    fs::copy_file(second, f.queue.image(7, 1));
    // With the originals gone, a rebuild that still read them would report missing pictures
    // instead of passing unnoticed.
    fs::remove(first);
    fs::remove(second);
    ASSERT_TRUE(f.Rebuild(saved, true));
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();
    EXPECT_EQ(f.Shapes(false), local);
    EXPECT_EQ(f.scene->Regions()[2]->State().source.description.filePath.toStdString(), f.queue.image(7, 0).string());
    // regions[0] is block 3, whose green shows that copy 1 was read and not copy 0 a second time.
    EXPECT_EQ(MiddleColour(*f.scene->Regions()[0]), QColor(Qt::green));
}

/// The page's job as the print action writes it from the rebuilt layout.
PageJob WrittenAgain(const Cv10RegionsScene& scene, int dpi)
{
    std::vector<const Cv10Region*> regions(scene.Regions().begin(), scene.Regions().end());
    // Takes the sources of the layout's first page frame only. WritePageJob writes the top region
    // first, which undoes the reversal of the rebuild and lets the caller compare blocks by the
    // same index.
    const std::vector<JobRegionSource> sources = PageRegionSources(regions, *scene.PageLayout().PageFrameAt(0), false);
    PrintContext context;
    context.dpi = dpi;
    context.jobName = "harbour";
    const PageJob job = WritePageJob(sources, context);
    // An ASSERT can't be used in a function that returns a value, so a failure is only recorded
    // here; the caller's check of the region count stops the test.
    EXPECT_TRUE(job.failure.empty()) << job.failure;
    return job;
}

TEST(JobRebuild, ARebuiltJobPrintsAgainWhereItPrintedAndAtItsSizeOnAPrinterOfAnotherResolution)
{
    RebuildFixture f;
    const fs::path wide = WritePicture(f.dir.filePath("wide.png").toStdString(), 300, 200, Qt::blue);
    const fs::path tall = WritePicture(f.dir.filePath("tall.png").toStdString(), 200, 400, Qt::red);
    JobRegionRecord turned = ImageBlock(1, tall, {1440, 360, 1440, 720}, FileKind::Png);
    turned.placement.rotation = 1;
    turned.placement.crop = JobBox{20, 40, 160, 280};
    JobRegionRecord mirrored = ImageBlock(2, wide, {2880, 1440, 720, 480});
    mirrored.flip = JobRegionRecord::kFlipLeftToRight;
    mirrored.placement.crop = JobBox{30, 0, 150, 200};
    // The whole picture prints at 720 / 300 = 2.4 dots a pixel. The crop of 150 by 200 pixels
    // needs 360 by 480 dots to keep that scale, so the box is narrowed to match.
    mirrored.placement.position.width = 360;
    mirrored.placement.position.height = 480;
    const fs::path text = WritePdf(f.dir.filePath("text.pdf").toStdString(), {Qt::red});
    const JobDescription printed =
        Job({ImageBlock(0, wide, {720, 1440, 1440, 960}), turned, mirrored, TextBlock(3, {0, 2880, 2160, 1440})}, 720);
    // Rebuilt once; both printers below then write from the same layout, so the second result
    // can't inherit rounding from the first.
    ASSERT_TRUE(f.Rebuild(f.Save(8, printed, {ReadBytes(text)})));
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();

    // Printed at 720 dots an inch, and now on a printer of 360: the same inches, half the dots.
    const struct {
        int dpi, scale;
    } printers[] = {{720, 1}, {360, 2}};
    for (const auto& printer : printers) {
        SCOPED_TRACE(printer.dpi);
        const PageJob job = WrittenAgain(*f.scene, printer.dpi);
        const JobDescription& again = job.description;
        ASSERT_EQ(again.regions.size(), printed.regions.size());
        for (std::size_t i = 0; i < printed.regions.size(); ++i) {
            SCOPED_TRACE(i);
            const JobRegionRecord& before = printed.regions[i];
            const JobRegionRecord& after = again.regions[i];
            // A text comes back as a drawn picture, which prints its side file as a text does, without marks.
            EXPECT_EQ(after.file_name, before.has_side_file() ? JobRegionRecord::kMetaRegion : before.file_name);
            EXPECT_EQ(after.deny_crop_marks, before.deny_crop_marks);
            const JobBox& box = before.placement.position;
            // At 360 the box {1440, 360, 1440, 720} has to become {720, 180, 720, 360}. Each box
            // in this job has even values, so the integer halves are exact; an odd value here
            // would make the comparison depend on rounding.
            EXPECT_EQ(after.placement.position, (JobBox{box.left / printer.scale, box.top / printer.scale,
                                                        box.width / printer.scale, box.height / printer.scale}));
            EXPECT_EQ(after.placement.rotation, before.placement.rotation);
            // The crop is in pixels of the source and the rotation in quarter turns, so neither
            // scales with the printer.
            EXPECT_EQ(after.placement.crop, before.placement.crop);
            EXPECT_EQ(after.flip, before.flip);
        }
        // Only the text travels as a side file; the three pictures are named by path.
        ASSERT_EQ(job.sideFiles.size(), 1u);
        EXPECT_EQ(job.sideFiles[0].toStdString(), ReadBytes(text));
    }
}

TEST(JobRebuild, APdfBlockOpensThePageItPrinted)
{
    RebuildFixture f;
    const fs::path pdf = WritePdf(f.dir.filePath("pages.pdf").toStdString(), {Qt::blue, Qt::red, Qt::green});
    JobRegionRecord block = ImageBlock(0, pdf, {0, 0, 1080, 720}, FileKind::Pdf);
    // Pages count from 0, so this is the second of the three, the red one.
    block.page_number = 1;
    ASSERT_TRUE(f.Rebuild(f.Save(4, Job({block}))));
    ASSERT_EQ(f.scene->Regions().size(), 1);
    EXPECT_EQ(f.scene->Regions()[0]->State().source.description.pageNumber, 1);
    EXPECT_EQ(MiddleColour(*f.scene->Regions()[0]), QColor(Qt::red));
}

TEST(JobRebuild, ReadsOnThePoolOfTheLayoutsOwnerAndWaitsWhileThatPoolIsBusy)
{
    RebuildFixture f;
    const fs::path picture = WritePicture(f.dir.filePath("wide.png").toStdString(), 300, 200, Qt::blue);
    const fs::path job = f.Save(5, Job({ImageBlock(0, picture, {360, 360, 720, 480})}));
    // The layout's pool runs one task at a time, and this one holds it.
    QThreadPool& pool = *f.context.workers;
    ov::test::HeldPool held(pool);
    bool finished = false;
    QObject::connect(&f.rebuild, &CJobRebuild::Finished, [&] { finished = true; });

    // Start comes back before the job has been rebuilt, so the end is learnt from the Finished
    // signal.
    f.rebuild.Start(job, false);
    // This wait is meant to run out. The pool's one worker is held, so a Finished within the
    // second could only come from work done elsewhere.
    EXPECT_FALSE(wait_for([&] { return finished; }, 1000)) << "the rebuild ran on another pool";
    EXPECT_TRUE(f.scene->Regions().isEmpty());
    // Has to come before the second wait, as the rebuild can't go on until the worker is free.
    held.Release();
    ASSERT_TRUE(wait_for([&] { return finished; }, 30000));
    ASSERT_EQ(f.scene->Regions().size(), 1);
    // MiddleColour reads the preview's pixels, so the region's preparation must be over first.
    f.scene->Regions()[0]->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(MiddleColour(*f.scene->Regions()[0]), QColor(Qt::blue));
}

TEST(JobRebuild, AMissingPictureOrProfileSkipsItsRegionWithItsMessageAndTheRestComes)
{
    RebuildFixture f;
    const fs::path picture = WritePicture(f.dir.filePath("kept.png").toStdString(), 300, 200, Qt::blue);
    // The only profile put into the colour folder. The other two names in this job have no file
    // there, which makes their regions fail.
    fs::copy_file(ov::test::build_dir() / "test_profiles" / "rgb_printer.icm", f.colour_folder() / "rgb_printer.icm");
    const fs::path missing = f.dir.filePath("gone.png").toStdString();

    JobRegionRecord kept = ImageBlock(0, picture, {0, 0, 720, 480});
    // Named by another computer's path: only the file name counts.
    kept.profiles.printer = "/somewhere/else/rgb_printer.icm";
    // The marker is looked up like a file name, so it turns up in the message as a file of the
    // colour folder.
    JobRegionRecord unknown = ImageBlock(1, picture, {720, 0, 720, 480});
    unknown.profiles.printer = std::string(JobProfiles::kNotRecognized);
    JobRegionRecord no_proofer = ImageBlock(2, picture, {0, 720, 720, 480});
    no_proofer.profiles.proofer.name = "proofer.icc";
    const JobDescription job = Job({kept, unknown, no_proofer, ImageBlock(3, missing, {720, 720, 720, 480})});
    ASSERT_TRUE(f.Rebuild(f.Save(5, job)));

    const QString colour = QString::fromStdString(f.colour_folder().string());
    // The messages follow the bottom-up order of the blocks: 3 for its picture, 2 for the proofer,
    // 1 for the printer profile.
    EXPECT_EQ(f.errors, (QStringList{
                            QString("Couldn't rebuild region. File %1 is missing.").arg(missing.c_str()),
                            QString("Profile %1/proofer.icc is missing. Could not rebuild region").arg(colour),
                            QString("Profile %1/NotRecognized is missing. Could not rebuild region").arg(colour),
                        }));
    ASSERT_EQ(f.scene->Regions().size(), 1);
    // The job named a folder that this computer lacks; the region ends up with the colour folder's
    // path.
    EXPECT_EQ(f.scene->Regions()[0]->State().colour.outputProfile.path,
              (f.colour_folder() / "rgb_printer.icm").string());
}

TEST(JobRebuild, ARegionTakesTheCataloguesRecordsOfItsProfilesAndReadsTheOthersFromTheirFiles)
{
    RebuildFixture f;
    const fs::path picture = WritePicture(f.dir.filePath("p.png").toStdString(), 300, 200, Qt::blue);
    // Both files are in the folder, but only the first gets a record in the catalogue, so each of
    // the two ways to a profile is taken once.
    for (const char* name : {"rgb_printer.icm", "cmyk_printer.icm"})
        fs::copy_file(ov::test::build_dir() / "test_profiles" / name, f.colour_folder() / name);
    // The catalogue's own record, told apart from the file by its description.
    CProfileInfo listed;
    ASSERT_TRUE(listed.ReadFromFile((f.colour_folder() / "rgb_printer.icm").string()));
    // The path names the file in the colour folder, which is where a bare file name from a job
    // leads.
    listed.path = (f.colour_folder() / "rgb_printer.icm").string();
    listed.description = "Studio Gloss";
    f.catalogue.AddProfile(listed);

    JobRegionRecord block = ImageBlock(0, picture, {0, 0, 720, 480});
    block.profiles.printer = "/another/computer/rgb_printer.icm";
    // The second value is the proofing intent, which the region must carry along with the profile.
    block.profiles.proofer = {"cmyk_printer.icm", 1};
    ASSERT_TRUE(f.Rebuild(f.Save(7, Job({block}))));
    ASSERT_EQ(f.scene->Regions().size(), 1) << f.errors.join("\n").toStdString();
    const RegionColour& colour = f.scene->Regions()[0]->State().colour;
    EXPECT_EQ(colour.outputProfile.description, "Studio Gloss");
    EXPECT_EQ(colour.outputProfile.path, listed.path);
    // Not listed: the file in the colour folder.
    EXPECT_EQ(colour.prooferProfile.path, (f.colour_folder() / "cmyk_printer.icm").string());
    EXPECT_TRUE(colour.prooferProfile.valid);
    EXPECT_EQ(colour.prooferIntent, 1);

    // A file name finds the colour folder's record too; nothing else is found.
    const JobProfileLookup lookup = f.target.ProfileLookup();
    ASSERT_TRUE(lookup);
    // An empty profile stands in when nothing is found, so a miss shows as a wrong description
    // instead of an exception.
    EXPECT_EQ(lookup("rgb_printer.icm").value_or(CProfileInfo()).description, "Studio Gloss");
    // The file exists, yet the lookup answers from the catalogue alone; reading the file is left
    // to the rebuild.
    EXPECT_FALSE(lookup("cmyk_printer.icm"));
    // The lookup takes no foreign path. The block above named its printer profile this way and
    // still got the record, so the rebuild cuts the path down to the file name before it asks.
    EXPECT_FALSE(lookup("/another/computer/rgb_printer.icm"));
}

TEST(JobRebuild, ADamagedOrUnreadableDescriptionLeavesTheLayoutWithItsMessage)
{
    RebuildFixture f;
    // A region already on the page, to show that a failed rebuild doesn't clear the layout first.
    f.Add(1, 1, 2, 2);
    const fs::path damaged = f.dir.filePath("d-9").toStdString();
    // The explicit length carries the zero bytes into the file; without it the string would end at
    // the first one. 8 + 3 + 7 characters and the literal's closing zero make 19.
    std::ofstream(damaged, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0garbage", 19);
    // The second path is never written, so it stands for a file that can't be opened; both cases
    // give the same message.
    for (const fs::path& path : {damaged, fs::path(f.dir.filePath("d-10").toStdString())}) {
        f.errors.clear();
        // True means that the rebuild came to its end, not that it found a usable job.
        ASSERT_TRUE(f.Rebuild(path));
        EXPECT_EQ(f.errors, QStringList{"Couldn't parse job file"});
        EXPECT_EQ(f.scene->Regions().size(), 1);
    }
    // A job of no images changes nothing, and says nothing.
    f.errors.clear();
    const fs::path empty = f.dir.filePath("d-11").toStdString();
    std::ofstream(empty) << "JOBNAME:empty\nIMAGES:0\n";
    ASSERT_TRUE(f.Rebuild(empty));
    EXPECT_TRUE(f.errors.isEmpty());
    EXPECT_EQ(f.scene->Regions().size(), 1);
    // Checked once for all three rebuilds: no job name is restored after a failure or from a job
    // without images.
    EXPECT_TRUE(f.restored.empty());
}

TEST(JobRebuild, ABorderBlockFramesTheRegionBelowItAndOneWithNothingBelowChangesNothing)
{
    RebuildFixture f;
    const fs::path picture = WritePicture(f.dir.filePath("p.png").toStdString(), 300, 200, Qt::blue);
    const fs::path frame = WritePicture(f.dir.filePath("frame.png").toStdString(), 400, 300, Qt::white);
    // The frame stands above the picture in the job. Going bottom up, the picture's region is
    // already there when this block looks for one to frame.
    JobRegionRecord border = ImageBlock(0, frame, {0, 0, 1440, 1080});
    border.border = true;
    // Copied after the border flag is set, so it is a border as well; only its block number
    // differs.
    JobRegionRecord lone_border = border;
    lone_border.number = 2;
    // Phase two goes bottom up: the lone border comes first, with no region to take it.
    ASSERT_TRUE(f.Rebuild(f.Save(6, Job({border, ImageBlock(1, picture, {360, 360, 720, 480}), lone_border}))));
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();
    // Three blocks, one region: a border block adds no region of its own, whether or not it finds
    // one to frame.
    ASSERT_EQ(f.scene->Regions().size(), 1);
    EXPECT_TRUE(f.scene->Regions()[0]->State().flags.has(RegionFlag::Border));
}

} // namespace
} // namespace ov::app::testing
