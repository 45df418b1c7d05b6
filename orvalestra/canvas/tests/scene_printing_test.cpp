/*
 * These tests follow a print from the choice of pages to the queued job: page lists, media choice,
 * hot folder thresholds, job names, the job text with its side files, and the progress dialogs. A
 * print reads its settings from a source the test controls, asks for confirmation, builds one job
 * for each page to print and puts the jobs in the test queue with a dialog each. Hot folder jobs
 * take another path: they are returned to the caller, and a page once taken is not offered again
 * until the pages are cleared. The scene keeps the settings of the last confirmed print, and
 * several tests read them back.
 */
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/print_action.h"
#include "printing/model/layout_job.h"
#include "scene_fixture.h"

#include "canvas/ui/annotation.h"
#include "layout/ui/page_item.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

using ::testing::ElementsAre;

TEST(PrintPages, PageListsAndSuffixes)
{
    struct Case {
        std::vector<std::uint16_t> list;
        int pages;
        std::vector<int> printed;
        bool suffix;
    };
    // Lists count pages from 1 and results from 0, in the order of the list: {3, 1} gives {2, 0}.
    // The suffix is used when a list is given or when there is more than one page.
    const Case cases[] = {
        {{}, 1, {0}, false},
        {{}, 3, {0, 1, 2}, true},
        {{1}, 1, {0}, true},
        // Past the last page and 0 give no job.
        {{5, 0, 2}, 3, {1}, true},
        {{3, 1}, 3, {2, 0}, true},
    };
    for (const Case& c : cases) {
        const PagesToPrint result = PrintPages(c.list, c.pages);
        EXPECT_EQ(result.pages, c.printed) << c.pages;
        EXPECT_EQ(result.pageSuffix, c.suffix) << c.pages;
    }
}

TEST(PrintPages, AProfilesOwnMediaTypeStandsUnlessItNamesThePanelsMedium)
{
    // The cases below name media by their index in this list.
    const QStringList media = {"1 Premium Luster", "1 Premium Glossy", "2 Matte", "Velvet Fine Art",
                               "Velvet Fine Rag",  "0 Plain",          "0 Other"};
    struct Case {
        int panel;
        int profile;
        bool modelSet;
        int used;
    };
    // "Velvet Fine Art" and "Velvet Fine Rag" agree over their first twelve characters, so the
    // panel's choice stands. A leading 0 does not count as a matching number, so "0 Plain" and "0
    // Other" are told apart.
    const Case cases[] = {
        {0, 1, false, 0}, // the same leading number
        {0, 2, false, 2}, // another number
        {3, 4, false, 3}, // more than four characters agree
        {5, 6, false, 6}, // both 0, and only two characters agree
        {0, 2, true, 0},  // a model that reports its own media names
        {0, 9, false, 9}, // the profile's type names no medium
        {9, 2, false, 2}, // nor the panel's
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseMediaType(c.panel, c.profile, media, c.modelSet), c.used) << c.panel << " " << c.profile;
}

TEST(PrintPages, ThresholdsTakeReadyPagesOnce)
{
    HotFolderSettings images{.imagesThresholdOn = true, .images = 3};
    const PageFill fills[] = {
        {.jobEntries = 2}, {.jobEntries = 3}, {.taken = true, .jobEntries = 4}, {.jobEntries = 4}};
    // Page 0 has 2 entries of the 3 asked, page 1 has just enough, page 2 was taken before, and
    // page 3 has more than enough.
    EXPECT_THAT(CompletedPages(fills, images), ElementsAre(1, 3));

    // Coverage is rounded to the nearest whole percent.
    HotFolderSettings coverage{.coverageThresholdOn = true, .coverage = 50};
    const PageFill covered[] = {{.coveredArea = 49.5, .pageArea = 100}, {.coveredArea = 49.4, .pageArea = 100}};
    // 49.5 percent rounds to 50 and meets the threshold; 49.4 rounds to 49 and does not.
    EXPECT_THAT(CompletedPages(covered, coverage), ElementsAre(0));

    // A page that meets both is taken once.
    HotFolderSettings both{.imagesThresholdOn = true, .images = 1, .coverageThresholdOn = true, .coverage = 10};
    const PageFill full[] = {{.jobEntries = 1, .coveredArea = 50, .pageArea = 100}};
    EXPECT_THAT(CompletedPages(full, both), ElementsAre(0));
    // With neither threshold switched on no page is complete, however full it is.
    EXPECT_TRUE(CompletedPages(full, {}).empty());
}

