// Archiving a saved job and restoring it into another data root brings back the same files, or nothing at all.
#include "formats/job_text.h"
#include "formats/queue_files.h"
#include "formats/spool_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "queuedeck/archive/archived_file.h"
#include "queuedeck/archive/job_archive.h"
#include "queuedeck/archive/job_restore.h"
#include "tests/support/support.h"

#include <QByteArray>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <numeric>
#include <random>

namespace fs = std::filesystem;

namespace ov::queuedeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The same size and seed give the same bytes on every run, since the standard fixes the sequence
// of mt19937. Random bytes hardly shrink, so an archived file stays about as large as its source
// and cuts in its middle fall into packed data.
std::string noise(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// A directory iterator promises no order, so callers must compare the result without regard to
// order.
std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

/// The block lengths of an archived file, as its format defines them.
std::vector<std::uint32_t> block_sizes(const std::string& archived)
{
    std::vector<std::uint32_t> sizes;
    // A block starts with two big-endian numbers of four bytes: the length of what follows the
    // first number, then the size of the unpacked content. The condition makes sure that both can
    // be read. A remainder under eight bytes ends the walk.
    for (std::size_t at = 0; at + 8 <= archived.size();) {
        const auto byte = [&](std::size_t i) {
            // Where char is signed, a byte such as 0xFF would widen to 0xFFFFFFFF and overwrite
            // the other bytes in the OR. The detour through unsigned char keeps it at 255.
            return static_cast<std::uint32_t>(static_cast<unsigned char>(archived[i]));
        };
        const std::uint32_t packed = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        sizes.push_back(byte(at + 4) << 24 | byte(at + 5) << 16 | byte(at + 6) << 8 | byte(at + 7));
        // The first length includes the four bytes of the second one, so only its own four are
        // added. With a length of 100 in the first block, the next one begins at 104.
        at += 4 + packed;
    }
    return sizes;
}

std::string restored(const fs::path& archived, const fs::path& target)
{
    {
        // The inner scope ends the descriptor's life before the target is read back.
        const Fd out = open_file(target, Open::Truncate);
        decompress_file(archived, out.get());
    }
    return read_file(target);
}

TEST(ArchivedFile, SlicesOf65535BytesComeBackWhole)
{
    const ov::test::TempDir folder;
    // The sizes sit at the edges of a slice: no block at all, one exactly full, one byte more than
    // full, and several blocks with a partial last one.
    for (const std::size_t size : {std::size_t{0}, std::size_t{65535}, std::size_t{65536}, std::size_t{200'000}}) {
        const std::string content = noise(size, static_cast<unsigned>(size));
        const fs::path source = folder.write("source", content);
        compress_file(source, folder / "packed");
        const std::vector<std::uint32_t> sizes = block_sizes(read_file(folder / "packed"));
        EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), std::size_t{0}), size);
        // Division rounded up: 0 bytes give 0 blocks, 65535 give 1, 65536 give 2, and 200000 give
        // 4, the last of them holding 3395 bytes.
        EXPECT_EQ(sizes.size(), (size + 65534) / 65535) << size;
        if (size == 65536) {
            EXPECT_THAT(sizes, ElementsAre(65535, 1));
        }
        EXPECT_EQ(restored(folder / "packed", folder / "out"), content);
    }
}

