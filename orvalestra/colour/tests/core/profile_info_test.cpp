/*
 * Checks what is read from ICC profiles, on disk and in memory: kind, description, private data
 * and gray data. `ProfileBytes` assembles a whole profile from tags whose bodies the free
 * functions below make. The `ProfileFiles` fixture writes such bytes to a folder of its own and
 * reads them back through `CProfileInfo`, while the embedded-profile tests hand them over
 * directly. Several bad profiles are good ones altered or cut at a chosen byte, so those places
 * depend on the layout written here.
 */
#include "colour/core/profile_info.h"

#include "formats/byte_io.h"
#include "formats/ink_data.h"
#include "platform/files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <unistd.h>

namespace ov::app {
namespace {

namespace fs = std::filesystem;

/// A profile file laid out by the ICC rules: header, tag table, then each tag on a 4-byte boundary.
class ProfileBytes {
public:
    // The codes are four-character literals; written big-endian, their letters appear in the file
    // in reading order.
    ProfileBytes(std::uint32_t device_class, std::uint32_t color_space)
        : device_class_(device_class), color_space_(color_space)
    {
    }

    // Tags are laid out in the order they are added. The reference returned lets calls be chained,
    // even on a temporary.
    ProfileBytes& tag(std::uint32_t signature, Bytes bytes)
    {
        tags_.emplace_back(signature, std::move(bytes));
        return *this;
    }

    Bytes bytes() const
    {
        // Offsets in the table count from the start of the file, so the size of everything before
        // the data must be known first. One tag gives 128 + 4 + 12 = 144.
        const std::uint32_t table_end = 128 + 4 + 12 * static_cast<std::uint32_t>(tags_.size());
        ByteWriter data(std::endian::big);
        ByteWriter table(std::endian::big);
        table.u32(static_cast<std::uint32_t>(tags_.size()));
        for (const auto& [signature, bytes] : tags_) {
            // The length of the data so far is this tag's offset, so the table entry has to be
            // written before the data is appended.
            table.u32(signature).u32(table_end + static_cast<std::uint32_t>(data.size()));
            table.u32(static_cast<std::uint32_t>(bytes.size()));
            // Pads with 0 to 3 bytes: the 98 bytes of the "Printer" description get 2. The table
            // keeps the unpadded size.
            data.bytes(bytes).zeros((4 - bytes.size() % 4) % 4);
        }
        ByteWriter out(std::endian::big);
        out.u32(table_end + static_cast<std::uint32_t>(data.size())).u32(0).u32(0x04300000);
        // 12 bytes stand before the three codes and 12 zeros follow them, which puts 'acsp' at
        // byte 36, where the format wants it. The last zeros fill the header up to 128 bytes.
        out.u32(device_class_).u32(color_space_).u32('Lab ').zeros(12).u32('acsp').zeros(128 - 40);
        out.bytes(table.data()).bytes(data.data());
        return out.take();
    }

private:
    std::uint32_t device_class_;
    std::uint32_t color_space_;
    std::vector<std::pair<std::uint32_t, Bytes>> tags_;
};

// Writes the declared count as given, even when it does not fit the text, so that a test can
// overstate or understate it. One NUL ends the text, and the 78 bytes after it are the empty
// Unicode and script parts of the type.
Bytes text_description(std::string_view text, std::uint32_t declared_count)
{
    ByteWriter tag(std::endian::big);
    tag.bytes("desc").u32(0).u32(declared_count).bytes(text).u8(0);
    tag.u32(0).u32(0).u16(0).u8(0).zeros(67);
    return tag.take();
}

struct MlucRecord {
    std::string language;
    std::u16string text;
};

// Lays out a 16-byte head, 12 bytes a record and then the texts in UTF-16, with offsets that count
// from the start of the tag: of two records, the first text begins at 16 + 24 = 40. `record_size`
// changes only the size declared in the head; the records are still written with 12 bytes, so
// another value contradicts the layout.
Bytes mluc(const std::vector<MlucRecord>& records, std::uint32_t record_size = 12)
{
    ByteWriter tag(std::endian::big);
    tag.bytes("mluc").u32(0).u32(static_cast<std::uint32_t>(records.size())).u32(record_size);
    std::uint32_t offset = 16 + 12 * static_cast<std::uint32_t>(records.size());
    for (const MlucRecord& record : records) {
        tag.bytes(record.language).bytes("US").u32(2 * static_cast<std::uint32_t>(record.text.size())).u32(offset);
        offset += 2 * static_cast<std::uint32_t>(record.text.size());
    }
    for (const MlucRecord& record : records)
        for (const char16_t unit : record.text)
            tag.u16(unit);
    return tag.take();
}

Bytes private_data(std::uint32_t ink_set, std::uint32_t printer_type)
{
    // Only the ink set and the printer type vary between the tests; the type is the fourth value
    // and is read back as `privateValues[3]`.
    const std::uint32_t values[] = {ink_set, 4, 0, printer_type, 0};
    return QmdtWriter().u32s(kQmdtUint32s, values).tag();
}

// Uses a temporary folder named after the process, so that test runs side by side do not disturb
// each other. The folder is made at the first read and removed with its contents when the test
// ends.
class ProfileFiles : public testing::Test {
protected:
    ProfileFiles() : folder_(fs::temp_directory_path() / ("profile_info_" + std::to_string(getpid()))) {}
    ~ProfileFiles() override { fs::remove_all(folder_); }

