// Loading, editing, saving and walking profiles, sound and damaged.
#include "fixtures.h"

#include "platform/files.h"
#include "profilekit/builtin_srgb/srgb.h"

#include <lcms2.h>

namespace ov::test {
namespace {

using testing::ElementsAre;

// Gives the text, or the error code in decimals, so that one string comparison covers both: a
// refused tag reads as "504". The buffer starts full of x, so a text that was not ended would show
// them.
std::string description_of(const Profile& profile, int size = 100)
{
    std::string text(size, 'x');
    const int code = icGetDescription(profile.get(), text.data(), size);
    return code == icOk ? text.c_str() : std::to_string(code);
}

// Overwrites bytes in a copy and does not lengthen it: offset and patch together must stay within
// the size.
Bytes patched(Bytes bytes, std::size_t offset, const Bytes& patch)
{
    std::copy(patch.begin(), patch.end(), bytes.begin() + offset);
    return bytes;
}

// Takes count bytes off the end. A count above the size would wrap round to a huge new size.
Bytes cut(Bytes bytes, std::size_t count)
{
    bytes.resize(bytes.size() - count);
    return bytes;
}

// A big-endian text tag with two languages. The 16 bytes of its head and two records of 12 put the
// first text at 40. Lengths are in bytes, two for each unit: after "One" the second text starts at
// 46.
Bytes mluc_tag(const std::u16string& first, const std::u16string& second)
{
    ByteWriter out(std::endian::big);
    out.u32('mluc').u32(0).u32(2).u32(12);
    out.u32('enUS').u32(2 * first.size()).u32(40).u32('deDE').u32(2 * second.size()).u32(40 + 2 * first.size());
    for (const char16_t unit : first + second)
        out.u16(unit);
    return out.take();
}

TEST(Profile, ANewOneIsSavedAsHeaderTableAndNotice)
{
    Profile profile;
    ASSERT_EQ(icProfileCreate(nullptr, icOut(profile)), icOk);
    // 128 bytes of header, 4 for the count, 12 for one entry and 40 for the notice make 184, and
    // the notice therefore starts at 144.
    const Bytes file = saved(profile);
    ASSERT_EQ(file.size(), 184u);
    ByteReader in(file, std::endian::big);
    EXPECT_THAT(in.array<std::uint32_t>(6), ElementsAre(184, 0, 0x02000000, 'mntr', 'RGB ', 'XYZ '));
    in.seek(128);
    EXPECT_THAT(in.array<std::uint32_t>(5), ElementsAre(1, 'cprt', 144, 40, 'text'));

    // Nine letters and the closing zero fill the buffer exactly. A text cut to fit is still
    // reported as icOk.
    char notice[10];
    EXPECT_EQ(icGetCopyright(profile.get(), notice, sizeof notice), icOk);
    EXPECT_STREQ(notice, "Copyright");
}

TEST(Profile, LittleCmsReadsWhatIsSavedAndEqualTagsShareTheirBytes)
{
    // Three entries make 12 + 6 = 18 bytes, which the file pads to 20 so that the next tag starts
    // on a multiple of four.
    const Bytes odd_sized = curve_tag({0, 1000, 65535});
    const Profile profile = rgb_profile(curve_tag({256}), odd_sized, odd_sized);
    // Adding a signature that is already there replaces its tag. The count stays at seven and red
    // now equals green and blue.
    ASSERT_EQ(icTagAdd(profile.get(), 'rTRC', odd_sized.size(), odd_sized.data()), icOk);
    const Bytes file = saved(profile);
    // The head with its count, seven entries, the notice, one padded curve for all three channels,
    // and three colorants of 20 bytes.
    EXPECT_EQ(file.size(), 132 + 7 * 12 + 40 + 20 + 3 * 20u);

    const cmsHPROFILE read = cmsOpenProfileFromMem(file.data(), file.size());
    ASSERT_TRUE(read);
    EXPECT_EQ(cmsGetTagCount(read), 7);
    EXPECT_EQ(cmsTagLinkedTo(read, cmsSigGreenTRCTag), cmsSigRedTRCTag);
    // Half of the input meets the middle entry, 1000. The curve that red had at first would give
    // about 32767.
    EXPECT_NEAR(cmsEvalToneCurve16(static_cast<cmsToneCurve*>(cmsReadTag(read, cmsSigRedTRCTag)), 32767), 1000, 1);
    EXPECT_NEAR(static_cast<cmsCIEXYZ*>(cmsReadTag(read, cmsSigBlueColorantTag))->Z, 0.7139, 1e-4);
    // What cmsReadTag returned belongs to the profile and ends with it, so this comes after the
    // last look at a tag.
    cmsCloseProfile(read);
}

TEST(Profile, OneThatIsKeptOpenCannotBeEditedButCanBeSavedOverItsOwnFile)
{
    const TempDir folder;
    const auto path = folder.write("press.icm", read_file(press_profile()));
    const Profile profile = load(path);
    const Bytes tag = xyz_tag(1, 1, 1);
    EXPECT_EQ(icTagAdd(profile.get(), 'wtpt', tag.size(), tag.data()), icBadProfile);
    // The profile was loaded from this very file and stays open. The data must survive being
    // replaced, so both the new file and the open profile are checked against the press profile
    // below.
    ASSERT_EQ(icProfileSaveProfile(profile.get(), path.c_str()), icOk);

    const Samples inks = random_samples(400);
    const Samples expected = run(get(press_profile(), icDeviceToPcs), inks);
    EXPECT_EQ(run(get(path, icDeviceToPcs), inks), expected);
    EXPECT_EQ(run(get(profile, icDeviceToPcs), inks), expected);
}

TEST(Profile, FailuresOfFilesHaveTheirCodes)
{
    const TempDir folder;
    Profile profile;
    EXPECT_EQ(icLoadProfile((folder / "absent").c_str(), icOut(profile)), icCannotOpen);
    // Four bytes are less than a header, so reading fails. The next file is long enough for one,
    // but nothing in it is a profile, hence the other code.
    EXPECT_EQ(icLoadProfile(folder.write("short", "acsp").c_str(), icOut(profile)), icReadFailed);
    EXPECT_EQ(icLoadProfile(folder.write("text", std::string(200, 'x')).c_str(), icOut(profile)), icBadProfile);
    EXPECT_EQ(icProfileLoadFromBuffer(nullptr, nullptr, icOut(profile)), icNoImage);
    // None of the failed calls may leave a profile behind.
    EXPECT_FALSE(profile);

    profile = load(srgb_profile());
    EXPECT_EQ(icProfileSaveProfile(profile.get(), (folder / "no/folder").c_str()), icWriteFailed);
    // On Linux this device opens but refuses what is written, so the failure comes while writing,
    // not while opening as in the line before.
    EXPECT_EQ(icProfileSaveProfile(profile.get(), "/dev/full"), icWriteFailed);

    char text[64];
    EXPECT_EQ(icGetErrorText(icTagAbsent, sizeof text, text), icOk);
    EXPECT_STREQ(text, "Profile Processor Error: 519");
}

TEST(Profile, TagsGoOutAndInWithTheirTypeInMachineOrder)
{
    const Profile source = load(srgb_profile());
    icTagValue_t value{};
    EXPECT_EQ(icTagGetById(source.get(), 'qmdt', &value), icTagAbsent);
    ASSERT_EQ(icTagGetById(source.get(), 'desc', &value), icOk);
    EXPECT_EQ(value.type, icSignature{'desc'});

    const Profile target = make_profile('prtr', 'RGB ', 'Lab ', {});
    EXPECT_EQ(icTagSet(target.get(), &value), icOk);
    // The value is freed before the target is read, so the target must have taken a copy of the
    // tag.
    icTagFree(&value);
    EXPECT_EQ(description_of(target), "sRGB IEC61966-2.1");
    // Five bytes hold four letters and the closing zero.
    EXPECT_EQ(description_of(target, 5), "sRGB");
}

TEST(Profile, LocalisedTextsBecomeLatin1)
{
    // Latin-1 has the accented letter as 0xe9 but no euro sign, which becomes a question mark.
    const Bytes tag = mluc_tag(u"Caf\u00e9 \u20ac", u"Zwei");
    EXPECT_EQ(description_of(make_profile('mntr', 'RGB ', 'XYZ ', {{'desc', tag}})), "Caf\xe9 ?");

    int count = 0;
    char** strings = nullptr;
    ASSERT_EQ(icGetMLUFromTag(reinterpret_cast<const icTagBase*>(tag.data()), &count, &strings), 2);
    EXPECT_STREQ(strings[1], "Zwei");
    icFree(strings);
}

TEST(Profile, DamagedTextsAreRefused)
{
    const Bytes mluc = mluc_tag(u"One", u"Two");
    // A text, a count or a length that runs past the end gives 504. Byte 15 is the low byte of the
    // record size: 16 in place of 12 gives 506, as does a tag of a type that holds no text.
    const std::pair<Bytes, const char*> cases[] = {
        {cut(mluc, 2), "504"},
        {patched(mluc, 8, {0x7f, 0, 0, 0}), "504"},
        {patched(mluc, 15, {16}), "506"},
        {ByteWriter(std::endian::big).u32('desc').u32(0).u32(500).bytes("short").take(), "504"},
        {xyz_tag(1, 1, 1), "506"},
    };
    for (const auto& [tag, code] : cases)
        EXPECT_EQ(description_of(make_profile('mntr', 'RGB ', 'XYZ ', {{'desc', tag}})), code);
}

TEST(Profile, AFileAndItsImageAreWalkedAlike)
{
    const std::string image = read_file(press_profile());
    const icOwned<std::FILE> file(icOpenProfile(press_profile().c_str()));
    icHeader from_file, from_image;
    ASSERT_EQ(icReadHeader(file.get(), &from_file), icOk);
    ASSERT_EQ(icReadHeader(image.data(), &from_image), icOk);
    EXPECT_EQ(from_file.colorSpace, icSignature{'CMYK'});
    EXPECT_EQ(from_image.size, image.size());
    // The header was read into machine order. Swapping it back must restore the file's bytes, so
    // the comparison covers each field.
    icSwapHeader(&from_file);
    EXPECT_EQ(std::memcmp(&from_file, image.data(), sizeof from_file), 0);

    icOwned<icTagList_safe64bit> file_list, image_list;
    ASSERT_EQ(icReadTagTable(file.get(), icOut(file_list)), icOk);
    ASSERT_EQ(icReadTagTable(image.data(), icOut(image_list)), icOk);
    EXPECT_EQ(file_list->count, image_list->count);
    const icTag_safe64bit* entry = nullptr;
    EXPECT_EQ(icGetTagPtr(file_list.get(), 'rTRC', &entry), icTagAbsent);
    ASSERT_EQ(icGetTagPtr(file_list.get(), 'A2B0', &entry), icOk);

    icOwned<icTagBase> file_tag, image_tag;
    ASSERT_EQ(icReadTag(file.get(), entry, icOut(file_tag)), icOk);
    ASSERT_EQ(icReadTagRaw(image.data(), entry, icOut(image_tag)), icOk);
    icSwapLut(file_tag.get());
    // 65536 is 1.0 in 16.16 fixed point, and reads so only once the tag is in machine order.
    EXPECT_EQ(reinterpret_cast<icLut16Type*>(file_tag.get())->matrix[0], 65536);
    icUnSwapLut(file_tag.get());
    // Swapping and unswapping must cancel out, down to the last byte of the tag.
    EXPECT_EQ(std::memcmp(file_tag.get(), image_tag.get(), entry->size), 0);

    icWhitePoint white{};
    EXPECT_EQ(icGetMediaWhitepoint(file.get(), file_list.get(), white.data()), icOk);
    EXPECT_EQ(white, get(press_profile(), icDeviceToPcs)->mediaWhite);
}

TEST(Profile, SwappingAStagedLutWalksItsCurvesAndGrid)
{
    Bytes tag = StagedLut{.type = 'mAB ',
                          .inputs = 1,
                          .a_curve = parametric_tag(0, {2}),
                          .b_curve = curve_tag({0x0102}),
                          .points = {2},
                          .grid = {1, 2, 3, 4, 5, 0x0a0b}}
                    .tag();
    // Puts the type into machine order first, since icSwapLut has to recognise the table by it.
    icSwap4(tag.data());
    // Copied before the swap, so that the failed attempt on the short tag leaves the whole one as
    // it was.
    Bytes truncated = cut(tag, 4);
    EXPECT_EQ(icSwapLut(reinterpret_cast<icTagBase*>(truncated.data()), truncated.size()), icBadTag);
    ASSERT_EQ(icSwapLut(reinterpret_cast<icTagBase*>(tag.data()), tag.size()), icOk);

    const auto at = [&](std::size_t offset) { return ByteReader(ByteView(tag).subspan(offset), std::endian::native); };
    // Offset 12 of the tag says where the B curves start. Each takes 16 bytes with its padding,
    // and 12 bytes into the third is its single entry. Reaching it proves that the walk went past
    // the first two.
    EXPECT_EQ(at(at(12).u32() + 2 * 16 + 12).u16(), 0x0102);
    // Offset 24 leads to the grid, which has 20 bytes of head. Two points with three outputs are
    // six values, and the last lies 10 bytes further on.
    EXPECT_EQ(at(at(24).u32() + 20 + 10).u16(), 0x0a0b);
    // Offset 28 leads to the A curve; its gamma of 2 follows 12 bytes of head, in 16.16 fixed
    // point.
    EXPECT_EQ(at(at(28).u32() + 12).i32(), 2 * 65536);
}

TEST(Profile, ComparingNoticesOneChangedByte)
{
    std::string image = read_file(srgb_profile());
    EXPECT_EQ(icCompareProfiles(srgb_profile().c_str(), image.data()), icOk);
    EXPECT_EQ(icCompareProfiles(press_profile().c_str(), image.data()), icProfilesDiffer);
    // The image is declared to be 1000 bytes long, shorter than the profile in it, which counts as
    // a failed read and not as a difference.
    EXPECT_EQ(icCompareProfiles(srgb_profile().c_str(), image.data(), 1000), icReadFailed);
    image[3000] ^= 1;
    EXPECT_EQ(icCompareProfiles(srgb_profile().c_str(), image.data()), icProfilesDiffer);
}

TEST(Profile, SearchCriteriaCompareWholeDates)
{
    // The upper half of the attributes is 5 and the lower half 7, so asking for 5 tells the two
    // fields apart.
    const icHeader header{.deviceClass = 'prtr', .date = {2019, 7, 1}, .attributes = 0x0000000500000007};
    // July 2019 comes before June 2020 although its month is later, so the year must decide first.
    // Before is strict, as an equal date fails it. The hour 9 does not spoil equality, and a
    // criterion with an unknown field is passed over.
    const std::pair<icSearchCriterion, bool> cases[] = {
        {{icSearchDateBefore, {.date = {2020, 6, 15}}}, true},
        {{icSearchDateBefore, {.date = {2019, 7, 1}}}, false},
        {{icSearchDateAfter, {.date = {2018, 12, 31}}}, true},
        {{icSearchDateAfter, {.date = {2020, 1, 0}}}, false},
        {{icSearchDateEqual, {.date = {2019, 7, 1, 9}}}, true},
        {{icSearchAttributesHigh, {5}}, true},
        {{icSearchAttributesLow, {5}}, false},
        {{static_cast<icSearchField>(18), {1}}, true},
    };
    for (const auto& [criterion, met] : cases) {
        // The header meets the first criterion in each round, so the outcome turns on the second;
        // one that is not met is enough to refuse.
        const icSearchCriterion both[] = {{icSearchDeviceClass, {'prtr'}}, criterion};
        const icSearch_t search{2, both};
        EXPECT_EQ(icProfileCheck(&search, &header), met ? icOk : icBadProfile) << criterion.field;
    }
}

/// The three loaders agree: a profile is refused for a tag past the end only where that tag is needed.
TEST(DamagedProfile, CountsAndOffsetsBeyondTheDataFailWithoutAllocating)
{
    const Bytes sound = saved(rgb_profile(curve_tag({}), curve_tag({}), curve_tag({})));
    // As an offset this also tries the arithmetic: 0xfffffff0 plus the notice's 40 bytes would
    // wrap to 24 in 32 bits and seem to lie inside the file.
    const Bytes huge = {0xff, 0xff, 0xff, 0xf0};
    const TempDir folder;
    // The copyright is entry 0 and the red curve entry 1; entries hold a signature, an offset and a size.
    const std::tuple<const char*, Bytes, int, int> cases[] = {
        {"a header cut short", cut(sound, sound.size() - 4), icReadFailed, icReadFailed},
        {"a table that counts 2^32 entries", patched(sound, 128, huge), icReadFailed, icReadFailed},
        {"the colorants cut off", cut(sound, 60), icOk, icReadFailed},
        {"a curve far past the end", patched(sound, 148, huge), icOk, icReadFailed},
        {"a curve of 4 GiB", patched(sound, 152, huge), icOk, icReadFailed},
        {"the notice far past the end", patched(sound, 136, huge), icOk, icOk},
    };
    for (const auto& [fault, image, loaded, transformed] : cases) {
        SCOPED_TRACE(fault);
        const auto path = folder.write("p", text_of(image));
        Profile profiles[3];
        EXPECT_EQ(icProfileLoadFromBuffer(nullptr, image.data(), image.size(), icOut(profiles[0])), loaded);
        EXPECT_EQ(icProfileLoadProfile(nullptr, path.c_str(), nullptr, icOut(profiles[1])), loaded);
        EXPECT_EQ(icLoadProfile(path.c_str(), icOut(profiles[2])), loaded);
        for (const Profile& profile : profiles) {
            Xform xform;
            if (profile) {
                EXPECT_EQ(icXformGet(profile.get(), icPerceptual, icDeviceToPcs, icOut(xform)), transformed);
            }
        }
    }
    // Nothing needs the notice until it is asked for, so loading succeeds. Saving has to copy
    // every tag and fails on this one.
    const Bytes unread_notice = patched(sound, 136, huge);
    Profile profile;
    ASSERT_EQ(icProfileLoadFromBuffer(nullptr, unread_notice.data(), unread_notice.size(), icOut(profile)), icOk);
    char notice[40];
    EXPECT_EQ(icGetCopyright(profile.get(), notice, sizeof notice), icReadFailed);
    EXPECT_EQ(icProfileSaveProfile(profile.get(), (folder / "again").c_str()), icWriteFailed);
}

/// A tag whose type is not the one its signature calls for is no tag, wherever its bytes come from.
TEST(DamagedProfile, AnXyzTagOfAnotherTypeIsRefused)
{
    const Bytes line = curve_tag({});
    Bytes image = saved(rgb_profile(line, line, line));
    // Entry 4, the red colorant, now points at the header's rendering intent, flags and illuminant.
    const std::size_t red_entry = 132 + 4 * 12;
    // Makes sure that the entry is the red colorant, in case the order in which tags are written
    // changes.
    ASSERT_EQ(text_of(ByteView(image).subspan(red_entry, 4)), "rXYZ");
    // The new offset lies within the file, so no check of bounds can catch it. Only the type, read
    // from the four bytes at 64, gives it away.
    image = patched(image, red_entry + 4, {0, 0, 0, 64});
    Profile profile;
    ASSERT_EQ(icProfileLoadFromBuffer(nullptr, image.data(), image.size(), icOut(profile)), icOk);
    Xform xform;
    EXPECT_EQ(icXformGet(profile.get(), icPerceptual, icDeviceToPcs, icOut(xform)), icBadTag);

    // The same rule for the functions that walk a file: here the type is a sound one, but a curve
    // and not XYZ.
    const Profile curve_as_white = rgb_profile(line, line, line);
    ASSERT_EQ(icTagAdd(curve_as_white.get(), 'wtpt', line.size(), line.data()), icOk);
    const TempDir folder;
    const auto path = folder.write("p", text_of(saved(curve_as_white)));
    std::FILE* file = icOpenProfile(path.c_str());
    ASSERT_TRUE(file);
    icHeader header;
    ASSERT_EQ(icReadHeader(file, &header), icOk);
    icTagList_safe64bit* list = nullptr;
    ASSERT_EQ(icReadTagTable(file, &list), icOk);
    std::uint16_t white[3];
    EXPECT_EQ(icGetMediaWhitepoint(file, list, white), icBadTag);
    icFree(list);
    icCloseProfile(file);
}

/// Pixels of the header's width would be read with a transform of another, or of a width that nobody knows.
TEST(DamagedProfile, AHeaderThatNamesAnotherOrAnUnknownColourSpaceIsRefused)
{
    const Bytes line = curve_tag({});
    const Profile six_channels = rgb_profile(line, line, line);
    icHeader header;
    ASSERT_EQ(icProfileGetHeader(six_channels.get(), &header), icOk);
    for (const icSignature space : {icSignature{'6CLR'}, icSignature{'CMYK'}, icSignature{'2CLR'}, icSignature{'RGB?'},
                                    icSignature{'1CLR'}, icSignature{0}}) {
        header.colorSpace = space;
        // The header is accepted with any of these spaces; the refusal comes only when a transform
        // is asked for, and in both directions.
        ASSERT_EQ(icProfileSetHeader(six_channels.get(), &header), icOk);
        for (const icTransType direction : {icDeviceToPcs, icPcsToDevice}) {
            Xform xform;
            EXPECT_EQ(icXformGet(six_channels.get(), icPerceptual, direction, icOut(xform)), icBadProfile);
        }
    }
    // With its own space back the same profile gives a transform, so the refusals above came from
    // the space alone.
    header.colorSpace = 'RGB ';
    ASSERT_EQ(icProfileSetHeader(six_channels.get(), &header), icOk);
    Xform xform;
    EXPECT_EQ(icXformGet(six_channels.get(), icPerceptual, icDeviceToPcs, icOut(xform)), icOk);
}

TEST(DamagedProfile, MalformedTagsGiveNoTransform)
{
    // Two points on three axes with three outputs: 2 * 2 * 2 * 3 = 24 values. Bytes 8, 9 and 10 of
    // such a tag hold the inputs, the outputs and the grid points, which some of the cases
    // overwrite.
    const Bytes lut = lut16_tag(3, 3, 2, Samples(24));
    const Bytes line = curve_tag({});
    const std::tuple<const char*, icTagSignature, Bytes> cases[] = {
        {"a table cut short", 'A2B0', cut(lut, 2)},
        {"one grid point", 'A2B0', patched(lut, 10, {1})},
        {"no inputs", 'A2B0', patched(lut, 8, {0})},
        {"17 outputs", 'A2B0', lut16_tag(3, 17, 2, Samples(8 * 17))},
        {"a grid of 255^16 points", 'A2B0', patched(lut, 8, {16, 3, 255})},
        {"a one-entry table", 'A2B0', lut16_tag(3, 3, 2, Samples(24), {0})},
        {"four inputs for RGB", 'A2B0', lut16_tag(4, 3, 2, Samples(48))},
        {"a flat staged grid", 'A2B0', StagedLut{.type = 'mAB ', .points = {2, 1, 2}, .grid = Samples(12)}.tag()},
        {"an unknown function", 'A2B0', StagedLut{.type = 'mAB ', .b_curve = parametric_tag(5, {1, 1, 1, 1})}.tag()},
        {"a stage outside the tag", 'A2B0', patched(StagedLut{.type = 'mAB ', .b_curve = line}.tag(), 12, {1})},
        {"a curve longer than its tag", 'gTRC', patched(curve_tag({0, 1}), 8, {0x7f})},
        {"parameters missing", 'gTRC', parametric_tag(4, {2, 1})},
        {"no curve at all", 'gTRC', xyz_tag(1, 1, 1)},
        {"a short colorant", 'bXYZ', cut(xyz_tag(1, 1, 1), 1)},
        {"a curve for a colorant", 'gXYZ', line},
    };
    for (const auto& [fault, sig, tag] : cases) {
        const Profile profile = rgb_profile(line, line, line);
        // Adding does not look into the tag, so damage shows when a transform is built. The curves
        // and colorants of the profile are sound, and a bad A2B0 must still be reported rather
        // than passed over in their favour.
        ASSERT_EQ(icTagAdd(profile.get(), sig, tag.size(), tag.data()), icOk);
        Xform xform;
        EXPECT_EQ(icXformGet(profile.get(), icPerceptual, icDeviceToPcs, icOut(xform)), icBadTag) << fault;
        EXPECT_FALSE(xform);
    }
    Xform xform;
    // A tag that is not there has a code of its own, apart from one that is there and malformed.
    const Profile bare = make_profile('mntr', 'RGB ', 'XYZ ', {});
    EXPECT_EQ(icXformGet(bare.get(), icPerceptual, icPcsToDevice, icOut(xform)), icTagAbsent);
}

TEST(DefaultProfiles, HaveTheDescriptionsByWhichProgramsFindThem)
{
    const std::tuple<const char*, const char*, icSignature, icSignature> cases[] = {
        {"sRGB Color Space Profile.icm", "sRGB IEC61966-2.1", 'mntr', 'RGB '},
        {"AdobeRGB1998.icc", "Adobe RGB (1998)", 'mntr', 'RGB '},
        {"Gray Gamma 2.2.icc", "Gray Gamma 2.2", 'mntr', 'GRAY'},
        {"defaultprinter.icm", "No Paper Profile Selected", 'prtr', 'RGB '},
    };
    for (const auto& [file, description, device_class, space] : cases) {
        const Profile profile = load(default_profile(file));
        icHeader header;
        icProfileGetHeader(profile.get(), &header);
        EXPECT_EQ(description_of(profile), description);
        // The major version is the top byte of the version field.
        EXPECT_THAT((std::array{header.version >> 24, header.deviceClass, header.colorSpace}),
                    ElementsAre(2, device_class, space));
    }
    EXPECT_EQ(builtin_srgb_profile().size(), 3144u);
    // The profile built into the program and the installed file must be the same, byte for byte.
    EXPECT_EQ(text_of(builtin_srgb_profile()), read_file(srgb_profile()));
}

} // namespace
} // namespace ov::test
