/*
 * Checks that contour documents survive enciphering and storage, that the key follows the
 * settings, and that damaged or unwritable files are reported. The tests use real files in
 * temporary folders. Those that depend on the key set up a data root first, because the key is
 * looked up on each call that does not name one.
 */
#include "contours/core/contour_geometry.h"
#include "contours/records/contour_files.h"
#include "shell/records/text_cipher.h"
#include "tests/support/support.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace ov::app {
namespace {

CContourSet square_set()
{
    // The first vertex is repeated at the end to close the square.
    ContourPolyline square{.vertices = {{0, 0}, {400, 0}, {400, 400}, {0, 400}, {0, 0}}, .id = 9};
    CContourSet set;
    set.RefWidth = 640;
    set.RefHeight = 480;
    BuildContourSet({square}, kKeepInteriors, set);
    return set;
}

QString path_of(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

ino_t inode_of(const std::filesystem::path& path)
{
    struct stat status {};
    // A file that cannot be examined counts as 0.
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(ContourFiles, AnEncipheredDocumentComesBackFromItsFile)
{
    const test::TempDataRoot root;
    const CContourSet set = square_set();
    const QByteArray bytes = WriteContourDocument(set, true);
    ASSERT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[1], 1 | 4);

    const auto file = root / "square.ovcontour";
    ASSERT_TRUE(SaveDataStreamBytes(bytes, path_of(file)));
    QFile stored(path_of(file));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray raw = stored.readAll();
    // Four length bytes, most significant first, then the array unchanged.
    EXPECT_EQ(qFromBigEndian<quint32>(raw.constData()), static_cast<quint32>(bytes.size()));
    EXPECT_EQ(raw.mid(4), bytes);

    CContourSet back;
    ASSERT_TRUE(ReadContourDocument(back, LoadDataStreamBytes(path_of(file)), true));
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(back.entries[0].id, 9);
    EXPECT_EQ(back.RefWidth, 640);

    // Without deciphering, the same bytes must not pass for a document.
    CContourSet plain;
    EXPECT_FALSE(ReadContourDocument(plain, bytes, false));
}

TEST(ContourFiles, TheKeyIsASettingOfTheDataRoot)
{
    const test::TempDataRoot root;
    EXPECT_EQ(ContourDocumentKey(), kDefaultContourDocumentKey);
    const QByteArray under_default = WriteContourDocument(square_set(), true);

    // The file changes while the program runs, so the new key shows only if settings are not held
    // over from the first call.
    root.write("settings.ini", "[Contours]\nDocumentKey=0x1234ABCD\n");
    EXPECT_EQ(ContourDocumentKey(), 0x1234ABCDu);
    CContourSet set;
    EXPECT_FALSE(ReadContourDocument(set, under_default, true));
    EXPECT_TRUE(ReadContourDocument(set, WriteContourDocument(square_set(), true), true));
    // A fresh set, since the one above now has entries.
    CContourSet again;
    EXPECT_TRUE(ReadContourDocument(again, under_default, true, kDefaultContourDocumentKey));

    // W is no hexadecimal digit, so the setting is ignored and the default applies.
    root.write("settings.ini", "[Contours]\nDocumentKey=0xWRONG\n");
    EXPECT_EQ(ContourDocumentKey(), kDefaultContourDocumentKey);
}

TEST(ContourFiles, ASaveReplacesTheFileWholeOrReportsFailure)
{
    const test::TempDir folder;
    const auto file = folder.write("old.ovcontour", "old content");
    const ino_t before = inode_of(file);
    ASSERT_TRUE(SaveDataStreamBytes("new", path_of(file)));
    // A new inode shows that another file took the old one's place. A missing file would give 0
    // and pass here, but the next check would catch it.
    EXPECT_NE(inode_of(file), before);
    EXPECT_EQ(LoadDataStreamBytes(path_of(file)), "new");

    EXPECT_FALSE(SaveDataStreamBytes("lost", path_of(folder / "missing/new.ovcontour")));
    EXPECT_FALSE(SaveDataStreamBytes("lost", path_of(folder.path())));
}

TEST(ContourFiles, AFileThatHoldsNoWholeArrayGivesNothing)
{
    const test::TempDir folder;
    EXPECT_TRUE(LoadDataStreamBytes(path_of(folder / "absent")).isEmpty());
    // The length says 9 bytes but 3 follow. The explicit size of 7 keeps the NULs in the string,
    // and the literal is split so that "abc" does not join the hexadecimal escape.
    EXPECT_TRUE(LoadDataStreamBytes(path_of(folder.write("short", std::string("\0\0\0\x09"
                                                                              "abc",
                                                                              7))))
                    .isEmpty());
    // A claim of nearly 2 GiB with 3 bytes behind it must give nothing as well.
    EXPECT_TRUE(LoadDataStreamBytes(path_of(folder.write("claim", std::string("\x7F\xFF\xFF\xF0"
                                                                              "abc",
                                                                              7))))
                    .isEmpty());
    // Three of the six bytes after the length are taken; the "def" left over is no error.
    EXPECT_EQ(LoadDataStreamBytes(path_of(folder.write("whole", std::string("\0\0\0\x03"
                                                                            "abcdef",
                                                                            10)))),
              "abc");
}

} // namespace
} // namespace ov::app
