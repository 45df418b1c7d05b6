/*
 * Runs a rebuild as a chain of worker tasks and callbacks. Start plans on the pool, Planned clears
 * the layout and applies the job's settings, and ReadNext and Arrived then take turns, one picture
 * in work at a time, until the items run out and Finish reports the end. The workers get copies of
 * what they need and return values; `plan_`, `next_` and `last_` are used on the object's own
 * thread, so they need no lock. Pictures are placed in stacking order, and a border relies on that
 * to find its region.
 */
#include "printing/model/job_rebuild_run.h"

#include "import/model/opening_thread.h"
#include "layout/model/region/cv10_region.h"

#include <QDebug>
#include <QFile>
#include <QtConcurrent>

namespace ov::app {
namespace {

void log_line(const std::string& line)
{
    qDebug().noquote() << QString::fromStdString(line);
}

// A file that cannot be opened gives empty bytes, which ReadRebuildItem then treats as not being a
// PDF.
QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

RebuildRead ReadRebuildItem(RebuildItem item, const std::filesystem::path& colour_folder,
                            const ConverterList& converters, const PdfRasterSettings& pdf)
{
    RebuildRead read{std::move(item)};
    // A reference into the result, so the resolved profile paths travel back to Place with the
    // item.
    JobRegionRecord& record = read.item.record;
    if (std::optional<QString> failure = ResolveRegionFiles(colour_folder, record)) {
        read.failure = *failure;
        return read;
    }
    const QString path = QString::fromStdString(record.file_name);
    bool is_pdf = record.file_kind == FileKind::Pdf;
    // For a side file the bytes decide, not the kind written in the job.
    if (read.item.sideFile) {
        read.drawing = read_all(path);
        is_pdf = IsPdfContent(read.drawing);
    }
    const PreviewOptions options{.limit = pdf.preview_bitmap_size, .printer_dpi = pdf.printer_dpi};
    std::optional<ConvertedPicture> picture;
    if (is_pdf) {
        // The page the job printed, not the document's first.
        CPDFRasterRequest request(record.file_name, read.item.sideFile ? 0 : record.page_number, pdf);
        picture = ReadPdfPage(request.MakeCommandLine(), options, {}, log_line);
    } else {
        picture = ReadThroughConverters(converters, record.file_name, record.use_alpha, options, {}, log_line);
    }
    if (picture) {
        read.description = DescriptionOfPicture(picture->picture, picture->source_kind, path);
        if (is_pdf)
            read.description.pageNumber = read.item.sideFile ? 0 : record.page_number;
    }
    // Covers both a reader that gave no picture and a picture that made no valid description.
    if (!read.description.valid)
        read.failure = rebuild_messages::CouldNotOpen(path);
    return read;
}

CJobRebuild::CJobRebuild(RebuildTarget& target, QObject* parent) : QObject(parent), target_(target) {}

CJobRebuild::~CJobRebuild()
{
    // A worker that still reads hands its result to nobody.
    if (planning_)
        planning_->waitForFinished();
    if (reading_)
        reading_->waitForFinished();
}

void CJobRebuild::Start(const std::filesystem::path& description, bool transferred)
{
    // A second call during a rebuild is dropped and gets no `Finished` of its own.
    if (running_)
        return;
    running_ = true;
    // Asked for here, so that the worker uses a copy and does not call into the target for it.
    const std::filesystem::path colour_folder = target_.ColourFolder();
    planning_ = std::make_unique<QFutureWatcher<PlannedRebuild>>();
    // Connected before the future is set, so that the end of a very short task is not missed.
    connect(planning_.get(), &QFutureWatcherBase::finished, this, [this] { Planned(planning_->result()); });
    // Both steps run on the host's pool, the regions' own, so that whoever makes the layout owns this work too.
    planning_->setFuture(QtConcurrent::run(&target_.Host().Workers(), [description, transferred, colour_folder] {
        PlannedRebuild planned = PlanRebuild(description, transferred);
        if (auto* plan = std::get_if<RebuildPlan>(&planned))
            ResolvePageProfiles(colour_folder, plan->first);
        return planned;
    }));
}

void CJobRebuild::Planned(PlannedRebuild planned)
{
    if (const auto* message = std::get_if<QString>(&planned)) {
        target_.ShowError(*message);
        Finish();
        return;
    }
    if (!std::holds_alternative<RebuildPlan>(planned)) {
        Finish();
        return;
    }
    // The layout is changed only from here on, so a description that failed leaves the user's
    // regions as they were.
    plan_ = std::move(std::get<RebuildPlan>(planned));
    target_.ApplyPrintSettings(MakePrintSettingsFromRegion(plan_.first));
    target_.DeleteAllPages();
    target_.RestoreFromJob(plan_.header, plan_.inkLimit);
    // A border block with no region placed before it must not reach a region of an earlier
    // rebuild.
    last_.clear();
    // The blocks were all read from the description at once.
    for (std::size_t i = 0; i < plan_.items.size(); ++i)
        emit Progress(static_cast<int>(2 * i + 1) * plan_.progressStep);
    next_ = 0;
    ReadNext();
}

void CJobRebuild::ReadNext()
{
    // Reached also when some blocks failed: the job name is taken once the last block has been
    // dealt with.
    if (next_ >= plan_.items.size()) {
        target_.AcquireJobName();
        Finish();
        return;
    }
    // The job's own resolution replaces the program's for PDF pages; a header without one leaves
    // the setting alone.
    PdfRasterSettings pdf = target_.PdfSettings();
    if (plan_.header.dpi > 0)
        pdf.printer_dpi = static_cast<int>(plan_.header.dpi);
    reading_ = std::make_unique<QFutureWatcher<RebuildRead>>();
    connect(reading_.get(), &QFutureWatcherBase::finished, this, [this] { Arrived(reading_->result()); });
    // The arguments are copied into the task, so the plan stays as it is while the worker changes
    // its own item.
    reading_->setFuture(QtConcurrent::run(&target_.Host().Workers(), ReadRebuildItem, plan_.items[next_],
                                          target_.ColourFolder(), target_.Converters(), pdf));
}

void CJobRebuild::Arrived(RebuildRead read)
{
    if (!read.failure.isEmpty())
        target_.ShowError(read.failure);
    else
        Place(read);
    // A failed block counts as done too. With 3 blocks and a step of 17 the values sent from here
    // are 34, 68 and 102.
    ++next_;
    emit Progress(static_cast<int>(2 * next_) * plan_.progressStep);
    ReadNext();
}

void CJobRebuild::Place(RebuildRead& read)
{
    const JobRegionRecord& record = read.item.record;
    target_.ApplyPrintSettings(MakePrintSettingsFromRegion(record));
    // The job writer puts a region's border just before its picture. Turned round, the border
    // comes right after it, so `last_` is the region it frames. The pointer is cleared afterwards,
    // so a further border finds none.
    if (record.border) {
        if (last_)
            last_->AssignBorder(read.description);
        last_.clear();
        return;
    }
    // The annotation is drawn anew from the settings, not taken from the job.
    if (record.annotation)
        return;

    auto region = std::make_unique<Cv10Region>(target_.Host(), read.description, Cv10Region::RebuiltKind{});
    region->SetCrop(0, 0, 1, 1);
    region->ForgetPendingPlacement();
    // The block names its profiles by paths in the colour folder by now; the catalogue's records of them go before
    // what the files alone say.
    // A drawn picture's side file is its shape, which the region reads itself; the others are drawn as read.
    const bool shape = read.item.sideFile && record.file_kind == FileKind::Svg;
    region->ApplyJobRegion(record, target_.ProfileLookup(),
                           shape ? QString::fromStdString(record.file_name) : QString());
    if (read.item.sideFile && !shape)
        region->SetDrawnPicture(read.drawing);
    region->SetCropMarksDenied(record.deny_crop_marks);
    const QPointF offsets = target_.PageOffsets();
    const RebuiltPlacement placement = PlacementOf(record, plan_.header.dpi, offsets.x(), offsets.y());
    // A size that the job does not give leaves the region's own.
    if (placement.width)
        region->SetImageWidth(*placement.width);
    if (placement.height)
        region->SetImageHeight(*placement.height);
    region->SetPosition(placement.x, placement.y);
    // Held in a QPointer: if the region is deleted before its border arrives, this turns null and
    // the border is left out.
    last_ = target_.AddRebuiltRegion(std::move(region));
}

void CJobRebuild::Finish()
{
    // Cleared before the signal, so a slot that asks IsRunning learns that the rebuild is over.
    running_ = false;
    emit Finished();
}

} // namespace ov::app