TEST(PrintPages, NamesAndPreviews)
{
    EXPECT_EQ(KerfaneJobName("harbour_pg1"), "harbour_pg1_Kerfane");
    // The name is cut at 255 characters: 250 of the name leave room for the first 5 of the ending.
    EXPECT_EQ(KerfaneJobName(std::string(250, 'a')), std::string(250, 'a') + "_Kerf");

    QImage page(102, 128, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QByteArray jpeg = EncodePreview(page);
    ASSERT_GE(jpeg.size(), 3);
    // The three bytes that open a JPEG file.
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
    std::vector<std::string> lines;
    // An empty image fails as JPEG, is then tried as PNG, and gives an empty result after both
    // failures are reported in that order.
    EXPECT_TRUE(EncodePreview(QImage(), [&](const char* line) { lines.emplace_back(line); }).isEmpty());
    EXPECT_THAT(lines, ElementsAre("Can't save preview pixmap as a JPG.", "Can't save preview pixmap as PNG."));
}

/// A layout of pictures, printed with the settings that a test sets.
/// The side files of page 0's job, written for the last print's settings: the drawn content and labels of the
/// blocks written, in block order.
std::vector<QByteArray> SideFiles(const Cv10RegionsScene& scene)
{
    // A reference into the scene, which is passed on whole: the job is written with the settings
    // the scene holds from its last print, not with those a test has prepared since.
    const PrintJobSettings& last = scene.Printing().JobSettings();
    return WriteLayoutPageJob(scene.Printing().JobSnapshot(), 0, last.jobName.toLocal8Bit().toStdString(), last)
        .sideFiles;
}

// A scene whose print settings and confirmation are members, read afresh at each print. Tests
// change `print` or `confirm` between prints and need not set the sources again.
struct PrintingScene : SceneFixture {
    PrintingScene()
    {
        scene->Printing().SetPrintSettingsSource([this] { return print; });
        scene->Printing().SetPrintIntentPrompt([this](const QString& printer) {
            // Noting the printer lets a test tell a refused print from one that never asked.
            prompted << printer;
            return confirm;
        });
        print.printer = "Studio";
        print.jobName = "My Print-2.final";
    }

    /// A picture at (1, 1) inches on the page.
    Cv10Region* AddOnPage(int page, const QString& name = {})
    {
        // Adds pages until the index exists, so a test may name a page without adding those before
        // it.
        while (scene->PageLayout().PageCount() <= page)
            scene->PageLayout().AddPage();
        QPointF at(1, 1);
        // Takes the place on the page in and gives the place in the layout back, in inches, as Add
        // expects.
        scene->PageLayout().PageOrigin(page, at);
        Cv10Region* region = Add(at.x(), at.y(), 2, 1.5, name);
        // Brings the region's page assignment up to date, since jobs are collected page by page.
        scene->PageLayout().UpdateRegionPages(*region);
        return region;
    }

    std::vector<std::string> QueuedNames() const
    {
        std::vector<std::string> names;
        for (const SSubmitJobRequest& job : opening.jobs)
            names.push_back(job.job.job_name);
        return names;
    }

    PrintJobSettings print;
    QStringList prompted;
    bool confirm = true;
};

TEST(ScenePrinting, NothingHappensWithoutRegionsOrWhenTheIntentIsCancelled)
{
    PrintingScene f;
    f.scene->Printing().SubmitPrintJob();
    // With an empty layout the print ends before the question, so the prompt has noted no printer.
    EXPECT_TRUE(f.prompted.isEmpty());
    EXPECT_TRUE(f.opening.jobs.empty());

    f.AddOnPage(0);
    f.confirm = false;
    f.scene->Printing().SubmitPrintJob();
    EXPECT_EQ(f.prompted, QStringList{"Studio"});
    EXPECT_TRUE(f.opening.jobs.empty());
    // A dialog opened before the confirmation would be left behind by a refusal.
    EXPECT_EQ(f.scene->Printing().PrintProgress().OpenCount(), 0);
}

TEST(ScenePrinting, EachPageWithSomethingToPrintBecomesAJobWithItsOwnDialog)
{
    PrintingScene f;
    f.AddOnPage(0);
    f.scene->Printing().SubmitPrintJob();
    // One page, no page list: the cleaned name alone.
    EXPECT_THAT(f.QueuedNames(), ElementsAre("MyPrint_2_final"));
    f.opening.jobs.clear();

    f.AddOnPage(1);
    f.AddOnPage(2);
    f.scene->Printing().SubmitPrintJob();
    ASSERT_THAT(f.QueuedNames(), ElementsAre("MyPrint_2_final_pg1", "MyPrint_2_final_pg2", "MyPrint_2_final_pg3"));
    // Gathers the progress numbers; a set of three at the end proves that no two jobs share a
    // dialog.
    std::set<int> dialogs;
    for (const SSubmitJobRequest& job : f.opening.jobs) {
        EXPECT_THAT(job.job.description, ::testing::HasSubstr("JOBNAME:" + job.job.job_name + "\n"));
        EXPECT_EQ(job.job.printer, "Studio");
        EXPECT_FALSE(job.listenJob);
        // The page's picture goes with it, as a JPEG, and the picture's file for a server elsewhere.
        ASSERT_GE(job.job.preview.size(), 3U);
        EXPECT_EQ(job.job.preview[0], 0xFF);
        EXPECT_EQ(job.job.preview[1], 0xD8);
        // One picture was put on each page, so a job must not carry the files of other pages.
        EXPECT_EQ(job.job.images.size(), 1U);
        QProgressDialog* dialog = f.scene->Printing().PrintProgress().Dialog(job.progressId);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString("Printing %1").arg(QString::fromStdString(job.job.job_name)));
        EXPECT_EQ(dialog->labelText(), "Sending job to the queue..");
        dialogs.insert(job.progressId);
    }
    EXPECT_EQ(dialogs.size(), 3U);

    // A page list takes the pages it names, past the last skipped; a page with only a boundary prints nothing.
    f.opening.jobs.clear();
    // Page 7 does not exist and is skipped without stopping page 3. The suffix follows the page's
    // own number, not its place in the list.
    f.print.pageList = {3, 7};
    f.scene->Printing().SubmitPrintJob();
    EXPECT_THAT(f.QueuedNames(), ElementsAre("MyPrint_2_final_pg3"));
}

