/*
 * Archives saved jobs, recognises the resulting folders and restores them, comparing names and
 * contents of real files in temporary folders. The fixtures build on each other: one writes a
 * saved job into a first data root, and a derived one archives it and then switches to a second
 * root with its own queue, so that a restore cannot lean on the files it started from. Failures
 * come back from the fixture helpers as message text instead of exceptions. The tests lean on one
 * rule throughout: a folder counts as an archived job only with its description in place, so a
 * failed attempt must not leave one.
 */
#include "formats/job_text.h"
#include "formats/queue_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "queuedeck/archive/job_archive.h"
#include "queuedeck/archive/job_restore.h"
#include "tests/support/support.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <random>

namespace fs = std::filesystem;

namespace ov::queuedeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kPrinter = "Studio";

// Sorted, because a directory is listed in no fixed order. The order is by byte: capitals come
// before small letters, and "harbour (2).tif" before "harbour.tif", since a space sorts before a
// dot. A folder that does not exist gives an empty list.
std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Returns the value of each line with this keyword in the order of the file, so that a test can
// compare them region by region.
std::vector<std::string> values_of(const fs::path& description, std::string_view keyword)
{
    const JobText text = get_strings(description);
    std::vector<std::string> values;
    for (const std::size_t line : text.find_all(keyword))
        values.emplace_back(text.value(line));
    return values;
}

