// What the canvas hands to the opening thread: files and PDF pages to open and place, and the two questions that a
// drop of a PDF asks first. The opening thread implements it; tests implement their own.
#pragma once

#include "import/model/opening_operations.h"
#include "import/records/open_file_request.h"

#include <QSizeF>
#include <QString>

namespace ov::app {

/// The answer of the multi-page prompt.
struct MultiPageAnswer {
    /// Confirmed; a prompt closed without it leaves the other two at what the caller had.
    bool confirmed = false;
    bool openAllPages = true;
    /// "(Do this for all multi-page PDFs)".
    bool forAll = false;
};

class OpeningQueue {
public:
    virtual ~OpeningQueue() = default;

    /// Queues the request and wakes the thread. False when the queue could not be taken in time; the request is
    /// then dropped.
    virtual bool QueueOpen(SOpenFileRequest request) = 0;
    /// Asks for a free place of `size_in` (inches) on the pages from `first_page` on, adding a page where none has
    /// room; the answer comes back as a position in inches to the scene's `SlotToPasteRegion`.
    virtual bool QueuePastePosition(QSizeF size_in, int first_page) = 0;
    /// Queues a print job for the print server; false, and the job is dropped, when the queue could not be taken in
    /// time.
    virtual bool QueueSubmitJob(SSubmitJobRequest job)
    {
        (void)job;
        return false;
    }
    /// Queues the reading of a border picture, which the thread hands to the region it was dropped on; false, and
    /// it is dropped, when the queue could not be taken in time.
    virtual bool QueueBorder(SBorderRequest request)
    {
        (void)request;
        return false;
    }
    /// Queues the reading of a background picture, which the thread hands back with the request to the region or
    /// the templates window it names; false, and it is dropped, when the queue could not be taken in time.
    virtual bool QueueBackground(ThreadData_AddBackground request)
    {
        (void)request;
        return false;
    }
    /// Queues the planes of a separated picture, which take its place; false, and they are dropped, when the queue
    /// could not be taken in time.
    virtual bool QueueSeparations(SSpawnSeparationsRequest request)
    {
        (void)request;
        return false;
    }
    /// Queues page templates to place on the pages, each delivered back to the host's `DeployTemplate`; false, and
    /// they are dropped, when the queue could not be taken in time.
    virtual bool QueueDeployTemplates(SDeployTemplatesRequest request)
    {
        (void)request;
        return false;
    }
    /// A request for one page of a PDF, with the converter's command line for it; `preview_size` asks for the
    /// preview size of the preferences.
    virtual SOpenFileRequest PdfPageRequest(const QString& path, int page, bool preview_size) const = 0;
    /// 0 when the file cannot be loaded.
    virtual int PdfPageCount(const QString& path) = 0;
    /// Asks, modally, whether all pages of a PDF of more pages than the canvas opens unasked are to be opened.
    /// `show_for_all` shows the box that applies the answer to the rest of the drop.
    virtual MultiPageAnswer AskMultiPage(const QString& base_name, bool show_for_all) = 0;
};

} // namespace ov::app
