#include "canvas/ui/print_action.h"

#include "canvas/ui/regions_scene.h"

#include "canvas/ui/annotation.h"
#include "canvas/ui/canvas_page_items.h"
#include "import/model/opening_queue.h"
#include "printing/model/layout_job.h"
#include "printing/model/printer_state.h"
#include "shell/model/layout_stores.h"

#include <QGraphicsView>
#include <QMessageBox>

namespace ov::app {

CanvasPrintAction::CanvasPrintAction(Cv10RegionsScene& scene, OpeningQueue& opening) : scene_(scene), opening_(opening)
{
}

PrintJobSettings CanvasPrintAction::CurrentPrintSettings() const
{
    if (settings_source_)
        return settings_source_();
    PrintJobSettings settings;
    settings.printer = scene_.Context().settings.GetCurrentPrinter();
    const CPrintSetup& setup = scene_.PrintSetup();
    settings.autoCut = setup.AutoCutRollPaper;
    settings.inkedArea = setup.InkedArea;
    settings.paperSource = setup.PaperTray;
    if (const PrinterState* printer = scene_.Printer()) {
        settings.mediaType = printer->CurrentQualityIndex();
        settings.inkSet = printer->CurrentInksetIndex();
        settings.mediaNames = printer->GetQualityNames();
    } else {
        settings.mediaType = setup.QualityChosen;
        settings.inkSet = setup.InksetChosen;
    }
    return settings;
}

LayoutJobSnapshot CanvasPrintAction::JobSnapshot() const
{
    LayoutJobSnapshot snapshot{scene_.PageLayout(), scene_.Context(), {}, {}};
    const SAppPreferences& prefs = scene_.Preferences();
    snapshot.marks = MarksSpaceFor(prefs, scene_.AnnotationHeight(), prefs.SpaceBetweenCutAndImage);
    if (prefs.PrintAnnotation)
        for (const Cv10Region* region : scene_.Regions())
            if (const CAnnotation* label = scene_.Decorator().AnnotationOf(*region)) {
                RegionLabel& taken = snapshot.labels[region];
                taken.svg = label->Svg();
                label->GetSize(taken.width, taken.height);
            }
    return snapshot;
}

std::vector<SSubmitJobRequest> CanvasPrintAction::BuildPrintJobs(const PrintJobSettings& given, bool listen,
                                                                 std::span<const int> pages, bool page_suffix,
                                                                 QString* stop)
{
    if (scene_.Regions().isEmpty())
        return {};
    PrintJobSettings settings = given;
    std::vector<SSubmitJobRequest> jobs =
        LayoutPrintJobs(JobSnapshot(), settings, listen, pages, page_suffix, stop,
                        [this](int page) { return scene_.RenderPagePreview(page).toImage(); });
    last_ = settings;
    return jobs;
}

void CanvasPrintAction::SubmitPrintJob()
{
    if (scene_.Regions().isEmpty())
        return;
    PrintJobSettings settings = CurrentPrintSettings();
    if (prompt_ && !prompt_(settings.printer))
        return;
    const PagesToPrint pages = PrintPages(settings.pageList, scene_.PageLayout().PageCount());
    QString stop;
    std::vector<SSubmitJobRequest> jobs = BuildPrintJobs(settings, false, pages.pages, pages.pageSuffix, &stop);
    QWidget* window = scene_.views().isEmpty() ? nullptr : scene_.views().first()->window();
    for (SSubmitJobRequest& job : jobs) {
        // The dialog names the job as the page's name has it, without the cut-out ending.
        std::string title = job.job.job_name;
        if (scene_.Preferences().EngageCutter && title.ends_with("_Kerfane"))
            title.resize(title.size() - 8);
        job.progressId = progress_.Open(window, QString::fromLocal8Bit(title.c_str()));
        const int id = job.progressId;
        if (!opening_.QueueSubmitJob(std::move(job))) {
            progress_.Failed(id, Cv10RegionsScene::tr("The job could not be queued."));
            progress_.Ended(id);
        }
    }
    if (!stop.isEmpty())
        QMessageBox::critical(window, Cv10RegionsScene::tr("Error"), stop, QMessageBox::Ok);
}

std::optional<SSubmitJobRequest> CanvasPrintAction::SubmitListenJob(int page_index)
{
    if (scene_.Regions().isEmpty() || page_index < 0 || page_index >= scene_.PageLayout().PageCount())
        return std::nullopt;
    const int pages[] = {page_index};
    std::vector<SSubmitJobRequest> jobs = BuildPrintJobs(CurrentPrintSettings(), true, pages, true, nullptr);
    if (jobs.empty())
        return std::nullopt;
    return std::move(jobs.front());
}

std::optional<SSubmitJobRequest> CanvasPrintAction::TimerListenJob()
{
    if (scene_.PageLayout().Pages().front().taken)
        return std::nullopt;
    std::optional<SSubmitJobRequest> job = SubmitListenJob(0);
    // Taken, so that a threshold met later does not print it again.
    if (job)
        scene_.PageItems().SetTaken(0, true);
    return job;
}

std::vector<int> CanvasPrintAction::TakeCompletedPages()
{
    std::vector<int> ready =
        ov::app::TakeCompletedPages(scene_.PageLayout(), scene_.Context().layout_stores->hot_folder.Settings());
    for (const int page : ready)
        scene_.PageItems().SetTaken(page, true);
    return ready;
}

std::vector<SSubmitJobRequest> CanvasPrintAction::CompletedPageJobs()
{
    std::vector<SSubmitJobRequest> jobs;
    for (const int page : TakeCompletedPages())
        if (std::optional<SSubmitJobRequest> job = SubmitListenJob(page))
            jobs.push_back(std::move(*job));
    return jobs;
}

} // namespace ov::app