TEST(ScenePrinting, ThePanelsPaperOptionsReachTheJobAndTheSceneKeepsWhatThePrintUsed)
{
    PrintingScene f;
    f.AddOnPage(0);
    f.AddOnPage(1);
    f.print.copies = 3;
    // Page 2 by the list is the second page of the layout.
    f.print.pageList = {2};
    f.print.autoCut = true;
    f.print.inkedArea = true;
    f.print.paperSource = 2;
    f.print.mediaType = 1;
    f.print.inkSet = 0;
    // A profile with the maker's data brings its own ink set and, naming another medium, its media type.
    CProfileInfo profile;
    profile.valid = true;
    profile.hasPrivateData = true;
    // The profile's ink set 2 replaces the panel's 0, and the value below replaces media type 1
    // with 4. They count because the profile is marked as valid and as having private data.
    profile.privateValues[kPrivateInkSet] = 2;
    profile.privateValues[kPrivateSecondIndex] = 4;
    f.print.printerProfile = profile;
    // Cutting and trimming to the inked area apply as long as the paper is not in sheets.
    f.SceneFixture::settings.PrintSetup.SheetPaper = false;
    f.scene->Printing().SubmitPrintJob();
    ASSERT_EQ(f.opening.jobs.size(), 1U);
    const std::string& text = f.opening.jobs[0].job.description;
    EXPECT_THAT(text, ::testing::HasSubstr("\nCOPIES:3\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\nMEDIA TYPE:4\nINKSET:2\nPAPERSRC:2\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\nAUTOCUT:1\nCUTSHEET:0\nINKEDAREA:1\n"));
    // Reads the written text back, so the writer and the parser of the header are checked against
    // each other.
    const JobHeaderRecord header = parse_job_header(JobText(text));
    EXPECT_TRUE(header.autocut);
    EXPECT_TRUE(header.inked_area);
    EXPECT_EQ(header.paper_source, 2);

    const PrintJobSettings& kept = f.scene->Printing().JobSettings();
    // The scene keeps the values after cleaning and after the profile had its say, not the raw
    // ones from the panel.
    EXPECT_EQ(kept.jobName, "MyPrint_2_final");
    EXPECT_THAT(kept.pageList, ElementsAre(2));
    EXPECT_EQ(kept.mediaType, 4);
    EXPECT_EQ(kept.inkSet, 2);
    EXPECT_TRUE(kept.privateProfile);
    EXPECT_TRUE(kept.autoCut);

    // Sheet paper is neither cut nor trimmed, whatever the panel says; the tray stays.
    f.opening.jobs.clear();
    // Without the profile the panel's own media type 1 and ink set 0 return, which shows that the
    // earlier replacement did not leak into the panel's settings.
    f.print.printerProfile.reset();
    f.SceneFixture::settings.PrintSetup.SheetPaper = true;
    f.scene->Printing().SubmitPrintJob();
    ASSERT_EQ(f.opening.jobs.size(), 1U);
    EXPECT_THAT(f.opening.jobs[0].job.description, ::testing::HasSubstr("\nMEDIA TYPE:1\nINKSET:0\nPAPERSRC:2\n"));
    EXPECT_THAT(f.opening.jobs[0].job.description, ::testing::HasSubstr("\nAUTOCUT:0\nCUTSHEET:1\nINKEDAREA:0\n"));
    EXPECT_FALSE(f.scene->Printing().JobSettings().privateProfile);

    // A cancelled print leaves the last print's settings as they were.
    f.confirm = false;
    f.print.jobName = "other";
    f.scene->Printing().SubmitPrintJob();
    // The settings are stored after the confirmation, so the name from the refused print never
    // reaches them.
    EXPECT_EQ(f.scene->Printing().JobSettings().jobName, "MyPrint_2_final");
}