// The fixed seed gives the same bytes on every run. Bytes this random hardly compress, so the
// archived file stays about as large as the picture.
std::string noise(std::size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

/// A saved job in the data root of the moment: two pictures of the same name in different folders, a text region
/// between them, a profile by file name and one by the full path that a PDF page carries.
class SavedJob {
public:
    explicit SavedJob(const test::TempDir& pictures, int job = 7) : job(job)
    {
        harbour_a = pictures.write("a/harbour.tif", "first harbour picture");
        harbour_b = pictures.write("b/harbour.tif", "second harbour picture, different");
        relay = pictures.write("relayjob17", "a picture without a dot in its name");
        ensure_folder(colour);
        replace_file(colour / "Paper.icc", "paper profile");
        replace_file(colour / "Studio.ICM", "printer profile");
        // IMAGES counts the regions, the text region among them. The text of region 1 is
        // nevertheless text number 0, because it is the first text. The CONTOUR value of 3,000
        // characters is there to show that a long line survives.
        description = fmt::format("JOBNAME:poster\nIMAGES:4\nCOPIES:1\n"
                                  "REGION:0\nFILENAME:{}\nFILETYPE:1\nICCBITMAPRGBPROFILE:Paper.icc\nCONTOUR:{}\n"
                                  "REGION:1\nFILENAME:TextRegion\nFILETYPE:2\n"
                                  "REGION:2\nFILENAME:{}\nFILETYPE:1\nINPUTPROFILE:{}\n"
                                  "REGION:3\nFILENAME:{}\nFILETYPE:1\n",
                                  harbour_a.string(), std::string(3000, '7'), harbour_b.string(),
                                  (colour / "Studio.ICM").string(), relay.string());
        options = "J poster\nh 1\nu 1\nH host\nU user\nO -x\n";
        write();
    }

    // Tests change description or options and call this again to bring the files into line. It
    // also puts back the preview and the text, but not the pictures or profiles.
    void write() const
    {
        ensure_folder(queue.jobs(JobPlace::Saved));
        ensure_folder(queue.previews());
        ensure_folder(queue.texts());
        replace_file(queue.description(JobPlace::Saved, job), description);
        replace_file(queue.option_file(JobPlace::Saved, job), options);
        replace_file(queue.preview(job), "preview picture");
        replace_file(queue.text(job, 0), "<svg>the text</svg>");
    }

    const QueueFolder queue{kPrinter};
    const fs::path colour = data_root() / "color";
    int job;
    fs::path harbour_a, harbour_b, relay;
    std::string description;
    std::string options;
};

// The order of the members matters: the data root must be in force before the saved job is
// written, since that job asks for data_root() while it is built.
class JobArchive : public testing::Test {
protected:
    fs::path job_folder(int job = 7) const { return job_archive_folder(archive.path(), job, kPrinter); }

    /// The message of the failure, or nothing.
    std::optional<std::string> archive_job(int job = 7, ArchiveOptions options = {}) const
    {
        try {
            // The namespace is needed because the method hides the function of the same name. Only
            // ArchiveError becomes a message; another exception fails the test.
            queuedeck::archive_job(QueueFolder(kPrinter), job, archive.path(), options);
            return std::nullopt;
        } catch (const ArchiveError& error) {
            return error.what();
        }
    }

    test::TempDir pictures;
    test::TempDir archive;
    test::TempDataRoot from;
    SavedJob saved{pictures};
};

// Both pictures are called harbour.tif and would land on one archive file. The second gets " (2)"
// before its extension, and its FILENAME line in the archived description changes with it, so that
// a restore can match the two.
TEST_F(JobArchive, KeepsEveryFileOfTheJobAndGivesTwoPicturesOfOneNameTwoFiles)
{
    ASSERT_EQ(archive_job(), std::nullopt);
    EXPECT_THAT(names_in(job_folder()),
                ElementsAre("Paper.icc_archive", "Studio.ICM_archive", "d-7", "harbour (2).tif_archive",
                            "harbour.tif_archive", "p-7", "r-7", "relayjob17_archive", "t-7-0"));
    EXPECT_EQ(read_file(job_folder() / "r-7"), saved.options);
    EXPECT_EQ(read_file(job_folder() / "p-7"), "preview picture");
    EXPECT_EQ(read_file(job_folder() / "t-7-0"), "<svg>the text</svg>");
    // The second picture's lines name the file that holds it, in its own folder as before.
    EXPECT_THAT(values_of(job_folder() / "d-7", "FILENAME"),
                ElementsAre(saved.harbour_a.string(), "TextRegion",
                            (saved.harbour_b.parent_path() / "harbour (2).tif").string(), saved.relay.string()));
    for (const auto& [member, source] :
         {std::pair{"harbour.tif_archive", saved.harbour_a}, std::pair{"harbour (2).tif_archive", saved.harbour_b},
          std::pair{"Studio.ICM_archive", saved.colour / "Studio.ICM"}}) {
        // Truncating empties the file of the round before, so a longer earlier result cannot leave
        // its tail behind.
        const Fd out = open_file(pictures / "back", Open::Truncate);
        decompress_file(job_folder() / member, out.get());
        EXPECT_EQ(read_file(pictures / "back"), read_file(source)) << member;
    }
}

// A profile path that exists here wins over a file of the same name in the colour folder. A path
// that does not exist is cut down to its last part, after a backslash or a slash, and looked up in
// the colour folder: C:\Profiles\Paper.icc becomes Paper.icc.
TEST_F(JobArchive, KeepsTheProfileThatTheJobPrintsWith)
{
    const fs::path own = pictures.write("profiles/Paper.icc", "the photographer's own paper profile");
    const struct {
        std::string value;
        std::string archived;
    } cases[] = {
        // A path of this computer beside a different profile of that name in the colour folder.
        {own.string(), "the photographer's own paper profile"},
        {"C:\\Profiles\\Paper.icc", "paper profile"},
        {"/Volumes/elsewhere/Paper.icc", "paper profile"},
    };
    const std::string original = saved.description;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Each round starts from the original text. Otherwise the search would find the Paper.icc
        // at the end of the path put in before, and the new value would be joined to the rest of
        // the old one.
        saved.description = original;
        saved.description.replace(saved.description.find("Paper.icc"), 9, c.value);
        saved.write();
        ASSERT_EQ(archive_job(), std::nullopt);
        const Fd out = open_file(pictures / "back", Open::Truncate);
        decompress_file(job_folder() / "Paper.icc_archive", out.get());
        EXPECT_EQ(read_file(pictures / "back"), c.archived);
    }
}

// The archived description gets a new name for the second picture, but that change belongs to the
// archive's copy alone. The saved file must keep its content and also its mode, which a rewrite
// could reset.
TEST_F(JobArchive, LeavesTheSavedJobAsItWas)
{
    fs::permissions(saved.queue.description(JobPlace::Saved, 7), fs::perms(0640));
    ASSERT_EQ(archive_job(), std::nullopt);
    EXPECT_EQ(fs::status(saved.queue.description(JobPlace::Saved, 7)).permissions(), fs::perms(0640));
    EXPECT_EQ(read_file(saved.queue.description(JobPlace::Saved, 7)), saved.description);
}