TEST(ArchivedFile, ADamagedOrShortBlockIsReported)
{
    const ov::test::TempDir folder;
    // 100000 bytes fill two blocks, so the file cut short at its end still has a whole first
    // block. The error must come even after good data has been unpacked.
    compress_file(folder.write("source", noise(100'000, 1)), folder / "packed");
    const std::string good = read_file(folder / "packed");
    // Offset 20 lies behind the first block's two lengths, so only packed bytes change there. The
    // last case claims 2147483647 bytes, the largest length that is still positive as a signed
    // 32-bit number.
    const std::string damaged[] = {
        good.substr(0, good.size() - 10),                                    // cut short
        good.substr(0, 2),                                                   // a length cut short
        std::string(good).replace(20, 4, "\xFF\xFF\xFF\xFF"),                // packed bytes changed
        std::string(good).replace(0, 4, std::string("\x7F\xFF\xFF\xFF", 4)), // a length beyond the file
    };
    for (const std::string& bytes : damaged) {
        const fs::path file = folder.write("damaged", bytes);
        const Fd out = open_file(folder / "out", Open::Truncate);
        EXPECT_THROW(decompress_file(file, out.get()), ArchiveError);
    }
}

/// A saved job with two images of one name, a text region and two profiles, one named by a full path.
class Archive : public testing::Test {
protected:
    // The members are built before this body runs, so the data root and the picture folder already
    // exist. In the text, {0} becomes the picture folder. The output profile's folder
    // /elsewhere/color is not created here: the profile must be found by its file name in the
    // color folder.
    Archive()
    {
        replace_file(GetColorFolder() / "paper.icc", "paper profile");
        replace_file(GetColorFolder() / "sRGB.icm", "rgb profile");
        pictures.write("one/a.tif", first_image);
        pictures.write("two/a.tif", second_image);
        write_job(5,
                  fmt::format("JOBNAME:harbour\nIMAGES:3\nREGION:0\nFILENAME:{0}/one/a.tif\nFILETYPE:1\n"
                              "INPUTPROFILE:sRGB.icm\nOUTPUTPROFILE:/elsewhere/color/paper.icc\n"
                              "REGION:1\nFILENAME:TextRegion\nFILETYPE:2\n"
                              "REGION:2\nFILENAME:{0}/two/a.tif\nFILETYPE:1\nOUTPUTPROFILE:paper.icc\n",
                              pictures.path().string()),
                  "J harbour\nO -N\n");
    }

    // Writes the whole set of files that a saved job can have: description, options, preview and
    // one text, numbered 0. A second call for the same job replaces them.
    void write_job(int job, const std::string& description, const std::string& options)
    {
        ensure_folder(queue.jobs(JobPlace::Saved));
        replace_file(queue.description(JobPlace::Saved, job), description);
        replace_file(queue.option_file(JobPlace::Saved, job), options);
        ensure_folder(queue.previews());
        replace_file(queue.preview(job), "preview");
        ensure_folder(queue.texts());
        replace_file(queue.text(job, 0), "text zero");
    }

    fs::path job_folder(int job) { return job_archive_folder(archive.path(), job, "Studio"); }

    // Members are built in the order of their declaration, so the data root is in place before the
    // queue folder is made.
    ov::test::TempDataRoot root;
    QueueFolder queue{"Studio"};
    ov::test::TempDir pictures;
    ov::test::TempDir archive;
    ov::test::TempDir restore_to;
    // At 150000 bytes this image spans three blocks, while the second fits into one. The different
    // seeds and sizes let a test notice if the two a.tif files are swapped.
    const std::string first_image = noise(150'000, 7);
    const std::string second_image = noise(1000, 8);
};

TEST_F(Archive, AJobComesBackInAnotherDataRootWithAllItsFiles)
{
    archive_job(queue, 5, archive.path(), {});
    // Two regions name paper.icc, one by full path and one by name alone, and it is stored once.
    // The text region adds no image, although its FILENAME looks like one.
    EXPECT_THAT(names_in(job_folder(5)),
                UnorderedElementsAre("d-5", "r-5", "p-5", "t-5-0", "a.tif_archive", "a (2).tif_archive",
                                     "sRGB.icm_archive", "paper.icc_archive"));
    // The later of two images of one name is stored apart, and its description says so.
    EXPECT_THAT(read_file(job_folder(5) / "d-5"), HasSubstr("/two/a (2).tif\n"));
    EXPECT_EQ(fs::status(queue.description(JobPlace::Saved, 5)).permissions() & fs::perms::others_write,
              fs::perms::none);

    // The archive lies in a folder of its own, so it stays readable after the change of data root.
    // The profile checked further down has to come out of the archive.
    const ov::test::TempDataRoot other;
    const QueueFolder target("Studio");
    ensure_folder(target.path());
    // The sequence file gives the next free number. The restored job takes 40 instead of its old
    // 5, and the file moves on to 41.
    replace_file(target.seqfile(), "40\n");
    const std::optional<ArchivedJob> archived = recognise_archived_job(job_folder(5));
    ASSERT_TRUE(archived);
    EXPECT_EQ(restore_job(*archived, target, restore_to.path()), 40);
    EXPECT_EQ(read_file(target.seqfile()), "41\n");

    const JobText text = get_strings(target.description(JobPlace::Saved, 40));
    const auto file_names = text.find_all("FILENAME");
    // An assertion that ends the test, because the lines below index the list.
    ASSERT_EQ(file_names.size(), 3u);
    EXPECT_EQ(text.value(file_names[0]), (restore_to.path() / "a.tif").string());
    EXPECT_EQ(text.value(file_names[1]), "TextRegion");
    // The restored description points to the name given while archiving. With the old name, both
    // regions would show the first image.
    EXPECT_EQ(text.value(file_names[2]), (restore_to.path() / "a (2).tif").string());
    EXPECT_EQ(read_file(restore_to / "a.tif"), first_image);
    EXPECT_EQ(read_file(restore_to / "a (2).tif"), second_image);
    EXPECT_EQ(read_file(GetColorFolder() / "paper.icc"), "paper profile");
    EXPECT_EQ(read_file(target.text(40, 0)), "text zero");
    EXPECT_EQ(read_file(target.preview(40)), "preview");
    EXPECT_EQ(read_file(target.option_file(JobPlace::Saved, 40)), "J harbour\nO -N\n");
}

TEST_F(Archive, MissingFilesStopTheJobWithTheirName)
{
    fs::remove(GetColorFolder() / "paper.icc");
    // The message is checked as well as the type, so the exception is caught by hand. FAIL is
    // reached only if archiving succeeds.
    try {
        archive_job(queue, 5, archive.path(), {});
        FAIL() << "archived without its profile";
    } catch (const ArchiveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("paper.icc is missing"));
    }
    fs::remove(queue.option_file(JobPlace::Saved, 5));
    EXPECT_THROW(archive_job(queue, 5, archive.path(), {}), ArchiveError);
}

TEST_F(Archive, ATransferredJobTakesItsImagesFromTheQueueAndRestoresAsALocalJob)
{
    ensure_folder(queue.images());
    // The image is stored under its job and region number. The description's C:/Users/ann/pic
    // serves only for the name, which is why the archived file is called pic_archive.
    replace_file(queue.image(6, 0), "sent image");
    write_job(6, "IMAGES:1\nREGION:0\nFILENAME:C:/Users/ann/pic\nFILETYPE:1\n", "J sent\nO -t\nO -N\n");
    archive_job(queue, 6, archive.path(), {.include_images = true, .include_profiles = false});
    // A name without a dot, as a relay job's images have.
    ASSERT_TRUE(fs::exists(job_folder(6) / "pic_archive"));

    const ov::test::TempDataRoot other;
    const QueueFolder target("Studio");
    ensure_folder(target.path());
    // No sequence file was written in this root, so the checks use the number that is returned.
    const int job = restore_job(*recognise_archived_job(job_folder(6)), target, restore_to.path());
    EXPECT_EQ(read_file(restore_to / "pic"), "sent image");
    // The restored image lies in a local folder that the description names, so the line "O -t"
    // must be gone while the other options stay.
    EXPECT_EQ(read_file(target.option_file(JobPlace::Saved, job)), "J sent\nO -N\n");
    EXPECT_THAT(read_file(target.description(JobPlace::Saved, job)),
                HasSubstr("FILENAME:" + (restore_to.path() / "pic").string() + "\n"));
}

TEST_F(Archive, ADamagedArchiveOrAKeptFileRestoresNothing)
{
    archive_job(queue, 5, archive.path(), {});
    const ArchivedJob archived = *recognise_archived_job(job_folder(5));
    const std::string packed = read_file(job_folder(5) / "a.tif_archive");
    // Half of the packed image is missing, so the damage shows only while the file is being
    // unpacked.
    replace_file(job_folder(5) / "a.tif_archive", packed.substr(0, packed.size() / 2));

    const ov::test::TempDataRoot other;
    const QueueFolder target("Studio");
    ensure_folder(target.path());
    EXPECT_THROW(restore_job(archived, target, restore_to.path()), ArchiveError);
    // A failed restore must leave neither a description nor a picture behind, not even those
    // unpacked before the damaged file.
    EXPECT_FALSE(fs::exists(target.jobs(JobPlace::Saved) / "d-1"));
    EXPECT_TRUE(fs::is_empty(restore_to.path()));

    // With the archive whole again, the user's refusal is the only thing left that can stop the
    // second restore.
    replace_file(job_folder(5) / "a.tif_archive", packed);
    restore_to.write("a.tif", "the user's own picture");
    std::vector<fs::path> asked;
    // Saying no ends the whole restore with an error instead of skipping one picture, since the
    // job would otherwise show the user's own a.tif. The callback is asked only about the file
    // that exists, not about "a (2).tif".
    const RestoreCallbacks keep{.may_replace = [&](const fs::path& existing) {
        asked.push_back(existing);
        return false;
    }};
    EXPECT_THROW(restore_job(archived, target, restore_to.path(), keep), ArchiveError);
    EXPECT_THAT(asked, ElementsAre(restore_to / "a.tif"));
    EXPECT_EQ(read_file(restore_to / "a.tif"), "the user's own picture");
    EXPECT_FALSE(fs::exists(target.jobs(JobPlace::Saved) / "r-1"));
}

TEST(ArchivedJob, AFolderIsRecognisedOnlyWithOneMatchingPair)
{
    struct Case {
        std::vector<std::string> files;
        std::optional<int> job;
    };
    // One description and one option file must carry the same number. A second description makes
    // the folder ambiguous, and a number of seven digits is refused even though the pair matches.
    const Case cases[] = {
        {{"d-12", "r-12"}, 12},
        {{"d-12", "r-13"}, std::nullopt},
        {{"d-12", "d-14", "r-12"}, std::nullopt},
        {{"d-1234567", "r-1234567"}, std::nullopt},
        {{"r-12"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const ov::test::TempDir folder;
        for (const std::string& file : c.files)
            folder.write(file, "");
        const std::optional<ArchivedJob> found = recognise_archived_job(folder.path());
        EXPECT_EQ(found ? std::optional(found->job) : std::nullopt, c.job) << c.files.front();
    }
}

} // namespace
} // namespace ov::queuedeck