TEST(ScenePrinting, JobNamesKeepToOneLineAndTheCutterEndingStaysOutOfTheDialog)
{
    PrintingScene f;
    f.AddOnPage(0);
    // The header is made of lines that each begin with a key, so a line break in the name could
    // start a second JOBNAME line of its own.
    f.print.jobName = "harbour\nJOBNAME:other\t#'\"x";
    f.print.pageList = {1};
    f.scene->Printing().SubmitPrintJob();
    ASSERT_EQ(f.opening.jobs.size(), 1U);
    const std::string& name = f.opening.jobs[0].job.job_name;
    EXPECT_EQ(name.find_first_of("\n\r\t#'\" "), std::string::npos) << name;
    EXPECT_THAT(f.opening.jobs[0].job.description, ::testing::HasSubstr("JOBNAME:" + name + "\n"));
    // The text after the line break may survive inside the name, but not at the start of a line.
    EXPECT_THAT(f.opening.jobs[0].job.description, ::testing::Not(::testing::HasSubstr("\nJOBNAME:other")));

    // With the cutter engaged the server is told to cut the print out; the job and its dialog keep the name.
    f.opening.jobs.clear();
    f.print.jobName = "harbour";
    f.SceneFixture::settings.Preferences.EngageCutter = true;
    f.scene->Printing().SubmitPrintJob();
    ASSERT_EQ(f.opening.jobs.size(), 1U);
    const SSubmitJobRequest& cut = f.opening.jobs[0];
    // The ending goes on the job's own name alone; the description and the dialog title keep the
    // plain one. The suffix _pg1 appears on a single page because the page list is still set.
    EXPECT_EQ(cut.job.job_name, "harbour_pg1_Kerfane");
    EXPECT_THAT(cut.job.description, ::testing::HasSubstr("JOBNAME:harbour_pg1\n"));
    EXPECT_EQ(f.scene->Printing().PrintProgress().Dialog(cut.progressId)->windowTitle(), "Printing harbour_pg1");
    // The hot folder's job never carries the ending.
    const std::optional<SSubmitJobRequest> listen = f.scene->Printing().SubmitListenJob(0);
    // The cutter is still engaged here, so the missing ending comes from the kind of job and not
    // from the preference.
    ASSERT_TRUE(listen);
    EXPECT_EQ(listen->job.job_name, "harbour_pg1");
}