// Leaving out the images leaves out the text file t-7-0 as well; profiles, preview, options and
// description stay.
TEST_F(JobArchive, WithoutImagesKeepsTheProfilesButNoPicturesOrTexts)
{
    ASSERT_EQ(archive_job(7, {.include_images = false}), std::nullopt);
    EXPECT_THAT(names_in(job_folder()), ElementsAre("Paper.icc_archive", "Studio.ICM_archive", "d-7", "p-7", "r-7"));
}

// A missing preview is not a failure. The description in the folder shows that the archive was
// finished.
TEST_F(JobArchive, AJobWithoutAPreviewIsWhole)
{
    fs::remove(saved.queue.preview(7));
    ASSERT_EQ(archive_job(), std::nullopt);
    EXPECT_THAT(names_in(job_folder()), testing::Contains("d-7"));
}

// Each case damages one thing after a first, complete archive, then archives again into the same
// folder. The second attempt must report the damage and take away the description of the first.
TEST_F(JobArchive, StopsAJobThatCannotBeArchivedWholeAndLeavesNoDescription)
{
    const fs::path colour = data_root() / "color";
    const struct {
        const char* name;
        std::function<void(SavedJob&)> damage;
        std::string message;
    } cases[] = {
        {"a missing picture", [](SavedJob& job) { fs::remove(job.harbour_b); },
         "Couldn't archive job.\nFile " + (pictures / "b/harbour.tif").string() + " is missing."},
        {"a missing profile", [](SavedJob& job) { fs::remove(job.colour / "Paper.icc"); },
         "Couldn't archive the job.\nProfile " + (colour / "Paper.icc").string() + " is missing."},
        {"a missing input profile", [](SavedJob& job) { fs::remove(job.colour / "Studio.ICM"); },
         "Profile " + (colour / "Studio.ICM").string() + " is missing.\nCould not archive the job"},
        {"a missing text", [](SavedJob& job) { fs::remove(job.queue.text(7, 0)); }, "Couldn't copy"},
        {"a missing option file", [](SavedJob& job) { fs::remove(job.queue.option_file(JobPlace::Saved, 7)); },
         "is missing"},
        {"a picture that cannot be read",
         [](SavedJob& job) {
             // A folder in the picture's place still exists, so the check for missing files passes
             // and the failure comes only when it is read.
             fs::remove(job.relay);
             fs::create_directory(job.relay);
         },
         "Error compressing\n " + (pictures / "relayjob17").string()},
        {"a profile that cannot be read",
         [](SavedJob& job) {
             fs::remove(job.colour / "Paper.icc");
             fs::create_directory(job.colour / "Paper.icc");
         },
         "Error comressing\n " + (colour / "Paper.icc").string()},
        {"an archived file that cannot be written",
         [this](SavedJob&) {
             // A folder under the archived file's name blocks the writing, while the picture
             // itself stays readable.
             fs::remove(job_folder() / "relayjob17_archive");
             fs::create_directory(job_folder() / "relayjob17_archive");
         },
         "Error compressing"},
        {"a region without a file name",
         [](SavedJob& job) {
             // The new region has no FILENAME line, and IMAGES must rise to 5 for it to be
             // counted. The expected message shows that a missing name is reported as "stdin". The
             // text changes only in memory, so it has to be written out again.
             job.description += "REGION:4\nFILETYPE:1\n";
             job.description.replace(job.description.find("IMAGES:4"), 8, "IMAGES:5");
             job.write();
         },
         "Couldn't archive job.\nFile stdin is missing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(job_folder());
        // Building the job afresh repairs what the case before removed or changed.
        SavedJob job(pictures);
        // A whole archive of the job lies there already, and the second attempt must not leave it looking whole.
        ASSERT_EQ(archive_job(), std::nullopt);
        c.damage(job);
        const std::optional<std::string> message = archive_job();
        ASSERT_TRUE(message);
        EXPECT_THAT(*message, HasSubstr(c.message));
        EXPECT_FALSE(fs::exists(job_folder() / "d-7"));
        EXPECT_FALSE(recognise_archived_job(job_folder()));
        // Some cases put a folder where a file belongs. It has to go before the next round,
        // because a new job could not write its file over it.
        fs::remove_all(job.relay);
        fs::remove_all(job.colour / "Paper.icc");
    }
}

TEST_F(JobArchive, TakesATransferredJobsPicturesFromTheQueueFolder)
{
    // The sender's paths are not on this computer; the pictures came with the job, numbered over the image regions.
    saved.description = "JOBNAME:sent\nIMAGES:3\nREGION:0\nFILENAME:C:\\Users\\ann\\photo.tif\nFILETYPE:1\n"
                        "REGION:1\nFILENAME:TextRegion\nFILETYPE:2\nREGION:2\nFILENAME:/Users/ann/scan\nFILETYPE:1\n";
    // With this option line the pictures are looked up in the queue's images folder instead of at
    // the paths in the description.
    saved.options += "O -t\n";
    saved.write();
    ensure_folder(saved.queue.images());
    replace_file(saved.queue.image(7, 0), "sent photo");
    // Region 2 takes image 1, not 2: the text region between the pictures is not counted.
    replace_file(saved.queue.image(7, 1), "sent scan");
    ASSERT_EQ(archive_job(), std::nullopt);
    EXPECT_THAT(names_in(job_folder()), ElementsAre("d-7", "p-7", "photo.tif_archive", "r-7", "scan_archive", "t-7-0"));
    const Fd out = open_file(pictures / "back", Open::Truncate);
    decompress_file(job_folder() / "scan_archive", out.get());
    EXPECT_EQ(read_file(pictures / "back"), "sent scan");
}

// Other files may lie beside the pair, and the number may have up to six digits: 123456 is taken,
// 1234567 is not. Two descriptions, differing numbers, a missing half or trailing letters as in
// d-12x mean that the folder is no archived job.
TEST(ArchivedJob, IsRecognisedByOneDescriptionAndOneOptionFileOfTheSameNumber)
{
    const struct {
        std::vector<const char*> files;
        std::optional<int> job;
    } cases[] = {
        {{"d-12", "r-12", "p-12", "a.tif_archive"}, 12},
        {{"d-123456", "r-123456"}, 123456},
        {{"d-12", "r-13"}, std::nullopt},
        {{"d-12", "d-13", "r-12"}, std::nullopt},
        {{"d-1234567", "r-1234567"}, std::nullopt},
        {{"d-12"}, std::nullopt},
        {{"r-12"}, std::nullopt},
        {{"r-12", "d-12x"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const test::TempDir folder;
        for (const char* name : c.files)
            folder.write(name, "");
        const std::optional<ArchivedJob> job = recognise_archived_job(folder.path());
        EXPECT_EQ(job ? std::optional(job->job) : std::nullopt, c.job) << testing::PrintToString(c.files);
        if (job) {
            EXPECT_EQ(job->description, folder / ("d-" + std::to_string(*c.job)));
        }
    }
}

/// An archive made in one data root and restored into another.
class JobRestore : public JobArchive {
protected:
    JobRestore()
    {
        // EXPECT, because the ASSERT macros cannot be used in a constructor. The archive must be
        // made before the second root takes over, as the saved job lies in the first.
        EXPECT_EQ(archive_job(), std::nullopt);
        to.emplace();
        queue_.emplace(kPrinter);
        ensure_folder(queue().path());
        // The next free number, so the first restored job becomes 40 and not its old number 7.
        replace_file(queue().seqfile(), "40\n");
    }
    ~JobRestore() override
    {
        queue_.reset();
        to.reset();
    }

    const QueueFolder& queue() const { return *queue_; }

    /// The new job's number, or the message.
    std::variant<int, std::string> restore(const RestoreCallbacks& callbacks = {}) const
    {
        // Goes through recognition, as restore_job takes its result; a folder that is not
        // recognised gives a message like any other failure.
        const std::optional<ArchivedJob> archived = recognise_archived_job(job_folder());
        if (!archived)
            return "not recognised";
        try {
            return restore_job(*archived, queue(), source.path(), callbacks);
        } catch (const ArchiveError& error) {
            return error.what();
        }
    }

    // A queue folder that was never made counts as empty, since names_in gives an empty list for
    // it.
    void expect_nothing_restored() const
    {
        EXPECT_THAT(names_in(queue().jobs(JobPlace::Saved)), IsEmpty());
        EXPECT_THAT(names_in(queue().texts()), IsEmpty());
        EXPECT_THAT(names_in(queue().previews()), IsEmpty());
    }

    test::TempDir source;
    std::optional<test::TempDataRoot> to;
    std::optional<QueueFolder> queue_;
};

TEST_F(JobRestore, PutsTheJobBackUnderANewNumberWithItsPicturesInTheChosenFolder)
{
    // Named like a text of job 7, but with a number of thirty digits that fits no integer type. It
    // must not upset the restore.
    replace_file(job_folder() / "t-7-123456789012345678901234567890", "no text of the job");
    ASSERT_EQ(restore(), (std::variant<int, std::string>(40)));
    EXPECT_EQ(read_file(queue().seqfile()), "41\n");
    EXPECT_THAT(names_in(queue().jobs(JobPlace::Saved)), ElementsAre("d-40", "r-40"));
    EXPECT_THAT(values_of(queue().description(JobPlace::Saved, 40), "FILENAME"),
                ElementsAre((source / "harbour.tif").string(), "TextRegion", (source / "harbour (2).tif").string(),
                            (source / "relayjob17").string()));
    EXPECT_EQ(read_file(queue().option_file(JobPlace::Saved, 40)), saved.options);
    EXPECT_EQ(read_file(queue().preview(40)), "preview picture");
    EXPECT_EQ(read_file(queue().text(40, 0)), "<svg>the text</svg>");
    EXPECT_EQ(read_file(source / "harbour.tif"), "first harbour picture");
    EXPECT_EQ(read_file(source / "harbour (2).tif"), "second harbour picture, different");
    EXPECT_EQ(read_file(source / "relayjob17"), "a picture without a dot in its name");
    EXPECT_EQ(read_file(data_root() / "color" / "Paper.icc"), "paper profile");
    EXPECT_EQ(read_file(data_root() / "color" / "Studio.ICM"), "printer profile");
    EXPECT_THAT(names_in(source.path()), ElementsAre("harbour (2).tif", "harbour.tif", "relayjob17"));
    // Every other line stands as it stood, in its order, a long one whole.
    const JobText before(saved.description);
    const JobText after = get_strings(queue().description(JobPlace::Saved, 40));
    ASSERT_EQ(after.size(), before.size());
    // The INPUTPROFILE line is among those compared, so it still names the colour folder of the
    // first data root after the restore.
    for (std::size_t line = 0; line < before.size(); ++line) {
        if (before.keyword(line) != "FILENAME") {
            EXPECT_EQ(after.line(line), before.line(line));
        }
    }
}

// Only the second picture is damaged, yet the intact files must not appear either: no job, no
// first picture, no profile.
TEST_F(JobRestore, RestoresNothingFromADamagedArchive)
{
    const fs::path member = job_folder() / "harbour (2).tif_archive";
    const std::string archived = read_file(member);
    // One byte short, two bytes too long, and seven bytes (6 to 12) overwritten with the length
    // unchanged. Each starts from the intact content.
    for (const std::string& damaged : {archived.substr(0, archived.size() - 1), archived + "\x01\x02",
                                       archived.substr(0, 6) + "garbage" + archived.substr(13)}) {
        replace_file(member, damaged);
        const auto result = restore();
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_THAT(std::get<std::string>(result), HasSubstr("harbour (2).tif_archive"));
        expect_nothing_restored();
        EXPECT_THAT(names_in(source.path()), IsEmpty());
        EXPECT_FALSE(fs::exists(data_root() / "color" / "Paper.icc"));
    }
}

TEST_F(JobRestore, AsksBeforeReplacingADifferentPictureOfTheSameName)
{
    // As long as the archived one, and different only in its last byte.
    replace_file(source / "harbour.tif", "first harbour picturE");
    replace_file(source / "relayjob17", "a picture without a dot in its name");
    std::vector<fs::path> asked;
    const auto answer = [&](bool replace) {
        // The flag is captured by value because the callback outlives the call that received it;
        // the list is captured by reference so that the test sees the questions.
        return RestoreCallbacks{.may_replace = [&asked, replace](const fs::path& existing) {
            asked.push_back(existing);
            return replace;
        }};
    };
    const auto kept = restore(answer(false));
    ASSERT_TRUE(std::holds_alternative<std::string>(kept));
    // The same content is no question.
    EXPECT_THAT(asked, ElementsAre(source / "harbour.tif"));
    EXPECT_EQ(read_file(source / "harbour.tif"), "first harbour picturE");
    expect_nothing_restored();

    asked.clear();
    // Still 40: the refused restore has not used up a number.
    ASSERT_EQ(restore(answer(true)), (std::variant<int, std::string>(40)));
    EXPECT_THAT(asked, ElementsAre(source / "harbour.tif"));
    EXPECT_EQ(read_file(source / "harbour.tif"), "first harbour picture");
}

// Unlike a picture, a profile with other content is replaced without a question to the caller.
TEST_F(JobRestore, ReplacesAProfileOfTheSameName)
{
    ensure_folder(data_root() / "color");
    replace_file(data_root() / "color" / "Paper.icc", "an older paper profile");
    ASSERT_EQ(restore(), (std::variant<int, std::string>(40)));
    EXPECT_EQ(read_file(data_root() / "color" / "Paper.icc"), "paper profile");
}

// The second restore finds the pictures of the first in the source folder. It still makes a job of
// its own, with the next number.
TEST_F(JobRestore, TakesNumbersThatFollowOneAnother)
{
    ASSERT_EQ(restore(), (std::variant<int, std::string>(40)));
    ASSERT_EQ(restore({.may_replace = [](const fs::path&) { return true; }}), (std::variant<int, std::string>(41)));
    EXPECT_THAT(names_in(queue().jobs(JobPlace::Saved)), ElementsAre("d-40", "d-41", "r-40", "r-41"));
}

// Built on JobArchive, because JobRestore archives in its constructor, before a test could change
// the job.
TEST_F(JobArchive, APictureOfSeveralSlicesAndAnOutputProfileComeBackInAnotherDataRoot)
{
    // More than one slice of 65535 bytes, so that a restore has to join them; and the output profile, named by a
    // path that is not on this computer, is the colour folder's file of that name.
    const std::string picture = noise(150'000);
    replace_file(saved.harbour_a, picture);
    replace_file(saved.colour / "Output.icc", "output profile");
    // Replacing zero characters inserts the line before region 1, so it belongs to region 0.
    saved.description.replace(saved.description.find("REGION:1\n"), 0, "OUTPUTPROFILE:/elsewhere/color/Output.icc\n");
    saved.write();
    ASSERT_EQ(archive_job(), std::nullopt);
    EXPECT_THAT(names_in(job_folder()), testing::Contains("Output.icc_archive"));

    const test::TempDir source;
    const test::TempDataRoot to;
    const QueueFolder queue(kPrinter);
    ensure_folder(queue.path());
    replace_file(queue.seqfile(), std::string(kInitialSeqfile));
    const int job = restore_job(*recognise_archived_job(job_folder()), queue, source.path());
    EXPECT_EQ(read_file(source / "harbour.tif"), picture);
    EXPECT_EQ(read_file(data_root() / "color" / "Output.icc"), "output profile");
    EXPECT_THAT(read_file(queue.description(JobPlace::Saved, job)),
                HasSubstr("OUTPUTPROFILE:/elsewhere/color/Output.icc\n"));
}

// The job's only picture lies in the queue as image 0; its FILENAME is a path from another
// computer.
class TransferredJobRestore : public JobArchive {
protected:
    TransferredJobRestore()
    {
        saved.description = "JOBNAME:sent\nIMAGES:1\nREGION:0\nFILENAME:C:\\Users\\ann\\photo.tif\nFILETYPE:1\n";
        saved.options += "O -t\nO -y\n";
        saved.write();
        ensure_folder(saved.queue.images());
        replace_file(saved.queue.image(7, 0), "sent photo");
    }
};

TEST_F(TransferredJobRestore, RestoresAJobWhosePicturesLieWhereItsDescriptionSays)
{
    ASSERT_EQ(archive_job(), std::nullopt);
    const test::TempDir source;
    const test::TempDataRoot to;
    const QueueFolder queue(kPrinter);
    ensure_folder(queue.path());
    replace_file(queue.seqfile(), std::string(kInitialSeqfile));
    const int job = restore_job(*recognise_archived_job(job_folder()), queue, source.path());
    EXPECT_EQ(job, 1);
    // The "O -t" line is gone and the others keep their order. The picture now lies in the chosen
    // folder, as FILENAME says; with the line still there, a later archive would look for it in
    // the queue's images folder.
    EXPECT_EQ(read_file(queue.option_file(JobPlace::Saved, job)), "J poster\nh 1\nu 1\nH host\nU user\nO -x\nO -y\n");
    EXPECT_THAT(values_of(queue.description(JobPlace::Saved, job), "FILENAME"),
                ElementsAre((source / "photo.tif").string()));
    EXPECT_EQ(read_file(source / "photo.tif"), "sent photo");
}

} // namespace
} // namespace ov::queuedeck
