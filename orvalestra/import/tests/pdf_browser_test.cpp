/*
 * Exercises the PDF browser through real Qt widgets and events, from a document's load states up
 * to the whole window. `write_document` makes the PDFs in a temporary folder that each test owns.
 * Loading is awaited by running the event loop until a condition holds, so a check on pages or
 * images has to follow such a wait. The Strip fixture puts a ten-page document under a page strip
 * of known width, so selection, drop and zoom tests start from the same geometry. The last tests
 * join the parts: a page asked for in the strip ends up as pixels in the window's label.
 */
#include "canvas/records/drag_formats.h"
#include "import/model/pdf/pdf_document.h"
#include "import/ui/console_pdf_window.h"
#include "import/ui/multi_page_pdf_preview.h"
#include "import/ui/pdf_label.h"
#include "import/ui/pdf_multi_pages_prompt.h"
#include "import/ui/sequential_page_widget.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

namespace ov::app {
namespace {

using testing::ElementsAre;

/// `count` numbered pages of `size` points.
QString write_document(const QString& path, int count, QSizeF size = {612, 792})
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(size, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch one painter unit is one point, so the drawing below can use `size`
    // directly. The layout is set before the painter starts, because the painter begins the first
    // page with it.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < count; ++page) {
        // The painter opens the first page itself; a call for page 0 would leave a blank page in
        // front and make the count one too high.
        if (page > 0)
            writer.newPage();
        // The red part rises by 20 a page, from 40 on the first to 220 on the tenth. A twelfth
        // page would reach 260, outside the range of a colour.
        painter.fillRect(QRectF(20, 20, size.width() - 40, size.height() - 40), QColor(40 + 20 * page, 90, 160));
        painter.setPen(Qt::white);
        painter.setFont(QFont("DejaVu Sans", 60));
        painter.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, QString::number(page + 1));
    }
    // Ending the painter completes the PDF, so the caller can open the returned path at once.
    painter.end();
    return path;
}

/// The page servers that this program has started and that have not ended, from the process table.
int running_page_servers()
{
    int count = 0;
    for (const QFileInfo& entry : QDir("/proc").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(entry.filePath() + "/stat");
        // Entries that are not process numbers convert to 0 and are skipped, as is a process that
        // ends between the listing and this open.
        if (!entry.fileName().toInt() || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so the fields after it count from its end.
        const QByteArray line = stat.readAll();
        // The last parenthesis counts, since the name may hold one too. For "812 (Console) S 640",
        // `close` is 12, the name is the 7 characters from 5, and `rest` starts with "S" and
        // "640".
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        const QByteArray name = line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1);
        // Only direct children count. A process in state Z has ended and merely waits to be
        // collected by its parent.
        count += name == "Console" && rest.size() > 1 && rest[0] != "Z" && rest[1].toLongLong() == ::getpid();
    }
    return count;
}

// Returns once loading has ended either way, so callers check for themselves which state was
// reached. It returns void because ASSERT_TRUE needs that, and a failed assertion leaves only this
// function, not the calling test.
void open_document(CPDFDocument& document, const QString& path)
{
    document.Open(path);
    ASSERT_TRUE(test::process_until(
        [&] { return document.state() == CPDFDocument::StateOpen || document.state() == CPDFDocument::StateFailed; }));
}

class PdfBrowser : public testing::Test {
protected:
    // As a base class member it is destroyed after the documents and widgets of a derived fixture,
    // so their files exist as long as they do.
    QTemporaryDir folder_;
};

TEST_F(PdfBrowser, DocumentReportsItsStatesAndPageSizes)
{
    const QString three = write_document(folder_.filePath("three.pdf"), 3, {300, 400});
    CPDFDocument document;
    std::vector<int> states;
    // Connected before the first load, or state 1 could be missed.
    QObject::connect(&document, &CPDFDocument::StateChanged, [&](int state) { states.push_back(state); });
    open_document(document, three);
    EXPECT_THAT(states, ElementsAre(1, 2));
    EXPECT_THAT(document.pageSizes(), ElementsAre(QSizeF(300, 400), QSizeF(300, 400), QSizeF(300, 400)));
    EXPECT_EQ(GetPdfPageCount(three), 3);

    states.clear();
    open_document(document, folder_.filePath("missing.pdf"));
    // Opening a second path on a document that is already open passes through 3 before loading
    // starts with 1, and the missing file ends it in 4. The three pages of the earlier document
    // must not survive the failure.
    EXPECT_THAT(states, ElementsAre(3, 1, 4));
    EXPECT_EQ(document.pageCount(), 0);
    EXPECT_EQ(GetPdfPageCount(folder_.filePath("missing.pdf")), 0);
}

