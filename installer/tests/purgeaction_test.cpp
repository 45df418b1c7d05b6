#include "installer/purgeaction/purgeaction.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace ov::installer {
namespace {

using testing::ElementsAre;

class Actions : public testing::Test, public Installer {
protected:
    int initialize(const std::string&) override { return initialize_error; }
    void log(const std::string& line) override { logged.push_back(line); }
    std::string property(const std::string& name) override { return name == "INSTALLFOLDER" ? product.string() : ""; }
    bool message_box(Box, const std::string&, const std::string&) override { return agree; }

    int initialize_error = 0;
    bool agree = true;
    std::vector<std::string> logged;

    const test::TempDir home;
    const fs::path product = home / "my programs";
    const fs::path job = home.write("Quillmere Software/Orvalestra/spool/printers/A/saved/d-1", "job");
    const test::ScopedEnv root{"ZEDIDIRI", home / "Quillmere Software/Orvalestra/"};
};

TEST_F(Actions, NoKeepsEverythingAndYesSparesWhatLinksPointTo)
{
    const fs::path picture = home.write("pictures/mine.tif", "picture");
    fs::create_directory_symlink(picture.parent_path(), job.parent_path() / "folder");
    fs::create_symlink(picture, job.parent_path() / "file");

    agree = false;
    EXPECT_EQ(CustomAction1(*this), 0u);
    EXPECT_TRUE(fs::exists(job));

    agree = true;
    EXPECT_EQ(CustomAction1(*this), 0u);
    EXPECT_FALSE(fs::exists(home / "Quillmere Software"));
    EXPECT_EQ(read_file(picture), "picture");
}

TEST_F(Actions, AChosenDataRootKeepsWhatIsNotOurs)
{
    const test::ScopedEnv chosen("ZEDIDIRI", home / "studio");
    const fs::path letter = home.write("studio/letter.txt", "mine");
    home.write("studio/spool/log", "ours");
    CustomAction1(*this);
    EXPECT_TRUE(fs::exists(letter));
    EXPECT_FALSE(fs::exists(home / "studio/spool"));
}

TEST_F(Actions, OkStartsTheSetUpProgramAndItsAbsenceIsOnlyLogged)
{
    agree = false;
    EXPECT_EQ(CustomAction2(*this), 0u);
    agree = true;
    EXPECT_EQ(CustomAction2(*this), 0u);
    EXPECT_THAT(logged, ElementsAre("Failed to launch " + (product / "OVSetup").string()));

    ensure_folder(product);
    replace_file(product / "OVSetup", "#!/bin/sh\n: >\"$0.started\"\n", kSharedScriptMode);
    EXPECT_EQ(CustomAction2(*this), 0u);
    EXPECT_TRUE(test::eventually([&] { return fs::exists(product / "OVSetup.started"); }));
}

TEST_F(Actions, AFailedInitialisationFailsTheInstallation)
{
    initialize_error = 5;
    EXPECT_EQ(CustomAction1(*this), 1603u);
    EXPECT_EQ(CustomAction2(*this), 1603u);
    EXPECT_TRUE(fs::exists(job));
}

} // namespace
} // namespace ov::installer
