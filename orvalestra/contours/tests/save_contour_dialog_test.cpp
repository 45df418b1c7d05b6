#include "contours/records/contour_files.h"
#include "contours/ui/save_contour_dialog.h"
#include "shell/records/app_preferences.h"
#include "tests/support/support.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace ov::app {
namespace {

using namespace std::chrono_literals;

class SaveContourDialog : public testing::Test {
protected:
    SaveContourSource Source(const std::filesystem::path& converter = {})
    {
        const std::filesystem::path picture = folder / "photo.png";
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(QString::fromStdString(picture.string())));
        SaveContourSource source;
        source.sourcePath = QString::fromStdString(picture.string());
        source.converter = {converter.empty() ? test::product_dir() / "filters" / "pngraster" : converter,
                            {"-profile", picture.string()}};
        source.contours.RefWidth = 40;
        source.contours.RefHeight = 30;
        source.contours.contouringData.MinimalContourDiameter = 0.01f;
        CContourEntry entry;
        entry.segments.resize(3);
        entry.segments[1].x1 = 20;
        entry.segments[2].y1 = 20;
        entry.area = 200;
        source.contours.entries = {entry};
        return source;
    }

    static void Finish(CSaveContourDlg& dialog)
    {
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.accept();
        if (dialog.Converting()) {
            ASSERT_TRUE(finished.wait(20000) || !dialog.Converting());
        }
    }

    test::TempDataRoot root;
    test::TempDir folder;
    SAppPreferences preferences;
};

TEST_F(SaveContourDialog, ProposesThePicturesFolderAndNameThenTheShapesFolder)
{
    CSaveContourDlg dialog(Source(), preferences);
    const QString own = QString::fromStdString(folder.path().string()) + "/";
    EXPECT_EQ(dialog.NameField()->text(), own + "photo_withContour");
    EXPECT_EQ(preferences.FolderToSaveContours, own);
    dialog.ContourOnlyButton()->setChecked(true);
    EXPECT_THAT(dialog.NameField()->text().toStdString(), testing::EndsWith("/photo"));
    EXPECT_THAT(preferences.FolderToSaveOVContours.toStdString(), testing::StartsWith(root.path().string()));
}

TEST_F(SaveContourDialog, AContourFileKeepsATypedExtension)
{
    CSaveContourDlg dialog(Source(), preferences);
    dialog.ContourOnlyButton()->setChecked(true);
    const QString name = QString::fromStdString((folder / "cut.OVCONTOUR").string());
    dialog.NameField()->setText(name);
    Finish(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CContourSet read;
    ASSERT_TRUE(ReadContourDocument(read, LoadDataStreamBytes(name), true));
    EXPECT_EQ(read.count(), 1);
    EXPECT_EQ(read.RefWidth, 40);
}

TEST_F(SaveContourDialog, APhotoshopDocumentIsConvertedAway)
{
    CSaveContourDlg dialog(Source(), preferences);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.accept();
    EXPECT_TRUE(dialog.Converting());
    EXPECT_FALSE(dialog.NameField()->isEnabled());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(folder / "photo_withContour.psd"));
}

TEST_F(SaveContourDialog, AFailedSaveSaysWhyAndStaysOpen)
{
    const std::string nowhere = (folder / "no such folder").string();
    for (const bool psd : {true, false}) {
        CSaveContourDlg dialog(Source(), preferences);
        dialog.ContourOnlyButton()->setChecked(!psd);
        dialog.NameField()->setText(QString::fromStdString(nowhere + "/photo"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.accept();
        if (psd) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Converting(); }, 20000));
        }
        EXPECT_EQ(finished.count(), 0) << psd;
        EXPECT_FALSE(dialog.Problem()->isHidden()) << psd;
        EXPECT_FALSE(dialog.Problem()->text().isEmpty()) << psd;
        EXPECT_TRUE(dialog.NameField()->isEnabled()) << psd;
        EXPECT_TRUE(dialog.ContourOnlyButton()->isEnabled()) << psd;
    }
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(SaveContourDialog, CancellingAConversionLeavesNothing)
{
    const std::filesystem::path hanging = folder.write("hanging", "#!/bin/sh\nexec sleep 60\n");
    ::chmod(hanging.c_str(), 0755);
    const auto started = std::chrono::steady_clock::now();
    {
        CSaveContourDlg dialog(Source(hanging), preferences);
        dialog.accept();
        ASSERT_TRUE(dialog.Converting());
        QTest::qWait(200);
        dialog.reject();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    EXPECT_FALSE(std::filesystem::exists(folder / "photo_withContour.psd"));
}

} // namespace
} // namespace ov::app
