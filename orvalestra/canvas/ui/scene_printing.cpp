// The print action and the hot folder's jobs: each page that has something to print becomes one job for the print
// server, written from the page's regions and what the print settings say, with a small picture of the page.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/annotation.h"
#include "import/model/opening_queue.h"
#include "layout/model/drawing/svg_pdf.h"
#include "layout/model/region/region_text.h"
#include "layout/ui/page_item.h"
#include "printing/model/job_regions.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "shell/model/shell_host.h"

#include <QDebug>
#include <QGraphicsView>
#include <QMessageBox>
#include <QSysInfo>

#include <cmath>

namespace ov::app {
namespace {

std::string Local8Bit(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

/// The drawn content of a text region, and of a picture rebuilt from a saved job's side file, as the PDF that goes
/// with the job.
void FillDrawnContent(const Cv10Region& region, JobRegionSource& source)
{
    const RegionState& state = region.State();
    if (state.flags.has(RegionFlag::Text)) {
        // A text whose rendering is still under way prints as its settings say.
        const QByteArray svg =
            state.source.textSvg.isEmpty() ? render_text_picture(state.source.textSettings) : state.source.textSvg;
        const int width = static_cast<int>(std::lround(region.CroppedWidth() * 72));
        const int height = static_cast<int>(std::lround(region.CroppedHeight() * 72));
        source.overlayPdf = ConvertSvgToPdfSized(svg, width, height);
    } else if (state.flags.has(RegionFlag::Shape) && !state.source.shapeData.isEmpty()) {
        const QByteArray& data = state.source.shapeData;
        source.overlayPdf = data.startsWith("%PDF") ? data : ConvertSvgToPdf(data);
    }
}

} // namespace

PrintJobSettings Cv10RegionsScene::CurrentPrintSettings() const
{
    if (print_settings_)
        return print_settings_();
    PrintJobSettings settings;
    settings.printer = context_.settings.GetCurrentPrinter();
    if (const PrinterState* printer = Printer()) {
        settings.mediaType = printer->CurrentQualityIndex();
        settings.inkSet = printer->CurrentInksetIndex();
        settings.mediaNames = printer->GetQualityNames();
    } else {
        settings.mediaType = PrintSetup().QualityChosen;
        settings.inkSet = PrintSetup().InksetChosen;
    }
    return settings;
}

PageJob Cv10RegionsScene::WritePageJobOf(int page_index, const std::string& job_name, const PrintJobSettings& settings)
{
    const PageFrame* frame = PageFrameAt(page_index);
    if (!frame)
        return {};
    const SAppPreferences& prefs = Preferences();
    const CPrintSetup& setup = PrintSetup();
    const PrinterState* printer = Printer();

    PrintContext c;
    c.jobName = job_name;
    c.copies = settings.copies;
    c.mediaType = settings.mediaType;
    c.inkSet = settings.inkSet;
    c.paperSource = setup.PaperTray;
    c.autoCut = setup.AutoCutRollPaper;
    c.inkedArea = setup.InkedArea;
    c.hostName = context_.printers ? Local8Bit(context_.printers->CurrentPrinterHost()) : std::string();
    if (c.hostName.empty())
        c.hostName = Local8Bit(QSysInfo::machineHostName());
    if (printer) {
        c.printerType = static_cast<int>(printer->PrinterTypeWord());
        c.dpi = printer->CurrentDpi() > 0 ? printer->CurrentDpi() : PrinterState::kStartDpi;
        c.systemDriverPrinter = printer->IsOSDriverPrinter();
        c.printerBorderless = printer->IsBorderless();
        c.useInkedAreaLength = printer->UseInkedAreaLength(setup.InkedArea);
    }
    const ScenePageSize& size = PageSize();
    c.mediaWidth = size.width;
    c.mediaHeight = size.length;
    c.mediaMargins = {size.printerMargins.left, size.printerMargins.right, size.printerMargins.top,
                      size.printerMargins.bottom};
    c.pageWidth = size.width;
    c.pageHeight = size.length;
    c.adjustedTopMargin = size.margins.top;
    c.adjustedBottomMargin = size.margins.bottom;
    c.contentTop = ContentTopOnPage(page_index);
    c.contentBottom = ContentBottomOnPage(page_index);
    c.sheetPaper = setup.SheetPaper;
    c.borderless = setup.Borderless;
    c.centerMargins = setup.CenterMargins;
    c.saveRollPaper = setup.VOKSaveRollPaper;
    c.mediaName = Local8Bit(setup.MediaName);
    if (setup.DoPrintToFile && !setup.PrintToFolder.isEmpty())
        c.printToFolder = Local8Bit(setup.PrintToFolder);
    c.paperSizeSelected = setup.PaperSizeSelected;
    c.customWidth = setup.CustomSizeWidthSelected;
    c.customHeight = setup.CustomSizeHeightSelected;
    c.extraParameters = setup.ExtraParameters.toStdString();
    c.extraXml = setup.ExtraXML.toStdString();
    c.useGlobalCompensation = setup.DoUseGlobalCompensation != 0;
    c.compensationX = setup.GlobalCompensationX;
    c.compensationY = setup.GlobalCompensationY;
    if (prefs.DoPrintCropMarks)
        c.cropMarks = JobCropMarks{.distance = static_cast<float>(prefs.CropDistance),
                                   .thickness = static_cast<float>(prefs.CropThickness),
                                   .length = static_cast<float>(prefs.CropLength),
                                   .cut = static_cast<float>(prefs.CropCut),
                                   .distance_bottom = static_cast<float>(prefs.CropDistanceBottom),
                                   .distance_left_right = static_cast<float>(prefs.CropDistanceLeftRight)};
    if (prefs.EngageCutter)
        c.cutter = JobCutterSettings{.model = prefs.CutterModel,
                                     .connection = prefs.CutterConnection.toStdString(),
                                     .cutOutShape = prefs.CutOutShape,
                                     .cutOutRadius = prefs.CutOutRadius,
                                     .spaceBetweenCutAndImage = prefs.SpaceBetweenCutAndImage,
                                     .hangerSpacing = prefs.CutHangerSpacing,
                                     .hangerSize = prefs.CutHangerSize,
                                     .imageProtection = prefs.CutImageProtection,
                                     .blindMode = prefs.CutBlindMode,
                                     .boundariesAndContours = prefs.CutBoundariesAndContours,
                                     .noSorting = prefs.CutNoSorting};
    c.colour.systemDriverPrinter = c.systemDriverPrinter;
    c.colour.inkLimit = setup.InkLimit > 0 ? setup.InkLimit : 100;
    if (settings.printerProfile && settings.printerProfile->valid)
        c.colour.printerHasGrayData = settings.printerProfile->hasGrayData;

    std::vector<const Cv10Region*> regions(regions_.begin(), regions_.end());
    const bool labels = prefs.PrintAnnotation;
    const auto drawn = [this, labels](const Cv10Region& region, JobRegionSource& source) {
        FillDrawnContent(region, source);
        // The label under the picture, as the canvas shows it, at its size in points.
        const CAnnotation* label = labels ? decorator_.AnnotationOf(region) : nullptr;
        if (!label || label->Svg().isEmpty())
            return;
        double width = 0;
        double height = 0;
        label->GetSize(width, height);
        if (width <= 0 || height <= 0)
            return;
        source.annotationSize = QSizeF(width / 1000.0, height / 1000.0);
        source.annotationPdf = ConvertSvgToPdfSized(label->Svg(), static_cast<int>(std::lround(width * 72 / 1000.0)),
                                                    static_cast<int>(std::lround(height * 72 / 1000.0)));
    };
    const std::vector<JobRegionSource> sources = PageRegionSources(regions, *frame, BookMode(), drawn);
    return WritePageJob(sources, c);
}

std::vector<QByteArray> Cv10RegionsScene::JobRegionList(int page_index)
{
    return WritePageJobOf(page_index, "Jobname", CurrentPrintSettings()).sideFiles;
}

std::vector<SSubmitJobRequest> Cv10RegionsScene::BuildPrintJobs(const PrintJobSettings& given, bool listen,
                                                                std::span<const int> pages, bool page_suffix,
                                                                QString* stop)
{
    std::vector<SSubmitJobRequest> jobs;
    if (regions_.isEmpty())
        return jobs;
    PrintJobSettings settings = given;

    // A profile with the maker's printer data brings its own media type and ink set.
    QString profile_path;
    std::string profile_name;
    if (settings.printerProfile && settings.printerProfile->valid) {
        const CProfileInfo& profile = *settings.printerProfile;
        if (profile.hasPrivateData) {
            const int profile_media = static_cast<int>(profile.privateValues[kPrivateSecondIndex]);
            settings.inkSet = static_cast<int>(profile.privateValues[kPrivateInkSet]);
            settings.mediaType =
                ChooseMediaType(settings.mediaType, profile_media, settings.mediaNames, profile.MatchesModelSet());
        }
        profile_path = QString::fromStdString(profile.path);
        if (const std::optional<std::string> file = profile.CopyFileName())
            profile_name = *file;
    }

    const std::string cleaned = CleanJobName(Local8Bit(settings.jobName));
    const std::string printer = Local8Bit(settings.printer);
    const std::string host = context_.printers ? context_.printers->CurrentPrinterHost().toStdString() : "localhost";
    for (const int page : pages) {
        if (CountJobEntriesOnPage(page) == 0 || PageHasNoPrintableRegion(page))
            continue;
        const std::string name = PageJobName(cleaned, page, page_suffix);
        const PageJob written = WritePageJobOf(page, name, settings);
        if (written.text.empty() || !written.failure.empty()) {
            if (stop)
                *stop = written.failure.empty() ? QStringLiteral("Error in spooling job. No data from stream.")
                                                : QString::fromStdString(written.failure);
            break;
        }
        SSubmitJobRequest request;
        spool::PrintJobRequest& job = request.job;
        job.job_name = listen || !Preferences().EngageCutter ? name : KerfaneJobName(name);
        job.printer = printer;
        job.printer_host = host.empty() ? "localhost" : host;
        job.description = written.text;
        const QByteArray preview =
            EncodePreview(RenderPagePreview(page).toImage(), [](const char* line) { qDebug().noquote() << line; });
        job.preview.assign(preview.begin(), preview.end());
        for (const QByteArray& side : written.sideFiles)
            job.texts.emplace_back(side.begin(), side.end());
        for (const std::string& image : written.imageFiles)
            job.images.emplace_back(image);
        job.profile_name = profile_name;
        request.profilePath = profile_path;
        request.listenJob = listen;
        jobs.push_back(std::move(request));
    }
    return jobs;
}

void Cv10RegionsScene::SubmitPrintJob()
{
    if (regions_.isEmpty())
        return;
    PrintJobSettings settings = CurrentPrintSettings();
    if (intent_prompt_ && !intent_prompt_(settings.printer))
        return;
    const PagesToPrint pages = PrintPages(settings.pageList, PageCount());
    QString stop;
    std::vector<SSubmitJobRequest> jobs = BuildPrintJobs(settings, false, pages.pages, pages.pageSuffix, &stop);
    QWidget* window = views().isEmpty() ? nullptr : views().first()->window();
    for (SSubmitJobRequest& job : jobs) {
        // The dialog names the job as the page's name has it, without the cut-out ending.
        std::string title = job.job.job_name;
        if (Preferences().EngageCutter && title.ends_with("_Kerfane"))
            title.resize(title.size() - 8);
        job.progressId = print_progress_.Open(window, QString::fromLocal8Bit(title.c_str()));
        const int id = job.progressId;
        if (!opening_.QueueSubmitJob(std::move(job))) {
            print_progress_.Failed(id, tr("The job could not be queued."));
            print_progress_.Ended(id);
        }
    }
    if (!stop.isEmpty())
        QMessageBox::critical(window, tr("Error"), stop, QMessageBox::Ok);
}

std::optional<SSubmitJobRequest> Cv10RegionsScene::SubmitListenJob(int page_index)
{
    if (regions_.isEmpty() || page_index < 0 || page_index >= PageCount())
        return std::nullopt;
    const int pages[] = {page_index};
    std::vector<SSubmitJobRequest> jobs = BuildPrintJobs(CurrentPrintSettings(), true, pages, true, nullptr);
    if (jobs.empty())
        return std::nullopt;
    return std::move(jobs.front());
}

std::optional<SSubmitJobRequest> Cv10RegionsScene::TimerListenJob()
{
    Cv10Page* first = PageItem(0);
    if (first && first->IsHighlighted())
        return std::nullopt;
    std::optional<SSubmitJobRequest> job = SubmitListenJob(0);
    // Taken, so that a threshold met later does not print it again.
    if (job && first)
        first->SetHighlighted(true);
    return job;
}

std::vector<int> Cv10RegionsScene::TakeCompletedPages()
{
    std::vector<PageFill> fills;
    for (int page = 0; page < PageCount(); ++page) {
        PageFill fill;
        const Cv10Page* item = PageItem(page);
        fill.taken = item && item->IsHighlighted();
        fill.jobEntries = fill.taken ? 0 : CountJobEntriesOnPage(page);
        for (const Cv10Region* region : RegionsOnPage(page))
            fill.coveredArea += region->CroppedWidth() * region->CroppedHeight();
        fill.pageArea = static_cast<double>(size_.width) * size_.length;
        fills.push_back(fill);
    }
    std::vector<int> ready = CompletedPages(fills, hot_folder_);
    for (const int page : ready)
        if (Cv10Page* item = PageItem(page))
            item->SetHighlighted(true);
    return ready;
}

std::vector<SSubmitJobRequest> Cv10RegionsScene::CompletedPageJobs()
{
    std::vector<SSubmitJobRequest> jobs;
    for (const int page : TakeCompletedPages())
        if (std::optional<SSubmitJobRequest> job = SubmitListenJob(page))
            jobs.push_back(std::move(*job));
    return jobs;
}

} // namespace ov::app
