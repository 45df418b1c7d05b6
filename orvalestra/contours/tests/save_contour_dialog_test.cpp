/*
 * Runs the save dialog against real files and converter processes, from the proposed name to the
 * finished document. Saving contours alone is done by the time accept returns, while a Photoshop
 * document is converted in a separate process and ends later with the finished signal. If saving
 * fails, the dialog stays open, shows the problem and sends no finished signal, so tests wait on
 * Converting() there. Each test works in its own temporary folders, and several check that no
 * partial file is left behind.
 */
#include "../../import/tests/recording_import_host.h"
#include "contours/model/converter_to_psd.h"
#include "contours/records/contour_files.h"
#include "contours/ui/save_contour_dialog.h"
#include "shell/records/app_preferences.h"
#include "tests/support/support.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov::app {
namespace {

using namespace std::chrono_literals;

/// The source kind of PNG pictures.
constexpr std::size_t kPngKind = 6;

class SaveContourDialog : public testing::Test {
protected:
    // Writes the picture and describes it as the dialog expects. Without an argument the product's
    // own PNG converter is used; a given program replaces it but receives the same arguments.
    SaveContourSource Source(const std::filesystem::path& converter = {})
    {
        const std::filesystem::path picture = folder / "photo.png";
        Picture(picture);
        SaveContourSource source;
        source.sourcePath = QString::fromStdString(picture.string());
        source.converter = {converter.empty() ? test::product_dir() / "filters" / "pngraster" : converter,
                            {"-profile", picture.string()}};
        // Matches the 40 by 30 pixels that Picture() writes.
        source.contours.RefWidth = 40;
        source.contours.RefHeight = 30;
        source.contours.contouringData.MinimalContourDiameter = 0.01f;
        CContourEntry entry;
        // Three segments starting at (0, 0), (20, 0) and (0, 20) form a right triangle, whose area
        // is 20 × 20 / 2 = 200.
        entry.segments.resize(3);
        entry.segments[1].x1 = 20;
        entry.segments[2].y1 = 20;
        entry.area = 200;
        source.contours.entries = {entry};
        return source;
    }

    static void Picture(const std::filesystem::path& path)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // Lets a test place the picture in subfolders that do not exist yet.
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    }

    // Accepts the dialog and waits for a conversion if one was started. The spy is created first
    // because contour files finish inside accept, before any wait could begin. A failed conversion
    // sends no finished signal, so the end of Converting() is accepted as well.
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
    // Opening the dialog is enough to store the picture's folder; nothing has been saved yet.
    EXPECT_EQ(preferences.FolderToSaveContours, own);
    dialog.ContourOnlyButton()->setChecked(true);
    EXPECT_THAT(dialog.NameField()->text().toStdString(), testing::EndsWith("/photo"));
    // Switching to contours alone drops the suffix and moves to a folder of its own, kept in a
    // separate preference and placed under the temporary data root.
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
    // Reads the file under exactly the typed name, so a second extension added to it would make
    // this fail.
    ASSERT_TRUE(ReadContourDocument(read, LoadDataStreamBytes(name), true));
    EXPECT_EQ(read.count(), 1);
    EXPECT_EQ(read.RefWidth, 40);
}

TEST_F(SaveContourDialog, APhotoshopDocumentIsConvertedAway)
{
    CSaveContourDlg dialog(Source(), preferences);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.accept();
    // The process is still running when accept returns, and the name must not change under it, so
    // the field is disabled until the end.
    EXPECT_TRUE(dialog.Converting());
    EXPECT_FALSE(dialog.NameField()->isEnabled());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(folder / "photo_withContour.psd"));
}