    /// Writes the profile and reads it into a record as the catalogue does, with the file name as description.
    CProfileInfo read(const Bytes& bytes, bool* result = nullptr)
    {
        ensure_folder(folder_);
        const fs::path file = folder_ / "printer.icc";
        replace_file(file, text_of(bytes));
        CProfileInfo info;
        info.SetPath(file.string());
        info.fileName = "printer.icc";
        // Set before the read, so a profile without a description visibly keeps it.
        info.description = "printer.icc";
        const bool read = info.ReadFromFile(file.string());
        if (result)
            *result = read;
        return info;
    }

    fs::path folder_;
};

TEST(ProfileKind, FollowsHeaderClassAndColourSpace)
{
    struct Case {
        std::uint32_t device_class, color_space, kind;
    };
    // The kinds add up from bits: a scanner has 1 for RGB and 2 for CMYK, an RGB monitor 8 + 1 = 9
    // and a CMYK printer 8 + 2 = 10. Pairs without a use here, such as a CMYK monitor, give 0.
    for (const Case c :
         {Case{'mntr', 'RGB ', 9}, Case{'mntr', 'GRAY', 4}, Case{'mntr', 'CMYK', 0}, Case{'prtr', 'CMYK', 10},
          Case{'prtr', 'RGB ', 8}, Case{'prtr', 'GRAY', 8}, Case{'scnr', 'RGB ', 1}, Case{'scnr', 'CMYK', 2},
          Case{'scnr', 'GRAY', 4}, Case{'scnr', 'Lab ', 0}, Case{'spac', 'RGB ', 0}})
        EXPECT_EQ(ProfileKindOf(c.device_class, c.color_space), c.kind) << std::hex << c.device_class;
}

TEST_F(ProfileFiles, PrivateDataAddsTheInkClassOfTypeAndInkSet)
{
    struct Case {
        std::uint32_t color_space, ink_set, printer_type, kind;
        bool model_set;
    };
    // The ink class is added to the printer's base kind: for type 55 with ink set 9, 0x160 gives
    // 0x168 on the 8 of RGB and 0x16A on the 10 of CMYK. Type 55 with ink set 3 and type 99 get no
    // class and stay at 8, although their private data is read.
    for (const Case c :
         {Case{'RGB ', 9, 55, 0x168, false}, Case{'CMYK', 9, 55, 0x16A, false}, Case{'RGB ', 3, 55, 8, false},
          Case{'RGB ', 1, 70, 0x238, false}, Case{'RGB ', 0, 64, 0x118, true}, Case{'RGB ', 3, 91, 0x228, true},
          Case{'RGB ', 0, 99, 8, false}}) {
        const CProfileInfo info = read(ProfileBytes('prtr', c.color_space)
                                           .tag('desc', text_description("Printer", 8))
                                           .tag(kQmdtSignature, private_data(c.ink_set, c.printer_type))
                                           .bytes());
        EXPECT_TRUE(info.valid);
        EXPECT_TRUE(info.hasPrivateData);
        EXPECT_EQ(info.kind, c.kind) << c.printer_type << " " << c.ink_set;
        EXPECT_EQ(info.privateValues[3], c.printer_type);
        // Belonging to the model set is a separate matter from having an ink class: type 70 has a
        // class but does not belong.
        EXPECT_EQ(info.MatchesModelSet(), c.model_set);
    }
}

TEST_F(ProfileFiles, APrinterWithoutPrivateDataHasNoInkClass)
{
    const CProfileInfo info = read(ProfileBytes('prtr', 'CMYK').tag('desc', text_description("Plain", 6)).bytes());
    EXPECT_TRUE(info.valid);
    EXPECT_FALSE(info.hasPrivateData);
    // The base kind of a CMYK printer, 8 + 2, with no ink class bits above it.
    EXPECT_EQ(info.kind, 10u);
    EXPECT_FALSE(info.MatchesModelSet());
    EXPECT_EQ(info.description, "Plain");
    EXPECT_FALSE(info.hasGrayData);
}

TEST_F(ProfileFiles, DescriptionsOfBothTypes)
{
    struct Case {
        Bytes tag;
        std::string description;
    };
    // The declared count is an upper limit, and a NUL ends the text sooner: 8 covers the seven
    // letters of "Exactly" and its NUL, while 2 leaves "Cu". In the last case the first and last
    // letters lie outside Latin-1 and become question marks. Its expected text is split in two
    // because the "d" would otherwise be read as one more hexadecimal digit of the escape.
    const Case cases[] = {
        // The declared count runs past the text's first NUL.
        {text_description("Short", 40), "Short"},
        {text_description("Exactly", 8), "Exactly"},
        {text_description("Cut", 2), "Cu"},
        // The first record counts, whatever its language; Latin-1 letters keep their accents.
        {mluc({{"fr", u"Caf\u00e9 cr\u00e8me \u00bd"}, {"en", u"Coffee"}}), "Caf\xC3\xA9 cr\xC3\xA8me \xC2\xBD"},
        {mluc({{"de", u"\u0141\u00f3d\u017a"}}), "?\xC3\xB3"
                                                 "d?"},
    };
    for (const Case& c : cases) {
        const CProfileInfo info = read(ProfileBytes('mntr', 'RGB ').tag('desc', c.tag).bytes());
        EXPECT_TRUE(info.valid);
        EXPECT_EQ(info.description, c.description);
    }
}

TEST_F(ProfileFiles, AProfileWithoutDescriptionKeepsTheFileName)
{
    const CProfileInfo info = read(ProfileBytes('scnr', 'RGB ').tag('qmgd', Bytes(12, 0)).bytes());
    EXPECT_TRUE(info.valid);
    EXPECT_EQ(info.description, "printer.icc");
    // The tag's twelve bytes are all zero, and the profile still counts as having gray data.
    EXPECT_TRUE(info.hasGrayData);
    EXPECT_EQ(info.kind, 1u);
    EXPECT_TRUE(ProfileFileHasGrayData(info.path));
}

TEST_F(ProfileFiles, RefusesUnusableDescriptionsAndNonProfiles)
{
    Bytes not_a_profile = ProfileBytes('mntr', 'RGB ').bytes();
    // Spoils the first letter of 'acsp', which begins at byte 36.
    not_a_profile[36] = 'x';
    Bytes cut_table = ProfileBytes('mntr', 'RGB ').tag('desc', text_description("A", 2)).bytes();
    // The first table entry takes bytes 132 to 143, so a cut at 136 leaves only its signature.
    cut_table.resize(136);
    Bytes text_type = text_description("Text", 5);
    // The table still calls the tag 'desc', but the tag's own type is now another one.
    std::copy_n("text", 4, text_type.begin());
    Bytes past_end = mluc({{"en", u"Far"}});
    // Bytes 20 to 23 of the tag hold the length of the first text. The 6 bytes of "Far" become
    // 240, far more than the 34 bytes of the whole tag.
    past_end[23] = 0xF0;

    for (const Bytes& bytes :
         {not_a_profile, cut_table, ProfileBytes('mntr', 'RGB ').tag('desc', mluc({{"en", u"Wide"}}, 16)).bytes(),
          ProfileBytes('mntr', 'RGB ').tag('desc', mluc({})).bytes(),
          ProfileBytes('mntr', 'RGB ').tag('desc', past_end).bytes(),
          ProfileBytes('mntr', 'RGB ').tag('desc', text_type).bytes()}) {
        // Starts as true, so the false expected below must come from the read itself.
        bool result = true;
        const CProfileInfo info = read(bytes, &result);
        EXPECT_FALSE(result);
        EXPECT_FALSE(info.valid);
    }
}

TEST_F(ProfileFiles, CopyFileNameGivesTheWholeNameOfAnExistingFile)
{
    CProfileInfo info = read(ProfileBytes('mntr', 'RGB ').bytes());
    const std::string long_name(200, 'n');
    // Makes a name of 204 characters, which must come back uncut.
    const fs::path renamed = fs::path(info.path).parent_path() / (long_name + ".icc");
    fs::rename(info.path, renamed);
    info.SetPath(renamed.string());
    EXPECT_EQ(info.CopyFileName(), long_name + ".icc");
    EXPECT_EQ(info.path, renamed.string());
    fs::remove(renamed);
    // The path is still set, so the missing name shows that the file is looked for at the time of
    // the call.
    EXPECT_EQ(info.CopyFileName(), std::nullopt);
}

TEST(EmbeddedProfiles, DescribeProfilesHeldInMemory)
{
    const Bytes described = ProfileBytes('mntr', 'RGB ').tag('desc', mluc({{"en", u"D\u00e9j\u00e0 vu"}})).bytes();
    EXPECT_EQ(EmbeddedProfileName(described, "none"), "D\xC3\xA9j\xC3\xA0 vu");
    EXPECT_EQ(GetEmbeddedProfileDescription(described), "D\xC3\xA9j\xC3\xA0 vu");

    Bytes text_type = text_description("Text", 5);
    std::copy_n("text", 4, text_type.begin());
    const Bytes wrong_type = ProfileBytes('mntr', 'RGB ').tag('desc', text_type).bytes();
    // The two functions differ in what they give on failure: the first returns the caller's text,
    // the second its own "N/A".
    EXPECT_EQ(EmbeddedProfileName(wrong_type, "none"), "none");
    EXPECT_EQ(GetEmbeddedProfileDescription(wrong_type), "N/A");

    const std::string junk = "this is no profile at all, though it is long enough to have a header and a table";
    EXPECT_EQ(GetEmbeddedProfileDescription(bytes_of(junk)), "N/A");
}

TEST(EmbeddedProfiles, OffsetsBeyondTheBytesGiveTheDefault)
{
    // An image's profile whose header claims more than the image holds, and whose tags lie outside it.
    Bytes profile = ProfileBytes('mntr', 'RGB ').tag('desc', text_description("Gone", 5)).bytes();
    // The tag has 95 bytes, padded to 96, so the profile has 144 + 96 = 240. Cut to 160 it keeps
    // its header and table, but only 16 bytes of the tag.
    profile.resize(profile.size() - 80);
    EXPECT_EQ(EmbeddedProfileName(profile, "none"), "none");
    EXPECT_EQ(GetEmbeddedProfileDescription(profile), "N/A");
    // Ends in the middle of the tag count, which takes bytes 128 to 131.
    profile.resize(130);
    EXPECT_EQ(EmbeddedProfileName(profile, "none"), "none");
    // Shorter than the header alone.
    EXPECT_EQ(GetEmbeddedProfileDescription(ByteView(profile).first(100)), "N/A");
}

} // namespace
} // namespace ov::app
