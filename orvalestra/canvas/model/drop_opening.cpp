/*
 * Sorts a drop by its data format and turns it into open requests. ReadDrop fills a DropData,
 * ViewDropRules or PageDropRules supplies the differences between the two targets, and OpenDrop
 * takes both. Files then split into plain files and PDFs, and each accepted PDF becomes one queued
 * request per page. The answers given at the multi-page prompt live for a single OpenDrop call, so
 * the next drop starts afresh.
 */
#include "canvas/model/drop_opening.h"

#include "canvas/records/drag_formats.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace ov::app {
namespace {

QStringList LocalPaths(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        // toLocalFile gives an empty string for a URL that is not a local file, so web links drop
        // out here.
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

/// What one drop has answered so far at the multi-page prompt.
struct PromptState {
    bool openAll = false;
    bool forAll = false;
};

/// Whether the pages of a PDF of `count` pages are to be opened.
bool WantsAllPages(const QString& path, int count, const DropRules& rules, PromptState& state, OpeningQueue& queue)
{
    // 10 pages open unasked and 11 ask. A count of 0 passes as well, and the caller's page loop
    // then queues nothing.
    if (count <= kPdfPagesWithoutPrompt)
        return true;
    if (rules.promptForAll && state.forAll)
        return state.openAll;
    const MultiPageAnswer answer = queue.AskMultiPage(QFileInfo(path).baseName(), rules.promptForAll);
    if (answer.confirmed) {
        // openAll is kept even when the answer is for this file alone: the next long PDF asks
        // again, but if that prompt is closed unanswered, the fallback below can reuse the earlier
        // choice.
        state = {answer.openAllPages, rules.promptForAll && answer.forAll};
        return answer.openAllPages;
    }
    return rules.closedPromptOpensAll || state.openAll;
}

/// Every page is read at the preview's size: the print renders the page itself.
void QueuePage(const QString& path, int page, const DropRules& rules, OpeningQueue& queue)
{
    SOpenFileRequest request = queue.PdfPageRequest(path, page, true);
    request.path = path;
    request.isPdfPage = true;
    request.pageNumber = page;
    request.autoPlace = true;
    request.firstPage = rules.page.value_or(0);
    queue.QueueOpen(std::move(request));
}

void OpenPlainFile(const QString& path, const DropRules& rules, OpeningQueue& queue, ShellHost& shell)
{
    if (rules.plainFilesThroughShell) {
        shell.OpenFile(path);
        return;
    }
    SOpenFileRequest request;
    request.path = path;
    request.autoPlace = !rules.templateMode;
    request.firstPage = rules.page.value_or(0);
    queue.QueueOpen(std::move(request));
}

void OpenFiles(const QStringList& paths, const DropRules& rules, OpeningQueue& queue, ShellHost& shell)
{
    // Shared by the whole loop, so that an answer given for all PDFs reaches the later files of
    // the same drop.
    PromptState prompt;
    for (const QString& path : paths) {
        if (rules.recentBeforeOpening)
            shell.AddRecentFile(path);
        if (!IsPdfPath(path)) {
            OpenPlainFile(path, rules, queue, shell);
            continue;
        }
        const int count = queue.PdfPageCount(path);
        if (!WantsAllPages(path, count, rules, prompt, queue))
            continue;
        // Comes after the prompt so that a skipped PDF is not added; with recentBeforeOpening set,
        // the file was already added above, whatever the answer.
        if (!rules.recentBeforeOpening)
            shell.AddRecentFile(path);
        for (int page = 0; page < count; ++page)
            QueuePage(path, page, rules, queue);
    }
}

} // namespace

bool IsPdfPath(const QString& path)
{
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

DropData ReadDrop(const QMimeData& data)
{
    // The program's own drags carry URLs as well, so their formats are asked first.
    if (data.hasFormat(kFilmStripDragFormat))
        return {.kind = DropKind::FilmStrip, .paths = LocalPaths(data)};
    if (data.hasFormat(kPdfDragFormat))
        return {.kind = DropKind::PdfPages,
                .paths = LocalPaths(data),
                .pdfPages = DecodePdfPages(data.data(kPdfDragFormat))};
    if (data.hasFormat(kBorderDragFormat))
        return {.kind = DropKind::Border, .paths = LocalPaths(data)};
    if (data.hasFormat(kContourDragFormat))
        return {.kind = DropKind::Contour, .paths = LocalPaths(data)};
    if (data.hasFormat(kGuideDragFormat))
        return {.kind = DropKind::Guide, .text = data.text()};
    if (data.hasUrls())
        return {.kind = DropKind::Files, .paths = LocalPaths(data)};
    return {};
}

DropRules ViewDropRules(DropKind kind)
{
    DropRules rules;
    // File-manager drops are the exception: their PDFs are added only once accepted, and OpenFiles
    // itself adds no plain file.
    rules.recentBeforeOpening = kind != DropKind::Files;
    return rules;
}

DropRules PageDropRules(DropKind kind, int page_index, bool template_mode)
{
    DropRules rules;
    rules.page = page_index;
    rules.plainFilesThroughShell = false;
    rules.templateMode = template_mode;
    // Only file drops get the for-all prompt, and for them closing it falls back on the earlier
    // answer; for other kinds closing it opens every page.
    rules.promptForAll = kind == DropKind::Files;
    rules.closedPromptOpensAll = kind != DropKind::Files;
    return rules;
}

void OpenDrop(const DropData& drop, const DropRules& rules, OpeningQueue& queue, ShellHost& shell)
{
    switch (drop.kind) {
    case DropKind::FilmStrip:
    case DropKind::Files:
        OpenFiles(drop.paths, rules, queue, shell);
        break;
    case DropKind::PdfPages:
        // front() below needs at least one path. The pages were picked one by one in the drag, so
        // no prompt is shown however many there are.
        if (drop.paths.isEmpty())
            break;
        for (const int page : drop.pdfPages) {
            QueuePage(drop.paths.front(), page, rules, queue);
            shell.AddRecentFile(drop.paths.front());
        }
        break;
    case DropKind::None:
    case DropKind::Border:
    case DropKind::Contour:
    case DropKind::Guide:
        break;
    }
}

} // namespace ov::app
