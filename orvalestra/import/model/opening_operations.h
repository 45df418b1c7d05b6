// The operations that the opening thread works off, one at a time in the order queued.
#pragma once

#include "import/records/open_file_request.h"
#include "spool/client/submit.h"

#include <QSizeF>

#include <variant>

namespace ov::app {

class Cv10Region;

/// A border picture for a region.
struct SBorderRequest {
    QString path;
    Cv10Region* region = nullptr;
    bool doNotPropagate = false;
    /// The preference "PreviewBitmapSize".
    int previewBitmapSize = 1536;
};

/// A free place for a pasted region.
struct SPastePositionRequest {
    QSizeF sizeInches;
    int firstPage = 0;
};

/// A print job for the print server of its printer.
struct SSubmitJobRequest {
    spool::PrintJobRequest job;
    /// Names the job's progress to the host; 0 for a job that shows none.
    int progressId = 0;
    /// Printed by the hot folder: its pages stay, whatever happens.
    bool listenJob = false;
};

using OpeningOperation = std::variant<SOpenFileRequest, SBorderRequest, SPastePositionRequest, SSubmitJobRequest>;

} // namespace ov::app
