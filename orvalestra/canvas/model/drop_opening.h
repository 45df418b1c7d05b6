// Opening what is dropped on the canvas: files from a file manager or the image browsers and pages from the PDF
// browser, dropped on an empty part of the view or on a page. One opener serves both; where they differ, the
// difference is a field of `DropRules`.
#pragma once

#include "import/model/opening_queue.h"
#include "shell/model/shell_host.h"

#include <QStringList>

#include <optional>
#include <vector>

class QMimeData;

namespace ov::app {

enum class DropKind { None, FilmStrip, Files, PdfPages, Border, Contour, Guide };

/// What a drop carries, read once from its data.
struct DropData {
    DropKind kind = DropKind::None;
    /// Local files, from the URLs; for PDF pages the PDF.
    QStringList paths;
    std::vector<int> pdfPages;
    /// The text of a guide drag.
    QString text;
};

/// The first format that the canvas knows decides: film strip, PDF pages, border, contour, guide, then any URLs.
DropData ReadDrop(const QMimeData& data);

/// Where view and page differ.
struct DropRules {
    /// The page dropped on, which placement starts from; none on the view.
    std::optional<int> page;
    /// On the view a plain file goes to the main window, which reports one that is missing; a page queues it
    /// itself, placed automatically unless the layout is in a template mode.
    bool plainFilesThroughShell = true;
    bool templateMode = false;
    /// Every dropped file goes to the recent files before it is opened; otherwise only PDFs that are opened.
    bool recentBeforeOpening = true;
    /// The prompt shows "(Do this for all multi-page PDFs)" and the drop remembers its answers.
    bool promptForAll = false;
    /// A prompt closed without an answer opens every page; otherwise the drop's earlier answer (at first, skip).
    bool closedPromptOpensAll = true;
};

/// The view's rules for a drop of `kind`.
DropRules ViewDropRules(DropKind kind);
/// A page's rules for a drop of `kind`.
DropRules PageDropRules(DropKind kind, int page_index, bool template_mode);

/// A PDF of more pages asks first.
inline constexpr int kPdfPagesWithoutPrompt = 10;

/// Opens the dropped files and pages in their order. A skipped PDF skips that file alone. Other kinds open nothing.
void OpenDrop(const DropData& drop, const DropRules& rules, OpeningQueue& queue, ShellHost& shell);

/// ".pdf" in any case.
bool IsPdfPath(const QString& path);

} // namespace ov::app
