// The print action and the hot folder's jobs: each page that has something to print becomes one job for the print
// server, written from the page's regions and what the print settings say, with a small picture of the page.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/annotation.h"
#include "colour/model/icc_entity.h"
#include "import/model/opening_queue.h"
#include "layout/ui/page_item.h"
#include "platform/host.h"
#include "printing/model/job_regions.h"
#include "printing/model/printer_contexts.h"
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

} // namespace

PrintJobSettings Cv10RegionsScene::CurrentPrintSettings() const
{
    if (print_settings_)
        return print_settings_();
    PrintJobSettings settings;
    settings.printer = context_.settings.GetCurrentPrinter();
    const CPrintSetup& setup = PrintSetup();
    settings.autoCut = setup.AutoCutRollPaper;
    settings.inkedArea = setup.InkedArea;
    settings.paperSource = setup.PaperTray;
    if (const PrinterState* printer = Printer()) {
        settings.mediaType = printer->CurrentQualityIndex();
        settings.inkSet = printer->CurrentInksetIndex();
        settings.mediaNames = printer->GetQualityNames();
    } else {
        settings.mediaType = setup.QualityChosen;
        settings.inkSet = setup.InksetChosen;
    }
    return settings;
}

PageJob Cv10RegionsScene::WritePageJobOf(int page_index, const std::string& job_name, const PrintJobSettings& settings)
{
    const PageFrame* frame = page_layout_.PageFrameAt(page_index);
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
    c.paperSource = settings.paperSource;
    c.autoCut = settings.autoCut;
    c.inkedArea = settings.inkedArea;
    c.hostName = context_.printers ? Local8Bit(context_.printers->CurrentPrinterHost()) : std::string();
    if (c.hostName.empty())
        c.hostName = Local8Bit(QSysInfo::machineHostName());
    if (printer)
        ApplyPrinter(*printer, c);
    const LayoutPageSize& size = page_layout_.PageSize();
    c.mediaWidth = size.page.width;
    c.mediaHeight = size.page.length;
    c.mediaMargins = {size.printerMargins.left, size.printerMargins.right, size.printerMargins.top,
                      size.printerMargins.bottom};
    c.pageWidth = size.page.width;
    c.pageHeight = size.page.length;
    c.adjustedTopMargin = size.page.top;
    c.adjustedBottomMargin = size.page.bottom;
    c.contentTop = ContentTopOnPage(page_index);
    c.contentBottom = ContentBottomOnPage(page_index);
    ApplyPrintSetup(setup, c);
    ApplyPreferences(prefs, c);
    c.colour.remotePrinter = !is_local_host(c.hostName);
    // The system printer's driver settings go with the job, for the gateway that prints through it.
    if (c.systemDriverPrinter)
        if (const std::unique_ptr<CPrinterContext> driver = GetPrinterContext(context_.settings))
            c.printerContext = *driver;
    if (settings.printerProfile && settings.printerProfile->valid)
        c.colour.printerHasGrayData = settings.printerProfile->hasGrayData;
    if (const CICCEntity* profiles = context_.profiles)
        ApplyProfileCatalogue(*profiles, c);

    std::vector<const Cv10Region*> regions(Regions().begin(), Regions().end());
    const bool labels = prefs.PrintAnnotation;
    const auto drawn = [this, labels](const Cv10Region& region, JobRegionSource& source) {
        FillDrawnContent(region, source);
        // The label under the picture, as the canvas shows it.
        const CAnnotation* label = labels ? decorator_.AnnotationOf(region) : nullptr;
        if (!label)
            return;
        double width = 0;
        double height = 0;
        label->GetSize(width, height);
        if (width <= 0 || height <= 0)
            return;
        source.annotationPdf = region.AnnotationPdf(label->Svg());
        if (!source.annotationPdf.isEmpty())
            source.annotationSize = QSizeF(width / 1000.0, height / 1000.0);
    };
    const std::vector<JobRegionSource> sources = PageRegionSources(regions, *frame, BookMode(), drawn);
    return WritePageJob(sources, c);
}

std::vector<QByteArray> Cv10RegionsScene::JobRegionList(int page_index)
{
    return WritePageJobOf(page_index, Local8Bit(job_settings_.jobName), job_settings_).sideFiles;
}

std::vector<SSubmitJobRequest> Cv10RegionsScene::BuildPrintJobs(const PrintJobSettings& given, bool listen,
                                                                std::span<const int> pages, bool page_suffix,
                                                                QString* stop)
{
    std::vector<SSubmitJobRequest> jobs;
    if (Regions().isEmpty())
        return jobs;
    PrintJobSettings settings = given;

    // A profile with the maker's printer data brings its own media type and ink set.
    QString profile_path;
    std::string profile_name;
    settings.privateProfile = false;
    if (settings.printerProfile && settings.printerProfile->valid) {
        const CProfileInfo& profile = *settings.printerProfile;
        if (profile.hasPrivateData) {
            const int profile_media = static_cast<int>(profile.privateValues[kPrivateSecondIndex]);
            settings.privateProfile = true;
            settings.inkSet = static_cast<int>(profile.privateValues[kPrivateInkSet]);
            settings.mediaType = ChooseMediaType(settings.panelMediaType.value_or(settings.mediaType), profile_media,
                                                 settings.mediaNames, profile.MatchesModelSet());
        }
        profile_path = QString::fromStdString(profile.path);
        if (const std::optional<std::string> file = profile.CopyFileName())
            profile_name = *file;
    }

    const std::string cleaned = CleanJobName(Local8Bit(settings.jobName));
    // Kept as the last print's: its name, the quality and ink set it used, and its pages.
    job_settings_ = settings;
    job_settings_.jobName = QString::fromLocal8Bit(cleaned.c_str());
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
    if (Regions().isEmpty())
        return;
    PrintJobSettings settings = CurrentPrintSettings();
    if (intent_prompt_ && !intent_prompt_(settings.printer))
        return;
    const PagesToPrint pages = PrintPages(settings.pageList, page_layout_.PageCount());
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
    if (Regions().isEmpty() || page_index < 0 || page_index >= page_layout_.PageCount())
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
    for (int page = 0; page < page_layout_.PageCount(); ++page) {
        PageFill fill;
        const Cv10Page* item = PageItem(page);
        fill.taken = item && item->IsHighlighted();
        fill.jobEntries = fill.taken ? 0 : CountJobEntriesOnPage(page);
        for (const Cv10Region* region : page_layout_.RegionsOnPage(page))
            fill.coveredArea += region->CroppedWidth() * region->CroppedHeight();
        fill.pageArea = static_cast<double>(page_layout_.PageSize().page.width) * page_layout_.PageSize().page.length;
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
