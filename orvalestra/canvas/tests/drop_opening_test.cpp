/*
 * Checks what becomes of files dropped on the canvas. ReadDrop turns mime data into a DropData,
 * ViewDropRules or PageDropRules gives the policy for the place it fell on, and OpenDrop applies
 * that policy file by file. Images on the view go to the shell; images on a page and PDF pages go
 * to the opening queue. The queue and shell here are test doubles that record what reaches them,
 * and the tests fill in page counts and prompt answers, so no real PDF is needed.
 */
#include "canvas/model/drop_opening.h"
#include "canvas/records/drag_formats.h"
#include "hosts/test_hosts.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

using testing::TestOpeningQueue;
using testing::TestShellHost;

// The part of an open request that the tests compare. page is -1 for a file that is not a PDF
// page, and firstPage carries the number given to PageDropRules.
struct Queued {
    QString name;
    int page;
    int firstPage;
    bool autoPlace;
    bool operator==(const Queued&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Queued.
// A failure then reads like doc.pdf#2@3.
void PrintTo(const Queued& q, std::ostream* os)
{
    *os << q.name.toStdString() << "#" << q.page << "@" << q.firstPage << (q.autoPlace ? "" : " manual");
}

class DropOpening : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Empty files are enough, since the doubles only record. They must exist because the view
        // reports a missing file instead of opening it. PDFs are left out: their page counts come
        // from queue_.pageCounts.
        for (const char* name : {"a.jpg", "c.tif", "x;y.png"}) {
            QFile file(dir_.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QStringList Paths(const QStringList& names) const
    {
        QStringList paths;
        for (const QString& name : names)
            paths << Path(name);
        return paths;
    }
    std::vector<Queued> QueuedFiles() const
    {
        std::vector<Queued> out;
        // Paths are cut to file names, since the temporary directory differs from run to run.
        for (const SOpenFileRequest& r : queue_.queued)
            out.push_back({QFileInfo(r.path).fileName(), r.isPdfPage ? r.pageNumber : -1, r.firstPage, r.autoPlace});
        return out;
    }
    QStringList Names(const QStringList& paths) const
    {
        QStringList names;
        for (const QString& path : paths)
            names << QFileInfo(path).fileName();
        return names;
    }
    std::vector<Queued> Pages(const QString& name, int count, int first_page) const
    {
        std::vector<Queued> pages;
        for (int page = 0; page < count; ++page)
            pages.push_back({name, page, first_page, true});
        return pages;
    }

    QTemporaryDir dir_;
    TestOpeningQueue queue_;
    TestShellHost shell_;
};

// Scripted replies to the multi-page prompt. A queue without answers stands for a prompt closed
// without a choice.
constexpr MultiPageAnswer kSkip{.confirmed = true, .openAllPages = false};
constexpr MultiPageAnswer kAll{.confirmed = true, .openAllPages = true};
constexpr MultiPageAnswer kAllForAll{.confirmed = true, .openAllPages = true, .forAll = true};
constexpr MultiPageAnswer kSkipForAll{.confirmed = true, .openAllPages = false, .forAll = true};

TEST_F(DropOpening, SkippingAPdfOnTheViewSkipsThatFileAlone)
{
    queue_.pageCounts[Path("b.pdf")] = 12;
    queue_.answers = {kSkip};
    const DropData drop{.kind = DropKind::FilmStrip, .paths = Paths({"a.jpg", "b.pdf", "c.tif"})};
    OpenDrop(drop, ViewDropRules(drop.kind), queue_, shell_);
    EXPECT_EQ(Names(shell_.opened), QStringList({"a.jpg", "c.tif"}));
    // In a film strip drop the skipped PDF still becomes a recent file. The view's prompt does not
    // offer an answer for all, as the last check shows.
    EXPECT_EQ(Names(shell_.recentFiles), QStringList({"a.jpg", "b.pdf", "c.tif"}));
    EXPECT_TRUE(queue_.queued.empty());
    EXPECT_EQ(queue_.prompts, QStringList({"b"}));
    EXPECT_EQ(queue_.promptsShowedForAll, std::vector<bool>{false});
}

TEST_F(DropOpening, SkippingAPdfOnAPageSkipsThatFileAlone)
{
    queue_.pageCounts[Path("b.pdf")] = 12;
    queue_.answers = {kSkip};
    const DropData drop{.kind = DropKind::FilmStrip, .paths = Paths({"a.jpg", "b.pdf", "c.tif"})};
    // On a page even plain images are queued, carrying target page 2, and nothing goes straight to
    // the shell.
    OpenDrop(drop, PageDropRules(drop.kind, 2, false), queue_, shell_);
    EXPECT_EQ(QueuedFiles(), (std::vector<Queued>{{"a.jpg", -1, 2, true}, {"c.tif", -1, 2, true}}));
    EXPECT_TRUE(shell_.opened.isEmpty());
    EXPECT_EQ(Names(shell_.recentFiles), QStringList({"a.jpg", "b.pdf", "c.tif"}));
}

TEST_F(DropOpening, TenPagesOpenUnaskedElevenAsk)
{
    struct Case {
        const char* name;
        int pages;
        std::deque<MultiPageAnswer> answers;
        int prompts;
        int queued;
    };
    // Ten is the last count that opens without asking. Closing the prompt on the view opens all
    // pages, while on a page it opens none. A count of 0 neither asks nor queues.
    const Case cases[] = {
        {"10 pages", 10, {}, 0, 10},
        {"11 pages, all", 11, {kAll}, 1, 11},
        {"11 pages, closed", 11, {}, 1, 11},
        {"11 pages, skipped", 11, {kSkip}, 1, 0},
        {"a PDF that does not load", 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        TestOpeningQueue queue;
        TestShellHost shell;
        queue.pageCounts[Path("m.PDF")] = c.pages;
        queue.answers = c.answers;
        const DropData drop{.kind = DropKind::Files, .paths = {Path("m.PDF")}};
        OpenDrop(drop, ViewDropRules(drop.kind), queue, shell);
        EXPECT_EQ(queue.prompts.size(), c.prompts) << c.name;
        // Fatal on a mismatch, because the loop below indexes the queue up to c.queued.
        ASSERT_EQ(queue.queued.size(), c.queued) << c.name;
        // From a file manager only PDFs that are not skipped become recent files.
        EXPECT_EQ(shell.recentFiles.size(), c.answers.empty() || c.answers.front().openAllPages ? 1 : 0) << c.name;
        for (int page = 0; page < c.queued; ++page) {
            EXPECT_EQ(queue.queued[page].pageNumber, page);
            EXPECT_TRUE(queue.queued[page].isPdfPage);
            // The converter gets the file and the zero-based page joined by a semicolon in one
            // argument.
            EXPECT_EQ(queue.queued[page].converterCommand,
                      QStringList({"pdfraster", QStringLiteral("%1;%2").arg(Path("m.PDF")).arg(page), "-p"}));
        }
    }
}

TEST_F(DropOpening, APageRemembersAnAnswerForAllMultiPagePdfs)
{
    for (const char* name : {"p.pdf", "q.pdf", "r.pdf"})
        queue_.pageCounts[Path(name)] = 12;
    queue_.pageCounts[Path("s.pdf")] = 3;

    queue_.answers = {kAllForAll};
    const DropData drop{.kind = DropKind::Files, .paths = Paths({"p.pdf", "q.pdf"})};
    OpenDrop(drop, PageDropRules(drop.kind, 1, false), queue_, shell_);
    // One answer serves both files: only p asks, and 2 * 12 pages are queued.
    EXPECT_EQ(queue_.prompts, QStringList({"p"}));
    EXPECT_EQ(queue_.promptsShowedForAll, std::vector<bool>{true});
    EXPECT_EQ(queue_.queued.size(), 24u);
    EXPECT_EQ(queue_.queued.front().converterCommand, QStringList({"pdfraster", Path("p.pdf") + ";0", "-p"}));

    // Skipping for all skips the later multi-page PDFs and nothing else.
    TestOpeningQueue skipping;
    skipping.pageCounts = queue_.pageCounts;
    skipping.answers = {kSkipForAll};
    // p asks and is skipped, and q is skipped unasked. s has 3 pages and would never ask, so the
    // remembered answer does not touch it: 1 image and 3 pages remain.
    const DropData mixed{.kind = DropKind::Files, .paths = Paths({"p.pdf", "a.jpg", "q.pdf", "s.pdf"})};
    OpenDrop(mixed, PageDropRules(mixed.kind, 1, true), skipping, shell_);
    EXPECT_EQ(skipping.prompts.size(), 1);
    ASSERT_EQ(skipping.queued.size(), 1u + 3u);
    EXPECT_EQ(QFileInfo(skipping.queued[0].path).fileName(), "a.jpg");
    EXPECT_FALSE(skipping.queued[0].autoPlace); // a template mode places by hand
    EXPECT_EQ(QFileInfo(skipping.queued[1].path).fileName(), "s.pdf");

    // Closed at first, the page's prompt keeps its first answer: skip.
    TestOpeningQueue closing;
    closing.pageCounts = queue_.pageCounts;
    const DropData one{.kind = DropKind::Files, .paths = Paths({"r.pdf"})};
    OpenDrop(one, PageDropRules(one.kind, 0, false), closing, shell_);
    EXPECT_TRUE(closing.queued.empty());
}

TEST_F(DropOpening, PdfPagesFromTheBrowser)
{
    // The drop names its pages, so no page count is set here. Pages 2 and 5 become two requests,
    // and the file enters the recent list once for each.
    const DropData drop{.kind = DropKind::PdfPages, .paths = {Path("doc.pdf")}, .pdfPages = {2, 5}};
    OpenDrop(drop, PageDropRules(drop.kind, 3, false), queue_, shell_);
    EXPECT_EQ(QueuedFiles(), (std::vector<Queued>{{"doc.pdf", 2, 3, true}, {"doc.pdf", 5, 3, true}}));
    EXPECT_EQ(queue_.queued[1].converterCommand, QStringList({"pdfraster", Path("doc.pdf") + ";5", "-p"}));
    EXPECT_EQ(Names(shell_.recentFiles), QStringList({"doc.pdf", "doc.pdf"}));

    TestOpeningQueue none;
    // Without chosen pages the PDF is not opened whole; nothing is queued.
    OpenDrop({.kind = DropKind::PdfPages, .paths = {Path("doc.pdf")}}, ViewDropRules(DropKind::PdfPages), none, shell_);
    EXPECT_TRUE(none.queued.empty());
}

TEST_F(DropOpening, AMissingFileOnTheViewIsTheMainWindowsToReport)
{
    // SetUp did not create gone.jpg. The message carries the full path, not just the file name.
    const DropData drop{.kind = DropKind::Files, .paths = {Path("gone.jpg")}};
    OpenDrop(drop, ViewDropRules(drop.kind), queue_, shell_);
    EXPECT_TRUE(shell_.opened.isEmpty());
    EXPECT_EQ(shell_.messages,
              QStringList({QStringLiteral("Selected file \"%1\" does not exist.").arg(Path("gone.jpg"))}));
}

TEST_F(DropOpening, KindsThatOpenNothing)
{
    for (const DropKind kind : {DropKind::Border, DropKind::Contour, DropKind::Guide, DropKind::None}) {
        // The path names an existing image, so the kind alone keeps both the view and the page
        // from opening it.
        const DropData drop{.kind = kind, .paths = {Path("a.jpg")}};
        OpenDrop(drop, ViewDropRules(kind), queue_, shell_);
        OpenDrop(drop, PageDropRules(kind, 0, false), queue_, shell_);
    }
    EXPECT_TRUE(queue_.queued.empty());
    EXPECT_TRUE(shell_.opened.isEmpty());
    EXPECT_TRUE(shell_.recentFiles.isEmpty());
}

TEST_F(DropOpening, ReadsPathsFromUrlsWholeAndFormatsInOrder)
{
    QMimeData files;
    // The semicolon must survive, so paths come from the URLs and not from split text. The remote
    // URL is dropped, having no local path.
    files.setUrls({QUrl::fromLocalFile(Path("x;y.png")), QUrl::fromLocalFile(Path("a.jpg")),
                   QUrl("https://example.org/remote.jpg")});
    files.setText("ignored;text");
    const DropData read = ReadDrop(files);
    EXPECT_EQ(read.kind, DropKind::Files);
    EXPECT_EQ(read.paths, QStringList({Path("x;y.png"), Path("a.jpg")}));
    EXPECT_TRUE(read.paths.front().startsWith('/'));

    QMimeData strip;
    strip.setUrls({QUrl::fromLocalFile(Path("a.jpg"))});
    // The film strip format outranks the URLs it travels with, which alone would read as Files.
    strip.setData(kFilmStripDragFormat, "a");
    EXPECT_EQ(ReadDrop(strip).kind, DropKind::FilmStrip);

    QMimeData pdf;
    pdf.setUrls({QUrl::fromLocalFile(Path("doc.pdf"))});
    pdf.setData(kPdfDragFormat, EncodePdfPages({0, 7}));
    const DropData pages = ReadDrop(pdf);
    EXPECT_EQ(pages.kind, DropKind::PdfPages);
    EXPECT_EQ(pages.pdfPages, (std::vector<int>{0, 7}));

    QMimeData guide;
    // The presence of the format is enough: its data is empty, and the description travels as
    // plain text.
    guide.setData(kGuideDragFormat, {});
    guide.setText("vertical guide");
    EXPECT_EQ(ReadDrop(guide).kind, DropKind::Guide);
    EXPECT_EQ(ReadDrop(guide).text, "vertical guide");

    QMimeData unknown;
    unknown.setData("application/x-other", "x");
    EXPECT_EQ(ReadDrop(unknown).kind, DropKind::None);
}

TEST(DragFormats, PdfPagesLeaveOutWhatIsNotAPage)
{
    // Bad lines are dropped one by one: -1, x and the empty end do not spoil 3 and 12. Order and
    // duplicates survive the round trip below.
    EXPECT_EQ(DecodePdfPages("3\n-1\nx\n12\n"), (std::vector<int>{3, 12}));
    EXPECT_EQ(DecodePdfPages(EncodePdfPages({0, 4, 4})), (std::vector<int>{0, 4, 4}));
    // The extension is matched without regard to case, but its dot is required.
    EXPECT_TRUE(IsPdfPath("/a/B.Pdf"));
    EXPECT_FALSE(IsPdfPath("/a/bpdf"));
}

} // namespace
} // namespace ov::app