TEST(ScenePrinting, APageWhoseJobCannotBeWrittenStopsThePrintThere)
{
    PrintingScene f;
    f.AddOnPage(0);
    // A line break in a file name cannot be written into the line based job text, so this page's
    // job fails.
    f.AddOnPage(1, QStringLiteral("/pictures/two\nlines.tif"));
    f.AddOnPage(2);
    QString stop;
    const int pages[] = {0, 1, 2};
    const std::vector<SSubmitJobRequest> jobs = f.scene->Printing().BuildPrintJobs(f.print, false, pages, true, &stop);
    // The job built before the failing page is kept, and page 2 is not tried even though it could
    // be written.
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].job.job_name, "MyPrint_2_final_pg1");
    // The reason names the file, so the user can find the picture that stopped the print.
    EXPECT_THAT(stop.toStdString(), ::testing::HasSubstr("two"));
}

TEST(ScenePrinting, ListenJobsAndThresholdsTakeEachPageOnceUntilThePagesAreCleared)
{
    PrintingScene f;
    f.print.jobName = "hot";
    f.hotFolder.Set({.imagesThresholdOn = true, .images = 1});
    // A page without pictures gives no job, whether asked for by number or through the thresholds.
    EXPECT_FALSE(f.scene->Printing().SubmitListenJob(0));
    EXPECT_TRUE(f.scene->Printing().CompletedPageJobs().empty());

    f.AddOnPage(0);
    std::vector<SSubmitJobRequest> ready = f.scene->Printing().CompletedPageJobs();
    ASSERT_EQ(ready.size(), 1U);
    EXPECT_EQ(ready[0].job.job_name, "hot_pg1");
    // No progress dialog belongs to a hot folder job, so its number stays 0.
    EXPECT_EQ(ready[0].progressId, 0);
    EXPECT_TRUE(ready[0].listenJob);
    // The highlight shows that the page has been taken; clearing the pages below removes it.
    EXPECT_TRUE(f.scene->PageItem(0)->IsHighlighted());
    // A second picture on a taken page prints nothing more.
    f.AddOnPage(0);
    EXPECT_TRUE(f.scene->Printing().CompletedPageJobs().empty());

    // After the pages are cleared, the first page is taken again.
    f.scene->PageItems().DeleteAllPages();
    EXPECT_FALSE(f.scene->PageItem(0)->IsHighlighted());
    f.AddOnPage(0);
    EXPECT_EQ(f.scene->Printing().CompletedPageJobs().size(), 1U);

    // The timer prints page 0 once, and a threshold met later does not print it again.
    f.scene->PageItems().DeleteAllPages();
    // The threshold is raised to two pictures so that the single one added next cannot complete
    // the page and the timer alone takes it.
    f.hotFolder.Set({.imagesThresholdOn = true, .images = 2});
    f.AddOnPage(0);
    ASSERT_TRUE(f.scene->Printing().TimerListenJob());
    EXPECT_FALSE(f.scene->Printing().TimerListenJob());
    f.AddOnPage(0);
    // The page now holds two pictures and meets the threshold, but the timer has already marked it
    // as taken.
    EXPECT_TRUE(f.scene->Printing().CompletedPageJobs().empty());
}

TEST(ScenePrinting, TheCoverageThresholdMeasuresThePicturesInchesAgainstThePages)
{
    PrintingScene f;
    f.AddOnPage(0);
    const PageGeometry& size = f.scene->PageLayout().PageSize().page;
    // The picture covers 3 square inches; a larger page keeps its share below 100 percent.
    ASSERT_GT(size.width * size.length, 3.0F);
    // The 2 by 1.5 inch picture covers this share of the page, rounded to the nearest percent.
    const int percent = static_cast<int>(2.0F * 1.5F * 100.0F / (size.width * size.length) + 0.5F);
    // On a page of 8.5 by 11 inches this is 300 / 93.5 = 3.2, rounded to 3. A share of 0 would
    // make the thresholds below meaningless.
    ASSERT_GT(percent, 0);
    // One percent above the share must leave the page alone, and the exact share must take it.
    // That pins the comparison as "at least".
    f.hotFolder.Set({.coverageThresholdOn = true, .coverage = percent + 1});
    EXPECT_TRUE(f.scene->Printing().TakeCompletedPages().empty());
    f.hotFolder.Set({.coverageThresholdOn = true, .coverage = percent});
    EXPECT_THAT(f.scene->Printing().TakeCompletedPages(), ::testing::ElementsAre(0));
    EXPECT_TRUE(f.scene->Printing().TakeCompletedPages().empty()) << "a taken page is not taken again";
}

