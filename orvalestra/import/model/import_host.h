// What the opening thread asks of the user-interface side: the snapshot of the layout that placement reads, the new
// regions and pages, the progress of converter runs and print jobs, and the window's state. The main window
// implements it; tests implement their own. Every call comes on the user-interface thread.
#pragma once

#include <filesystem>
#include <string>

#include "canvas/model/placement_snapshot.h"
#include "import/core/pdf_raster_request.h"
#include "import/model/opening_queue.h"
#include "import/records/image_description.h"

#include <QPointF>
#include <QString>

namespace ov::app {

class CTemplateData;
class Cv10Region;
struct SSeparationParams;
struct SWhiteUCParams;
struct ThreadData_AddBackground;

class ImportHost {
public:
    virtual ~ImportHost() = default;

    /// The pages, their contents and the placement preferences as they are now.
    virtual PlacementSnapshot TakePlacementSnapshot() = 0;
    /// Makes a region of the description, which may be invalid: then the host says that the file could not be read.
    /// The thread waits for a valid one, whose region the next placement must see, but never for an invalid one.
    virtual void AddRegion(const CImageDescription& image) = 0;
    /// Adds a page after the last one.
    virtual void AddPage() = 0;
    /// Gives `region` the border that was read.
    virtual void AssignBorder(Cv10Region* region, const CImageDescription& border, bool doNotPropagate) = 0;
    /// Where a pasted region goes, in inches.
    virtual void PasteRegionAt(QPointF position_in) = 0;
    /// The region of the request takes the background that was read.
    virtual void RegionAcceptBackground(const ThreadData_AddBackground& request, const CImageDescription& image) = 0;
    /// The templates window takes the picture of its background, named by its `filePath`; an invalid description
    /// says that the file could not be read.
    virtual void AddTemplateWndBackground(const CImageDescription& image) = 0;
    /// Deploys the template at the place and size that `image` says; a template without background first gets the
    /// default one.
    virtual void DeployTemplate(CTemplateData* pageTemplate, const CImageDescription& image, bool resetBackground,
                                bool ensureVisible) = 0;
    /// Hides the reference region of a separation and takes it out of the region list.
    virtual void DetachRegion(Cv10Region* region) = 0;
    /// One plane of a separated picture becomes a region.
    virtual void SpawnSeparation(Cv10Region* reference, const CImageDescription& image, int index, const QString& name,
                                 const QByteArray& planeBytes, const SSeparationParams& params,
                                 const SWhiteUCParams& whiteUC) = 0;
    /// Gives the planes just made their list of siblings, and deletes the reference region later.
    virtual void FinishSeparations(Cv10Region* reference, bool hadPlanes) = 0;

    /// Disables the menus, the view and the panels while the thread works, and enables them again.
    virtual void DisableUI(bool disable) = 0;
    /// Of the converter run under way.
    virtual void ReportProgress(int percent) = 0;
    /// A print job's failure, in the user's words.
    virtual void ReportError(const QString& text) = 0;
    /// The progress of the print job that `job` names, and that it has ended and its progress may go.
    virtual void ReportPrintingProgress(int job, int percent) = 0;
    virtual void ReportPrintingMessage(int job, const QString& text) = 0;
    virtual void PrintJobEnded(int job) = 0;
    /// The server queued job number `job` of `printer` on this computer whole, to be printed to a file in `folder`
    /// when that is not empty.
    virtual void JobQueued(const std::string& printer, int job, const std::filesystem::path& folder)
    {
        (void)printer;
        (void)job;
        (void)folder;
    }
    /// A print job's failure, told where its progress is shown.
    virtual void ReportPrintingError(int job, const QString& text)
    {
        (void)job;
        ReportError(text);
    }
    /// After each picture that the hot folder placed: the jobs of the pages that its thresholds now find ready.
    virtual std::vector<SSubmitJobRequest> CompletedPageJobs() { return {}; }
    /// Every queued print job reached the print server whole.
    virtual void JobsSubmitted() = 0;

    /// Opens a file as the File menu does, or reports that it does not exist.
    virtual void OpenFile(const QString& path) = 0;
    virtual void AddRecentFile(const QString& path) = 0;

    /// What the PDF converter's runs take from the catalogue, the preferences and the printer.
    virtual PdfRasterSettings PdfSettings() const = 0;
    /// The colours of the region that a PDF page placed now gets; none renders it in the catalogue's.
    virtual std::optional<PdfRegionColours> PdfPageColours() const { return std::nullopt; }
    /// 0 when the file cannot be loaded.
    virtual int PdfPageCount(const QString& path) = 0;
    virtual MultiPageAnswer AskMultiPage(const QString& base_name, bool show_for_all) = 0;
};

} // namespace ov::app
