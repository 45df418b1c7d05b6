// The print action and the hot folder's jobs: each page that has something to print becomes one job for the print
// server, written from the page's regions and what the print settings say, with a small picture of the page.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/annotation.h"
#include "import/model/hot_folder_thresholds.h"
#include "import/model/opening_queue.h"
#include "layout/ui/page_item.h"
#include "printing/model/layout_job.h"
#include "printing/model/printer_state.h"

#include <QGraphicsView>
#include <QMessageBox>

namespace ov::app {

PrintJobSettings Cv10RegionsScene::CurrentPrintSettings() const
{
    // When print_settings_ is set, its answer is used whole and nothing from the setup or the
    // printer is mixed in.
    if (print_settings_)
        return print_settings_();
    PrintJobSettings settings;
    settings.printer = context_.settings.GetCurrentPrinter();
    const CPrintSetup& setup = PrintSetup();
    settings.autoCut = setup.AutoCutRollPaper;
    settings.inkedArea = setup.InkedArea;
    settings.paperSource = setup.PaperTray;
    // With a printer at hand, its current media and ink set count. Without one, the choices stored
    // in the setup are used and mediaNames stays empty.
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

LayoutJobSnapshot Cv10RegionsScene::JobSnapshot() const
{
    LayoutJobSnapshot snapshot{page_layout_, context_, {}, {}};
    const SAppPreferences& prefs = Preferences();
    snapshot.marks = MarksSpaceFor(prefs, AnnotationHeight(), prefs.SpaceBetweenCutAndImage);
    // Labels are looked up only when annotations are printed. A region without one gets no entry
    // in the map, rather than an empty one.
    if (prefs.PrintAnnotation)
        for (const Cv10Region* region : Regions())
            if (const CAnnotation* label = decorator_.AnnotationOf(*region)) {
                RegionLabel& taken = snapshot.labels[region];
                taken.svg = label->Svg();
                label->GetSize(taken.width, taken.height);
            }
    return snapshot;
}

std::vector<SSubmitJobRequest> Cv10RegionsScene::BuildPrintJobs(const PrintJobSettings& given, bool listen,
                                                                std::span<const int> pages, bool page_suffix,
                                                                QString* stop)
{
    if (Regions().isEmpty())
        return {};
    // The settings are copied because the caller's are const; this copy goes to LayoutPrintJobs
    // and is then kept in job_settings_. An empty scene returns before this and leaves
    // job_settings_ as it was.
    PrintJobSettings settings = given;
    std::vector<SSubmitJobRequest> jobs =
        LayoutPrintJobs(JobSnapshot(), settings, listen, pages, page_suffix, stop,
                        [this](int page) { return RenderPagePreview(page).toImage(); });
    job_settings_ = settings;
    return jobs;
}

void Cv10RegionsScene::SubmitPrintJob()
{
    if (Regions().isEmpty())
        return;
    PrintJobSettings settings = CurrentPrintSettings();
    // The prompt can call the whole print off; it is asked before any job is built or any progress
    // shown.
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
        // The id is copied out because the job is moved into the queue on the next line and must
        // not be read after that.
        const int id = job.progressId;
        // A job the queue refuses closes its own progress entry as failed, and the loop goes on
        // with the remaining jobs.
        if (!opening_.QueueSubmitJob(std::move(job))) {
            print_progress_.Failed(id, tr("The job could not be queued."));
            print_progress_.Ended(id);
        }
    }
    // The message box blocks until it is closed, so it comes after the loop: the jobs that were
    // built are queued first.
    if (!stop.isEmpty())
        QMessageBox::critical(window, tr("Error"), stop, QMessageBox::Ok);
}

// Builds the job of a single page and hands it back instead of queueing it. No stop text is asked
// for, so a page that cannot be printed shows up only as an empty result.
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
    // A highlighted page is one whose content has already been taken for a job. The same mark is
    // read and set by TakeCompletedPages, so the timer and the thresholds do not both print the
    // page.
    if (first && first->IsHighlighted())
        return std::nullopt;
    std::optional<SSubmitJobRequest> job = SubmitListenJob(0);
    // Taken, so that a threshold met later does not print it again.
    if (job && first)
        first->SetHighlighted(true);
    return job;
}

// Measures each page against the hot folder's settings and marks those that are ready before
// returning them, so a second call does not report them again.
std::vector<int> Cv10RegionsScene::TakeCompletedPages()
{
    std::vector<PageFill> fills;
    for (int page = 0; page < page_layout_.PageCount(); ++page) {
        PageFill fill;
        const Cv10Page* item = PageItem(page);
        fill.taken = item && item->IsHighlighted();
        // Entries are not counted for a page already taken, as it is marked as such in the same
        // record.
        fill.jobEntries = fill.taken ? 0 : CountJobEntriesOnPage(page_layout_, page);
        for (const Cv10Region* region : page_layout_.RegionsOnPage(page))
            fill.coveredArea += region->CroppedWidth() * region->CroppedHeight();
        fill.pageArea = static_cast<double>(page_layout_.PageSize().page.width) * page_layout_.PageSize().page.length;
        fills.push_back(fill);
    }
    // `fills` has one entry per page in page order, which is why the returned positions can be
    // used as page indexes.
    std::vector<int> ready = CompletedPages(fills, context_.hot_folder->Settings());
    for (const int page : ready)
        if (Cv10Page* item = PageItem(page))
            item->SetHighlighted(true);
    return ready;
}

// Every page here has been marked as taken before its job is built; one that yields no job adds
// nothing to the list.
std::vector<SSubmitJobRequest> Cv10RegionsScene::CompletedPageJobs()
{
    std::vector<SSubmitJobRequest> jobs;
    for (const int page : TakeCompletedPages())
        if (std::optional<SSubmitJobRequest> job = SubmitListenJob(page))
            jobs.push_back(std::move(*job));
    return jobs;
}

} // namespace ov::app