TEST(ScenePrinting, ATextGoesWithItsJobAsAPdfOfItsSize)
{
    PrintingScene f;
    CTextSettings text;
    text.text = "Harbour at dawn";
    // At 72 points an inch, 2 by 0.5 inches gives the page of 144 by 36 points expected at the
    // end.
    text.size = QSizeF(2, 0.5);
    text.textColour = Qt::black;
    Cv10Region* region = nullptr;
    f.scene->AddTextRegion(region, text, QPointF(1000, 1000));
    ASSERT_NE(region, nullptr);
    const std::vector<QByteArray> side = SideFiles(*f.scene);
    ASSERT_EQ(side.size(), 1U);
    ASSERT_TRUE(side[0].startsWith("%PDF-1.6")) << side[0].left(80).toStdString();
    // A missing tool fails the test instead of skipping it, so the size check cannot drop out
    // unnoticed.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        FAIL() << "pdfinfo is not installed (scripts/bootstrap tests installs it)";
    const QString path = f.dir.filePath("text.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(side[0]);
    // Closed before the tool starts, so that all bytes are on disk when the other process reads
    // them.
    file.close();
    QProcess info;
    info.start("pdfinfo", {path});
    info.waitForFinished();
    EXPECT_THAT(info.readAllStandardOutput().toStdString(), ::testing::HasSubstr("144 x 36 pts"));
}

TEST(ScenePrinting, ASolidBackgroundGoesWithItsJobAsItsDrawingInItsOwnBlock)
{
    PrintingScene f;
    Cv10Region* region = f.AddOnPage(0, "/pictures/harbour.tif");
    CBackgroundSettings background;
    background.type = static_cast<std::int32_t>(BackgroundType::Solid);
    background.colour = QColor(200, 10, 20);
    background.extraLeft = background.extraRight = background.extraTop = background.extraBottom = 0.5f;
    region->SetBackground(background);
    const PageJob job = WriteLayoutPageJob(f.scene->Printing().JobSnapshot(), 0, "harbour", f.print);
    // The picture and its background are two blocks, the picture first. The background's block
    // holds a marker instead of a file name, and its drawing travels as the side file.
    ASSERT_EQ(job.description.regions.size(), 2U);
    EXPECT_EQ(job.description.regions[0].file_name, "/pictures/harbour.tif");
    const JobRegionRecord& fill = job.description.regions[1];
    EXPECT_TRUE(fill.background);
    EXPECT_EQ(fill.file_name, JobRegionRecord::kMetaRegion);
    ASSERT_EQ(job.sideFiles.size(), 1U);
    EXPECT_TRUE(job.sideFiles[0].startsWith("%PDF-1.6"));
    // The background's size: the picture's 2 by 1.5 inches and half an inch all round, in points.
    EXPECT_TRUE(job.sideFiles[0].contains("/MediaBox [0 0 216.000000 180.000000]"));
    // The background adds nothing to the list of image files, which name files on disk.
    EXPECT_TRUE(job.imageFiles.size() == 1 && job.imageFiles[0] == "/pictures/harbour.tif");
}

} // namespace
} // namespace ov::app::testing

