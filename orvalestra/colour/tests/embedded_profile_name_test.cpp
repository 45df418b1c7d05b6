/*
 * Builds a profile with a description, saves it and reads the bytes back, then checks the name
 * shown for whole, empty and cut data.
 */
#include "colour/records/embedded_profile_name.h"

#include "profilekit/profilekit.h"
#include "tests/support/support.h"

#include <QFile>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(EmbeddedProfileName, ShowsTheDescriptionOrSaysThereIsNone)
{
    icOwned<icProfile_t_tag> profile;
    ASSERT_EQ(icProfileCreate(nullptr, icOut(profile)), icOk);
    icOwned<icTagBase> description;
    const int size = icFillProfileDescription("Studio Monitor", icOut(description));
    ASSERT_GT(size, 0);
    ASSERT_EQ(icTagAdd(profile.get(), 'desc', size, description.get()), icOk);
    const test::TempDir folder;
    const std::string path = (folder / "embedded_profile_name.icc").string();
    ASSERT_EQ(icProfileSaveProfile(profile.get(), path.c_str()), icOk);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    EXPECT_EQ(EmbeddedProfileName(bytes), "Studio Monitor");
    EXPECT_EQ(EmbeddedProfileName(QByteArray()), "No Embedded Profile");
    // An ICC file has a 128-byte header and a 4-byte tag count, so 140 bytes end inside the first
    // 12-byte tag entry and the description cannot be found.
    EXPECT_EQ(EmbeddedProfileName(bytes.left(140)), "No Embedded Profile");
}

} // namespace
} // namespace ov::app