/// A strip in a viewport 600 pixels wide, on a document of ten letter pages.
class Strip : public PdfBrowser {
protected:
    Strip()
    {
        // The fit of 595 pixels expected by the tests below rests on this width.
        viewport_.resize(600, 900);
        path_ = write_document(folder_.filePath("ten.pdf"), 10);
        open_document(document_, path_);
        strip_.setDocumentPath(path_);
        strip_.setDocument(&document_);
    }

    // Pages count from 0. The click lands in the middle of the page, well away from the gaps
    // between pages.
    void click(int page, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const int y = int(strip_.pageTop(page) + strip_.pageSize(page).height() / 2);
        QTest::mouseClick(&strip_, Qt::LeftButton, modifiers, QPoint(strip_.width() / 2, y));
    }

    QWidget viewport_;
    QString path_;
    CPDFDocument document_;
    // Declared last on purpose: the viewport must exist when the strip takes it as parent, and the
    // strip must be destroyed first, or the viewport would try to delete a member of this fixture.
    SequentialPageWidget strip_{&viewport_};
};

TEST_F(Strip, ADocumentDroppedFromAFileManagerIsTakenAsACopyOrALinkNeverMoved)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(path_)});
    QSignalSpy dropped(&strip_, &SequentialPageWidget::documentDropped);
    struct Case {
        Qt::DropActions offered;
        Qt::DropAction taken; // IgnoreAction: refused
    };
    // Copy is preferred, then link; a source that offers only a move is refused, since accepting
    // it could let the source remove the user's file.
    const Case cases[] = {
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction},
        {Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
        {Qt::MoveAction, Qt::IgnoreAction},
    };
    for (const Case& c : cases) {
        // Shift asks the source for a move.
        QDragEnterEvent enter(QPoint(10, 10), c.offered, &files, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&strip_, &enter);
        // Checks the premise: if the event did not propose a move, the cases would pass without
        // showing that the strip overrides it.
        ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
        QDropEvent drop(QPointF(10, 10), c.offered, &files, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&strip_, &drop);
        // A refused event can still carry an action, so acceptance is looked at first and a
        // refusal is mapped to IgnoreAction.
        EXPECT_EQ(drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction, c.taken) << c.offered;
        EXPECT_EQ(enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction, c.taken) << c.offered;
    }
    EXPECT_EQ(dropped.count(), 2) << "a refused drop opens nothing";
}

TEST_F(Strip, FitsTheFirstPageToTheViewportWidth)
{
    ASSERT_EQ(strip_.screenFactor(), 96.0 / 72);
    // Zoom 1 means 96/72 pixels a point, so a 612-point page shown 595 pixels wide has a zoom of
    // about 0.729. Its height follows as 792 * 595 / 612 = 770.
    EXPECT_NEAR(strip_.zoom(), 595.0 / 612 / (96.0 / 72), 1e-9);
    EXPECT_EQ(strip_.pageSize(0), QSizeF(595, 770));
    EXPECT_EQ(strip_.pageTop(2), 3 + 2 * (770 + 3));
    // With 3 pixels above each page, page 1 starts at 776. That very position still counts as page
    // 0, and 777 is the first to give page 1.
    EXPECT_EQ(strip_.pageAt(3 + 770 + 3), 0);
    EXPECT_EQ(strip_.pageAt(3 + 770 + 4), 1);
    // A position below the last page gives the page count, one past the last index, not -1.
    EXPECT_EQ(strip_.pageAt(1e6), 10);
    EXPECT_EQ(strip_.minimumSize(), QSize(595, 3 + 10 * 773));
}