TEST_F(SaveContourDialog, AFolderThatCannotBeWrittenIsSaidAndTheDialogStaysOpenAndEnabled)
{
    const std::filesystem::path file = folder.write("a file", "not a folder");
    const std::filesystem::path locked = folder / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0500);
    // Covers a missing folder, a path that runs through a regular file and, unless the test runs
    // as root, a folder without write permission.
    std::vector<std::filesystem::path> folders = {folder / "no such folder",
                                                  // A path through a file fails for root too.
                                                  file / "inside"};
    // Root writes into a folder of any permissions.
    if (::geteuid() != 0)
        folders.push_back(locked);
    for (const std::filesystem::path& nowhere : folders) {
        for (const bool psd : {true, false}) {
            const std::string what = nowhere.filename().string() + (psd ? ", PSD" : ", contour file");
            CSaveContourDlg dialog(Source(), preferences);
            dialog.ContourOnlyButton()->setChecked(!psd);
            dialog.NameField()->setText(QString::fromStdString((nowhere / "photo").string()));
            QSignalSpy finished(&dialog, &QDialog::finished);
            dialog.accept();
            if (psd) {
                // Waits for the conversion to end rather than for the finished signal, which must
                // not come here.
                ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Converting(); }, 20000)) << what;
            }
            EXPECT_EQ(finished.count(), 0) << what;
            EXPECT_FALSE(dialog.Problem()->isHidden()) << what;
            EXPECT_THAT(
                dialog.Problem()->text().toStdString(),
                testing::AnyOf(testing::HasSubstr("could not be saved"), testing::HasSubstr("could not be written")))
                << what;
            // Saving disables the inputs, so a failure has to enable them again, or the user could
            // not correct the name and retry.
            for (QWidget* widget :
                 std::initializer_list<QWidget*>{dialog.NameField(), dialog.ContourOnlyButton(),
                                                 dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)})
                EXPECT_TRUE(widget->isEnabled()) << what;
            EXPECT_FALSE(std::filesystem::exists(nowhere / "photo.psd")) << what;
            EXPECT_FALSE(std::filesystem::exists(nowhere / "photo.ovcontour")) << what;
        }
    }
    // Mode 0500 still allows listing, so this also catches leftovers under names other than the
    // two checked above.
    EXPECT_TRUE(std::filesystem::is_empty(locked));
    ::chmod(locked.c_str(), 0700);
}

// Ends a running conversion in three ways: the Cancel button, closing the window, and destroying
// the dialog. Each has to stop the converter and remove the partial document.
TEST_F(SaveContourDialog, CancelOrACloseMidConversionLeavesNeitherTheFileNorItsTemporary)
{
    // A converter that sends the header and half of the picture's rows, as the real one gives them, then hangs.
    const SaveContourSource real = Source();
    QProcess converter;
    QStringList arguments;
    for (const std::string& argument : real.converter.arguments)
        arguments << QString::fromStdString(argument);
    converter.start(QString::fromStdString(real.converter.program.string()), arguments);
    ASSERT_TRUE(converter.waitForFinished(20000));
    const QByteArray whole = converter.readAllStandardOutput();
    // The pixels alone take 40 × 30 × 3 = 3600 bytes, so anything beyond that is the header.
    ASSERT_GT(whole.size(), 40 * 30 * 3);
    // Cuts off 15 rows of 120 bytes, 1800 in all, which leaves the header and the first 15 rows.
    const std::filesystem::path half = folder.write("half", whole.left(whole.size() - 40 * 3 * 15).toStdString());
    // With exec the sleep takes over the shell's process, so ending the converter ends the sleep
    // too. Otherwise a child could live on and hold the output pipe open.
    const std::filesystem::path hanging =
        folder.write("hanging", "#!/bin/sh\ncat '" + half.string() + "'\nexec sleep 60\n");
    ::chmod(hanging.c_str(), 0755);
    // A folder of its own, because the picture and the scripts lie in the outer one and would
    // spoil the check for emptiness.
    const std::filesystem::path out = folder / "out";
    std::filesystem::create_directory(out);

    enum class Ending { Cancel, Close, Gone };
    for (const Ending ending : {Ending::Cancel, Ending::Close, Ending::Gone}) {
        const int what = static_cast<int>(ending);
        const auto started = std::chrono::steady_clock::now();
        {
            CSaveContourDlg dialog(Source(hanging), preferences);
            dialog.NameField()->setText(QString::fromStdString((out / "photo_withContour").string()));
            dialog.show();
            dialog.accept();
            ASSERT_TRUE(dialog.Converting());
            // Under way: the document's temporary is there and rows have come.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !std::filesystem::is_empty(out) && dialog.findChild<QProgressBar*>()->value() > 0; },
                20000))
                << what;
            // Makes sure that the ending below really hits a conversion in progress.
            ASSERT_TRUE(dialog.Converting()) << what;
            if (ending == Ending::Cancel)
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            else if (ending == Ending::Close)
                dialog.close();
            // When the dialog is simply destroyed, by the end of this block, there is no result
            // left to ask for.
            if (ending != Ending::Gone) {
                EXPECT_EQ(dialog.result(), QDialog::Rejected) << what;
            }
        }
        // The converter would sleep for 60 seconds, so a short run shows that it was stopped and
        // not waited for.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << what;
        // The message is evaluated only if the check fails, so the iterator is dereferenced only
        // when the folder holds an entry.
        EXPECT_TRUE(std::filesystem::is_empty(out)) << what << ": " << std::filesystem::directory_iterator(out)->path();
    }
}