namespace ov::app::testing {
namespace {

TEST(ScenePrinting, ThePrintedLabelGoesWithItsJobOnceForEachBlockWritten)
{
    PrintingScene f;
    SAppPreferences& prefs = f.SceneFixture::settings.Preferences;
    prefs.PrintAnnotation = true;
    prefs.PrintAnnotationName = true;
    prefs.PrintAnnotationExtension = true;
    // Without date and time the label's text, and with it its width, does not depend on when the
    // test runs.
    prefs.PrintAnnotationDate = prefs.PrintAnnotationTime = false;
    Cv10Region* region = f.AddOnPage(0, "/pictures/harbour.tif");
    f.scene->Refreshes().RespondToAnnotations();
    const CAnnotation* label = f.scene->Decorator().AnnotationOf(*region);
    ASSERT_NE(label, nullptr);
    const std::vector<QByteArray> side = SideFiles(*f.scene);
    ASSERT_EQ(side.size(), 1U);
    // A page of the label's proportions, which the engine fits to the label's block.
    const QRegularExpressionMatch box = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")
                                            .match(QString::fromLatin1(side[0].constData(), side[0].size()));
    ASSERT_TRUE(side[0].startsWith("%PDF-") && box.hasMatch());
    double width = 0;
    double height = 0;
    label->GetSize(width, height);
    // The two pages are compared by proportion, not by size. The tolerance leaves room for
    // rounding in the written box.
    EXPECT_NEAR(box.captured(1).toDouble() / box.captured(2).toDouble(), width / height, 0.1);
    // The planes of a separation print as one block, with one label: not one for each plane.
    QList<Cv10Region*> planes;
    for (const char* name : {"Cyan", "Magenta", "Spot"})
        planes << f.scene->AddSeparationRegion(*region, region->State().source.description,
                                               {.index = static_cast<int>(planes.size()), .name = name});
    // Takes the composite picture away, so that the label counted below can only come from the
    // planes.
    f.scene->DetachRegion(region);
    f.scene->LinkPendingSeparationRegions();
    f.scene->Refreshes().RespondToAnnotations();
    int labelled = 0;
    for (const Cv10Region* plane : planes)
        labelled += f.scene->Decorator().AnnotationOf(*plane) ? 1 : 0;
    // On the canvas each plane has a label of its own; this makes sure that the single side file
    // below is the result of joining them into a block and not of two labels missing.
    ASSERT_EQ(labelled, 3);
    EXPECT_EQ(SideFiles(*f.scene).size(), 1U);

    // Off, the label goes neither on the canvas's print nor with the job.
    prefs.PrintAnnotation = false;
    f.scene->Refreshes().RespondToAnnotations();
    // The label was the only drawn content here, so without it the job has no side file left.
    EXPECT_TRUE(SideFiles(*f.scene).empty());
}

TEST(PrintProgressDialogs, AFailedJobKeepsItsDialogWithTheReasonUntilItIsClosed)
{
    PrintProgressDialogs dialogs;
    const int done = dialogs.Open(nullptr, "harbour_pg1");
    const int failed = dialogs.Open(nullptr, "harbour_pg2");
    ASSERT_NE(done, failed);
    dialogs.Progress(done, 40);
    dialogs.Message(done, "Printing..");
    EXPECT_EQ(dialogs.Dialog(done)->value(), 40);
    EXPECT_EQ(dialogs.Dialog(done)->labelText(), "Printing..");

    // The failure comes first on purpose: the later message and end must neither replace the
    // reason nor close the dialog.
    dialogs.Failed(failed, "Couldn't start the print server.");
    dialogs.Message(failed, "Printing..");
    dialogs.Ended(done);
    dialogs.Ended(failed);
    // The same call to Ended closes the dialog of the job that succeeded; the dialog of a failed
    // job waits for the user.
    EXPECT_EQ(dialogs.Dialog(done), nullptr);
    QProgressDialog* shown = dialogs.Dialog(failed);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->labelText(), "Couldn't start the print server.");
    // Stands for the user closing the dialog, after which it is forgotten and the count returns to
    // 0.
    emit shown->canceled();
    EXPECT_EQ(dialogs.Dialog(failed), nullptr);
    EXPECT_EQ(dialogs.OpenCount(), 0);
}

TEST(PrintProgressDialogs, AClosedDialogKeepsTheConnectionsOfOthersUntilItHasGone)
{
    // Qt's own books on a widget hang on such connections; cut, they point at the widget after it has gone.
    PrintProgressDialogs dialogs;
    // One dialog for each way of closing: this one by the end of its job, the next by the user
    // after a failure.
    const int done = dialogs.Open(nullptr, "harbour_pg1");
    const int failed = dialogs.Open(nullptr, "harbour_pg2");
    dialogs.Failed(failed, "Couldn't start the print server.");
    int gone = 0;
    // A receiver outside the dialogs. If closing cut all of a dialog's connections, the destroyed
    // signal would not reach it and the count would stay at 0.
    QObject watcher;
    for (const int job : {done, failed})
        QObject::connect(dialogs.Dialog(job), &QObject::destroyed, &watcher, [&] { ++gone; });

    dialogs.Ended(done);
    emit dialogs.Dialog(failed)->canceled();
    // Closed dialogs are deleted later through a posted event, and no event loop runs here, so the
    // pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(dialogs.OpenCount(), 0);
}

} // namespace
} // namespace ov::app::testing
