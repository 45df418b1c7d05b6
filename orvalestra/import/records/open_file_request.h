// A request to open a file or a PDF page as a new region, queued on the opening thread. The thread reads no
// preferences, which the user-interface thread may change meanwhile: the two that reading an image depends on are
// taken into the request when it is made.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace ov::app {

struct SOpenFileRequest {
    /// For a PDF page, the PDF file.
    QString path;
    /// A picture that the caller has already decoded, such as a browser's thumbnail; null when there is none. With
    /// one, the converter reads only the header.
    QImage preview;
    bool autoPlace = true;
    /// The lowest page index on which automatic placement may put the region.
    int firstPage = 0;
    bool isPdfPage = false;
    int pageNumber = 0;
    /// The PDF converter's run for the page: the program, then its arguments, each whole.
    QStringList converterCommand;
    /// The preference `DoUseAlpha`: read the alpha channels of Photoshop documents.
    bool useAlpha = false;
    /// The preference `PreviewBitmapSize`: the longer side of a preview, in pixels.
    int previewBitmapSize = 1536;
    /// Placed by the hot folder: the pages that its thresholds find ready print after it.
    bool fromHotFolder = false;
};

} // namespace ov::app