// These characters have a meaning to a shell, so the path must reach the converter as one
// unchanged argument and also survive in the name of the saved document.
TEST_F(SaveContourDialog, APictureWhosePathHoldsASpaceAQuoteAndADollarIsConverted)
{
    // The window's own call for the picture, as it gathers the pixels.
    const std::filesystem::path picture = folder / "it's $HOME" / "a \"photo\" $1.png";
    Picture(picture);
    SaveContourSource source = Source();
    // Source() describes its own photo.png, so both the path and the converter call are replaced
    // here.
    source.sourcePath = QString::fromStdString(picture.string());
    source.converter = HiResConverterCall(import_testing::product_converters(), kPngKind, picture.string());
    CSaveContourDlg dialog(source, preferences);
    Finish(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << dialog.Problem()->text().toStdString();
    const std::filesystem::path saved = folder / "it's $HOME" / "a \"photo\" $1_withContour.psd";
    ASSERT_TRUE(std::filesystem::exists(saved));
    // Photoshop documents begin with the signature 8BPS, which shows that the file was really
    // converted and not just created.
    EXPECT_EQ(read_file(saved).substr(0, 4), "8BPS");
}

TEST(ConverterToPsd, AConverterThatCannotStartIsLoggedAndSaidToTheDialog)
{
    // Qt's message handler is a plain function pointer, so the lambda cannot capture anything and
    // needs a static list. It is emptied first in case the test runs more than once in a process.
    static std::vector<QString> logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { logged.push_back(line); });
    test::TempDir folder;
    CConverterToPSD converter({folder / "no such converter", {}});
    QSignalSpy done(&converter, &CConverterToPSD::Done);
    converter.ProcessSync(QString::fromStdString((folder / "photo.psd").string()));
    // Restored before the assertions, since a failing ASSERT returns at once and would leave the
    // handler in place for later tests.
    qInstallMessageHandler(previous);
    // The synchronous call reports through the same signal, exactly once and before it returns.
    // The first argument is 1 for this failure, and the second is the text shown to the user.
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).toInt(), 1);
    const QString said = done.at(0).at(1).toString();
    EXPECT_TRUE(said.startsWith("Error: couldn't convert to PSD, ")) << said.toStdString();
    // The log receives the very text that the dialog gets, so the two can be matched.
    EXPECT_THAT(logged, testing::Contains(said));
    EXPECT_FALSE(std::filesystem::exists(folder / "photo.psd"));
}

} // namespace
} // namespace ov::app
