/*
 * Pins down the text helpers: the file kind taken from a path's last suffix, the length of a
 * common prefix, and copies cut to a buffer size. Equal texts yield kTextsEqual instead of their
 * length, so callers must handle that value apart from a count.
 */
#include "shell/core/text_helpers.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(FileKinds, FollowTheLastSuffixIgnoringCase)
{
    struct Case {
        const char* path;
        FileKind kind;
    };
    const Case cases[] = {
        {"a/b.tif", kFileTiff},
        {"b.TIFF", kFileTiff},
        {"photo.JPEG", kFileJpeg},
        {"photo.jpg", kFileJpeg},
        {"page.pdf", kFilePdf},
        {"art.Svg", kFileSvg},
        {"layers.psd", kFilePsd},
        {"x.png", kFilePng},
        {"cut.ovcontour", kFileContour},
        {"photo.jpg.bak", kFileOther},
        {"folder.tif/readme", kFileOther},
        {"tif", kFileOther},
        {"", kFileOther},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileKindFromSuffix(c.path), c.kind) << c.path;
}

TEST(TextHelpers, CommonPrefixes)
{
    EXPECT_EQ(CommonPrefixLength("Photo 720", "Photo 720"), kTextsEqual);
    EXPECT_EQ(CommonPrefixLength("Photo 720", "Photo 1440"), 6);
    EXPECT_EQ(CommonPrefixLength("Photo", "Photo 1440"), 5);
    EXPECT_EQ(CommonPrefixLength("", "x"), 0);
    // Texts that differ only in case give their length, 3, not kTextsEqual; that result needs an
    // exact match even here.
    EXPECT_EQ(CommonPrefixLengthNoCase("ABC", "abc"), 3);
    EXPECT_EQ(CommonPrefixLengthNoCase("ABC", "ABC"), kTextsEqual);
    EXPECT_EQ(CommonPrefixLengthNoCase("Fine ART", "fine artist"), 8);
}

TEST(TextHelpers, CopiesCutAtCharacterBoundaries)
{
    // The size includes room for a terminating zero, so 4 leaves three bytes of text. For the
    // six-byte text below, 6 leaves five: the three-byte last character no longer fits and is
    // dropped whole, and only 7 keeps everything.
    EXPECT_EQ(CopyToLocal8Bit("abc", 4), "abc");
    EXPECT_EQ(CopyToLocal8Bit("abcd", 4), "abc");
    EXPECT_EQ(CopyToLocal8Bit("abc", 0), "");
    // "aé€": 1, 2 and 3 bytes. A cut never leaves part of a character.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC";
    EXPECT_EQ(CopyToLocal8Bit(text, 3), "a");
    EXPECT_EQ(CopyToLocal8Bit(text, 4), "a\xC3\xA9");
    EXPECT_EQ(CopyToLocal8Bit(text, 6), "a\xC3\xA9");
    EXPECT_EQ(CopyToLocal8Bit(text, 7), text);
    EXPECT_EQ(FileNameOfPath("/a/b/c.tif"), "c.tif");
    EXPECT_EQ(FileNameOfPath("c.tif"), "c.tif");
}

} // namespace
} // namespace ov::app
