// The operations that the opening thread works off, one at a time in the order queued.
#pragma once

#include "corrections/separations/records/separation_params.h"
#include "import/records/image_description.h"
#include "import/records/open_file_request.h"
#include "layout/records/region/background_settings.h"
#include "spool/client/submit.h"

#include <QSizeF>

#include <memory>
#include <variant>

namespace ov::app {

class CTemplateData;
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
    /// The printer profile, read whole when the job is submitted into `job.profile_data`; empty for none.
    QString profilePath;
};

/// A background picture for a region, or for the templates window; the settings travel back unchanged.
struct ThreadData_AddBackground {
    QString path;
    /// Set when the background is the templates window's.
    bool forTemplatesWindow = false;
    Cv10Region* region = nullptr;
    CBackgroundSettings settings;
    int previewBitmapSize = 1536;
};

/// One page template to deploy. Its size and background are copied when the request is made, so that the thread reads
/// nothing of the scene; the template, a copy of the layout's own, only travels back.
struct SDeployTemplate {
    std::shared_ptr<CTemplateData> pageTemplate;
    QString name;
    double widthInches = 0;
    double heightInches = 0;
    CBackgroundSettings background;
    bool hasBackground = false;
};

/// Templates deployed in order; the first is scrolled into view.
struct SDeployTemplatesRequest {
    std::vector<SDeployTemplate> templates;
    int previewBitmapSize = 1536;
};

/// The planes of a separated picture, each to become a region of its own in place of the reference region.
struct SSpawnSeparationsRequest {
    Cv10Region* reference = nullptr;
    /// The reference region's own description.
    CImageDescription image;
    struct Plane {
        int index = 0;
        QString name;
    };
    std::vector<Plane> planes;
    /// By plane index.
    std::vector<QByteArray> planeBytes;
    /// One for each plane, in the order of the planes.
    std::vector<SSeparationParams> params;
    SWhiteUCParams whiteUC;
};

using OpeningOperation = std::variant<SOpenFileRequest, SBorderRequest, SPastePositionRequest, SSubmitJobRequest,
                                      ThreadData_AddBackground, SDeployTemplatesRequest, SSpawnSeparationsRequest>;

} // namespace ov::app
