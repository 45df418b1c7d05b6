// The print action of the layout's canvas and the hot folder's jobs: the settings a print starts from, the prompt
// before it, one job for each page that has something to print, written in the printing model from a snapshot of
// the layout, each with its progress dialog and queued on the opening thread, and the pages that the hot folder's
// thresholds find ready.
#pragma once

#include "canvas/model/print_pages.h"
#include "canvas/ui/print_progress.h"
#include "import/model/opening_operations.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ov::app {

class Cv10RegionsScene;
class OpeningQueue;
struct LayoutJobSnapshot;

class CanvasPrintAction {
public:
    CanvasPrintAction(Cv10RegionsScene& scene, OpeningQueue& opening);

    /// What the print-settings panel and the printer say when a print starts; without a source, the print setup and
    /// the printer state as they stand and the job name "Jobname".
    void SetPrintSettingsSource(std::function<PrintJobSettings()> source) { settings_source_ = std::move(source); }
    PrintJobSettings CurrentPrintSettings() const;
    /// The settings of the last print, as it used them: its cleaned job name, paper options, copies and pages, the
    /// quality and ink set that its printer profile left, and whether that profile chose them.
    const PrintJobSettings& JobSettings() const { return last_; }
    /// Shown before a print, modally, with the printer's name; false cancels the print. None asks nothing.
    void SetPrintIntentPrompt(std::function<bool(const QString& printer)> prompt) { prompt_ = std::move(prompt); }
    /// The print action: a job for each page that has something to print, each with its progress dialog, queued on
    /// the opening thread in page order.
    void SubmitPrintJob();
    /// The jobs of the print action without dialogs or queueing: `stop` is set when a page's job cannot be written,
    /// and the pages after it are not looked at.
    std::vector<SSubmitJobRequest> BuildPrintJobs(const PrintJobSettings& settings, bool listen,
                                                  std::span<const int> pages, bool page_suffix, QString* stop);
    /// The hot folder's job of one page, without any dialog; none when the page has nothing to print.
    std::optional<SSubmitJobRequest> SubmitListenJob(int page_index);
    /// The job of the hot folder's time threshold: page 0, whatever it holds, once; the page counts as taken.
    std::optional<SSubmitJobRequest> TimerListenJob();
    /// The pages that the hot folder's thresholds find ready, each taken once.
    std::vector<int> TakeCompletedPages();
    /// The listen jobs of the pages that `TakeCompletedPages` gives.
    std::vector<SSubmitJobRequest> CompletedPageJobs();
    /// What a page's job reads of the layout as it stands: the pages, the program's context, the labels drawn and
    /// the room of the marks. The job is written from it in the printing model.
    LayoutJobSnapshot JobSnapshot() const;
    PrintProgressDialogs& PrintProgress() { return progress_; }

private:
    Cv10RegionsScene& scene_;
    OpeningQueue& opening_;
    std::function<PrintJobSettings()> settings_source_;
    PrintJobSettings last_;
    std::function<bool(const QString&)> prompt_;
    PrintProgressDialogs progress_;
};

} // namespace ov::app