TEST_F(Strip, ClicksSelectAndDragsCarryThePagesInOrder)
{
    // The selection keeps the order of picking: Shift from 4 to 1 gives 4 first, then 1, 2, 3.
    // Control toggles a page, and Alt with Shift leaves the selection alone.
    const struct {
        std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;
        std::vector<int> selection;
    } cases[] = {
        {{{4, Qt::NoModifier}, {1, Qt::ShiftModifier}}, {4, 1, 2, 3}},
        {{{4, Qt::NoModifier}, {6, Qt::ControlModifier}, {4, Qt::ControlModifier}}, {6}},
        // With nothing selected, Shift-click is a plain click.
        {{{5, Qt::ShiftModifier}}, {5}},
        {{{2, Qt::NoModifier}, {2, Qt::ShiftModifier}}, {2}},
        {{{2, Qt::NoModifier}, {3, Qt::AltModifier | Qt::ShiftModifier}}, {2}},
    };
    // The strip in a taller viewport: below the last page lies bare background.
    strip_.resize(600, strip_.minimumHeight() + 100);
    const int below = strip_.minimumHeight() + 50;
    for (const auto& [clicks, selection] : cases) {
        // A click on bare background clears the selection, so no case inherits pages from the one
        // before.
        QTest::mouseClick(&strip_, Qt::LeftButton, Qt::NoModifier, QPoint(10, below));
        ASSERT_TRUE(strip_.selection().isEmpty());
        for (const auto& [page, modifiers] : clicks)
            click(page, modifiers);
        EXPECT_EQ(std::vector<int>(strip_.selection().begin(), strip_.selection().end()), selection);
    }

    click(4);
    click(1, Qt::ShiftModifier);
    // The caller owns the drag data. The whole selection travels although the drag starts above
    // its pages, and it is sorted: picked as 4, 1, 2, 3, carried as 1;2;3;4.
    const std::unique_ptr<QMimeData> selected(strip_.makeDragData(0));
    EXPECT_EQ(selected->text(), path_ + ";1;2;3;4");
    EXPECT_EQ(DecodePdfPages(selected->data(kPdfDragFormat)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(selected->urls(), QList<QUrl>{QUrl::fromLocalFile(path_)});

    // A click below the last page selects none; a drag there carries nothing.
    QTest::mouseClick(&strip_, Qt::LeftButton, Qt::NoModifier, QPoint(10, below));
    EXPECT_TRUE(strip_.selection().isEmpty());
    EXPECT_EQ(strip_.makeDragData(below), nullptr);
    // With nothing selected, a drag carries just the page under it.
    const std::unique_ptr<QMimeData> one(strip_.makeDragData(strip_.pageTop(7) + 10));
    EXPECT_EQ(one->text(), path_ + ";7");
}

TEST_F(Strip, ImagesOfAnOldZoomAreDroppedAndThePageAskedForAgain)
{
    QSignalSpy requests(&strip_, &SequentialPageWidget::requestPage);
    // Taken before the zoom changes; afterwards the same product would give the new scale and the
    // image would not be out of date.
    const qreal old_scale = strip_.screenFactor() * strip_.zoom();
    strip_.setZoom(0.5);
    // Called by name through the meta-object, so the argument types must match the slot's exactly;
    // a mismatch shows up only at run time.
    QMetaObject::invokeMethod(&strip_, "pageLoaded", Q_ARG(int, 2), Q_ARG(qreal, old_scale),
                              Q_ARG(QImage, QImage(10, 10, QImage::Format_ARGB32)));
    EXPECT_FALSE(strip_.hasImage(2));
    QMetaObject::invokeMethod(&strip_, "pageLoaded", Q_ARG(int, 0), Q_ARG(qreal, strip_.renderScale()),
                              Q_ARG(QImage, QImage(10, 10, QImage::Format_ARGB32)));
    EXPECT_TRUE(strip_.hasImage(0));

    // The strip is a child of the viewport and becomes visible with it, which makes it ask for the
    // pages in view.
    viewport_.show();
    ASSERT_TRUE(test::process_until([&] { return !requests.isEmpty(); }));
    // The requested scale includes the device pixel ratio, so on a screen with ratio 2 the image
    // has twice the pixels each way. The last request is read, as earlier ones may carry another
    // scale.
    EXPECT_EQ(requests.last().at(1).toDouble(), strip_.screenFactor() * 0.5 * strip_.devicePixelRatioF());
}

TEST_F(PdfBrowser, PreviewControlsSetTheZoomAndRefuseAPageBeyondTheLast)
{
    CMultiPagePDFPreview preview;
    preview.resize(400, 600);
    preview.open(QUrl::fromLocalFile(write_document(folder_.filePath("five.pdf"), 5)));
    ASSERT_TRUE(test::process_until([&] { return preview.pageWidget().pageCount() == 5; }));
    preview.show();
    // The first page is page 1, in the status and in the page field.
    ASSERT_TRUE(test::process_until([&] { return preview.status().text().startsWith("Page"); }));
    // How many pages are in view depends on the window's layout, so a single page and a range both
    // match, as long as page 1 comes first.
    EXPECT_THAT(preview.status().text().toStdString(), ::testing::MatchesRegex("Pages? 1( to [2-5])?"));
    EXPECT_GE(preview.pageField().text().toInt(), 1);
    // The percent sign is optional on input, and the field is rewritten with it. Text that is no
    // number, further down, leaves the zoom as it was.
    for (const QString text : {"150%", "150"}) {
        preview.zoomField().setText(text);
        preview.zoomEdited();
        EXPECT_DOUBLE_EQ(preview.pageWidget().zoom(), 1.5) << text.toStdString();
    }
    EXPECT_EQ(preview.zoomField().text(), "150%");
    preview.zoomField().setText("wide");
    preview.zoomEdited();
    EXPECT_DOUBLE_EQ(preview.pageWidget().zoom(), 1.5);
    preview.onZoomIn();
    preview.onZoomIn();
    // Two steps double the zoom, from 1.5 to 3.0.
    EXPECT_DOUBLE_EQ(preview.pageWidget().zoom(), 3.0);

    QScrollBar& scroll = *preview.scrollArea().verticalScrollBar();
    scroll.setValue(0);
    // One past the last page and one before the first: both must leave the view where it is.
    for (const QString beyond : {"6", "0"}) {
        preview.pageField().setText(beyond);
        preview.onPageGo();
        EXPECT_EQ(scroll.value(), 0) << beyond.toStdString();
    }
    preview.pageField().setText("5");
    preview.onPageGo();
    EXPECT_GT(scroll.value(), 0) << "the fifth page is the last";
    // The arguments count from 0 and the texts from 1: first 1 and last 3 read as "Pages 2 to 4",
    // while the middle argument, 2, puts 3 in the page field.
    preview.showingPageRange(1, 2, 3);
    EXPECT_EQ(preview.status().text(), "Pages 2 to 4");
    EXPECT_EQ(preview.pageField().text(), "3");
    preview.showingPageRange(0, 0, 0);
    EXPECT_EQ(preview.status().text(), "Page 1");
}

TEST_F(PdfBrowser, PromptAcceptedUnchangedOpensAllPagesForThisFileOnly)
{
    CPDFMultiPagesPrompt prompt("atlas.pdf", false);
    EXPECT_EQ(prompt.windowTitle(), "Multipage PDF: atlas.pdf");
    EXPECT_TRUE(prompt.IsOpenAllPages());
    EXPECT_FALSE(prompt.IsForAllFiles());
    prompt.show();
    test::screenshot(prompt, "pdf_multi_pages_prompt");
    EXPECT_TRUE(test::visible<QCheckBox>(prompt).isVisible());
    CPDFMultiPagesPrompt hidden("atlas.pdf", true);
    hidden.show();
    // Asks isHidden, which is true for a widget hidden explicitly, and so does not depend on
    // whether the dialog is on screen.
    EXPECT_TRUE(hidden.findChildren<QCheckBox*>().front()->isHidden());
}

TEST_F(PdfBrowser, ADocumentThatNeedsAPasswordSaysSo)
{
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    ASSERT_FALSE(gs.isEmpty()) << "Ghostscript, which locks the test's document, is not installed: scripts/bootstrap "
                                  "installs the tests' tools";
    const QString plain = write_document(folder_.filePath("plain.pdf"), 2);
    const QString locked = folder_.filePath("locked.pdf");
    QProcess lock;
    // The user password is what makes a reader ask before opening; an owner password alone only
    // restricts what may be done with the document.
    lock.start(gs, {"-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=pdfwrite", "-sOwnerPassword=owner",
                    "-sUserPassword=user", "-dEncryptionR=3", "-dKeyLength=128", "-o", locked, plain});
    ASSERT_TRUE(lock.waitForFinished(60000));
    // waitForFinished also returns true for a run that ended with an error, so the exit code is
    // checked apart.
    ASSERT_EQ(lock.exitCode(), 0) << lock.readAllStandardError().toStdString();

    CConsolePDFWindow window;
    // Set up before the open, so that the message box is caught when it appears.
    test::MessageBoxes boxes;
    window.OpenInPDFBrowser(locked);
    const std::vector<std::string> shown = boxes.await();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], ::testing::HasSubstr("locked.pdf"));
    EXPECT_THAT(shown[0], ::testing::HasSubstr("needs a password"));
    EXPECT_EQ(window.preview().pageWidget().pageCount(), 0);

    // A document that opens says nothing.
    window.OpenInPDFBrowser(plain);
    ASSERT_TRUE(test::process_until([&] { return window.preview().pageWidget().pageCount() == 2; }));
    // Checked only after the pages have arrived, when a message about this file would already have
    // been shown.
    EXPECT_TRUE(boxes.take().empty());
}

