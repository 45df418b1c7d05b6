// Rebuilding the layout from a saved job without holding up the user: pictures are read by the converters on a
// worker of the host's pool, one at a time in the order they go onto the layout, and each region is added on the
// user-interface thread as its picture arrives.
#pragma once

#include "colour/model/job_colour_record.h"
#include "import/core/pdf_raster_request.h"
#include "printing/model/job_rebuild.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <memory>

namespace ov::app {

class Cv10Region;
class RegionHost;

/// What a rebuild changes and asks of the program around it.
class RebuildTarget {
public:
    virtual ~RebuildTarget() = default;

    /// The host that rebuilt regions are made for.
    virtual RegionHost& Host() = 0;
    virtual void ApplyPrintSettings(const SavedJobColourSettings& settings) = 0;
    /// Deletes every region and every page but the first.
    virtual void DeleteAllPages() = 0;
    /// The print settings of the job's header; `ink_limit` is its block 0's.
    virtual void RestoreFromJob(const JobHeaderRecord& header, int ink_limit) = 0;
    /// Adds the region on top and returns it.
    virtual Cv10Region* AddRebuiltRegion(std::unique_ptr<Cv10Region> region) = 0;
    /// Takes the job name from the rebuilt layout.
    virtual void AcquireJobName() = 0;
    /// The layout's page offsets, in inches.
    virtual QPointF PageOffsets() const = 0;
    virtual ConverterList Converters() const = 0;
    virtual PdfRasterSettings PdfSettings() const = 0;
    /// The data root's "color" folder.
    virtual std::filesystem::path ColourFolder() const = 0;
    /// The catalogue's records of the profiles that a block names; empty where there is no catalogue.
    virtual JobProfileLookup ProfileLookup() const = 0;
    /// A failure the user must see; the rebuild goes on.
    virtual void ShowError(const QString& text) = 0;
};

/// A picture read for one block, or why it could not be.
struct RebuildRead {
    RebuildItem item;
    CImageDescription description;
    /// The side file's bytes, for a drawn block.
    QByteArray drawing;
    QString failure;
};

/// The worker's part: the block's files looked up, its picture read. Never on the user-interface thread.
RebuildRead ReadRebuildItem(RebuildItem item, const std::filesystem::path& colour_folder,
                            const ConverterList& converters, const PdfRasterSettings& pdf);

class CJobRebuild : public QObject {
    Q_OBJECT

public:
    explicit CJobRebuild(RebuildTarget& target, QObject* parent = nullptr);
    ~CJobRebuild() override;

    /// Starts the rebuild; `Finished` follows, also when nothing could be rebuilt.
    void Start(const std::filesystem::path& description, bool transferred);
    bool IsRunning() const { return running_; }

signals:
    /// Percent, which may pass 100 at the end.
    void Progress(int value);
    void Finished();

private:
    void Planned(PlannedRebuild planned);
    void ReadNext();
    void Arrived(RebuildRead read);
    void Place(RebuildRead& read);
    void Finish();

    RebuildTarget& target_;
    RebuildPlan plan_;
    std::size_t next_ = 0;
    QPointer<Cv10Region> last_;
    bool running_ = false;
    std::unique_ptr<QFutureWatcher<PlannedRebuild>> planning_;
    std::unique_ptr<QFutureWatcher<RebuildRead>> reading_;
};

} // namespace ov::app