TEST_F(PdfBrowser, WindowShowsDraggedPagesAndZoomsInSteps)
{
    // Three bytes are no geometry that Qt can restore, so the window has to fall back to 80
    // percent of the available screen. They must be stored before the window is built.
    QSettings().setValue("PDF_Browser_Window/PDF_Window_Geometry", QByteArray("abc"));
    CConsolePDFWindow window;
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_EQ(window.size(), QSize(std::lround(available.width() * 0.8), std::lround(available.height() * 0.8)));

    const QString path = write_document(folder_.filePath("four.pdf"), 4, {300, 200});
    window.OpenInPDFBrowser(path);
    SequentialPageWidget& strip = window.preview().pageWidget();
    ASSERT_TRUE(test::process_until([&] { return strip.pageCount() == 4 && strip.hasImage(0); }));
    // The page is given as text and counted from 1, so "2" is the strip's image 1.
    strip.emitLoadPage(path, "2");
    // Bands come in any order: the page is whole once no row is left transparent.
    ASSERT_TRUE(test::process_until([&] {
        const QImage shown = window.label().pixmap(Qt::ReturnByValue).toImage();
        if (shown.isNull() || !strip.hasImage(1))
            return false;
        for (int row = 0; row < shown.height(); ++row)
            if (qAlpha(shown.pixel(shown.width() / 2, row)) != 255)
                return false;
        return true;
    }));
    EXPECT_EQ(window.shownPage(), 2);
    test::screenshot(window, "pdf_browser");

    for (int step = 0; step < 3; ++step)
        QMetaObject::invokeMethod(&window, "OnZoomIn");
    // Each step multiplies by the square root of two: 1, 1.41, 2, 2.83.
    EXPECT_DOUBLE_EQ(window.zoomFactor(), 2 * std::sqrt(2.0));
    strip.emitLoadPage(path, "1");
    // Showing another page puts the zoom back to 1. No event loop runs in between, so the reset
    // must happen within the call.
    EXPECT_EQ(window.zoomFactor(), 1.0);
    EXPECT_EQ(window.label().pageNumber, 1);

    // Another file replaces the document and leaves the page empty until the strip asks for one.
    window.OpenInPDFBrowser(write_document(folder_.filePath("two.pdf"), 2));
    EXPECT_TRUE(window.label().pixmap(Qt::ReturnByValue).isNull());
    ASSERT_TRUE(test::process_until([&] { return strip.pageCount() == 2; }));
    // Shows that the count can see a server at all; without this, the zero after closing would
    // prove nothing.
    EXPECT_GT(running_page_servers(), 0);
    window.close();
    // At least five bytes means that closing has replaced the three stored above.
    EXPECT_GE(QSettings().value("PDF_Browser_Window/PDF_Window_Geometry").toByteArray().size(), 5);
    // The servers end in their own time, hence the wait. The window object still exists here, so
    // closing it must be enough to stop them.
    EXPECT_TRUE(test::process_until([] { return running_page_servers() == 0; }))
        << "a closed browser keeps " << running_page_servers() << " page servers";
}

} // namespace
} // namespace ov::app
