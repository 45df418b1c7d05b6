// Stand-ins for the main window and the opening thread that record what the canvas asks of them, until the real ones
// take the calls.
#pragma once

#include "import/model/opening_queue.h"
#include "layout/model/undo/undo_commands.h"
#include "layout/ui/guide_item.h"
#include "shell/model/shell_host.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace ov::app::testing {

// Keeps what it is told in public fields and answers questions from fields that a test sets
// beforehand. Regions are kept as plain pointers, so they can be followed only while the region
// lives.
class TestShellHost : public ShellHost {
public:
    // Takes ownership and keeps the commands with the newest last. They are not run here; a test
    // does that through `commands`.
    void PushUndoCommand(std::unique_ptr<CUndoCommand> command) override { commands.push_back(std::move(command)); }
    void ClearUndoHistory() override { commands.clear(); }
    void DoUpdateActions() override { ++actionUpdates; }
    void FitSceneToView() override { ++fits; }
    // The count goes up before the hook runs, so the hook already sees this call counted. An unset
    // hook is skipped, since calling an empty std::function throws.
    void UpdateRulerScales() override
    {
        ++rulerScaleUpdates;
        if (onRulerScales)
            onRulerScales();
    }
    void UpdateRulerRanges() override
    {
        ++rulerRangeUpdates;
        if (onRulerRanges)
            onRulerRanges();
    }
    void SetPagesDockTitle(const QString& text) override { pagesDockTitle = text; }
    void FocusPagesDock() override { ++pagesDockFocus; }
    void SetJobName(const QString& name) override { jobName = name; }
    void EnsureRegionVisible(const Cv10Region& region) override { shownRegion = &region; }
    void ShowGuide(Cv10Guide* guide) override
    {
        // Keeps the position and not the guide, so the value outlasts the guide and does not
        // follow its later moves. Null clears it.
        guidePosition = guide ? std::optional<QPointF>(guide->pos()) : std::nullopt;
    }
    void ShowRegion(const Cv10Region* region) override
    {
        // Null is recorded and passed on like a region, so the hook must be ready for it.
        paletteRegion = region;
        if (onShowRegion)
            onShowRegion(region);
    }
    // Leaves no record: without the hook a test cannot see this call.
    void FollowRegion(const Cv10Region& region) override
    {
        if (onFollowRegion)
            onFollowRegion(region);
    }
    // The message's kind is dropped. The texts share one list with the missing-file reports of
    // OpenFile, in the order of the calls.
    void ShowMessage(RegionMessage, const QString& text) override { messages << text; }
    // Answers at once from `acceptWarnings`; a test that wants a refusal sets it to false before
    // the call.
    bool Warn(const QString& text, int kind) override
    {
        warnings.push_back({text, kind});
        return acceptWarnings;
    }
    // Gives no margins until a test sets `fitMargins`.
    std::optional<FitMargins> AskFitMargins() override { return fitMargins; }
    bool AskQuestion(const QString& title, const QString& text) override
    {
        questions.push_back({title, text});
        return answerYes;
    }
    /// A missing file is reported as the main window reports it.
    void OpenFile(const QString& path) override
    {
        // Looks at the real file system, so a test must create a file before it can turn up in
        // `opened`.
        if (QFileInfo::exists(path))
            opened << path;
        else
            messages << QStringLiteral("Selected file \"%1\" does not exist.").arg(path);
    }
    void AddRecentFile(const QString& path) override { recentFiles << path; }

    struct Warning {
        QString text;
        // Stays -1 only in a warning that was not filled in by Warn.
        int kind = -1;
    };
    struct Question {
        QString title;
        QString text;
    };

    std::vector<std::unique_ptr<CUndoCommand>> commands;
    int actionUpdates = 0;
    int fits = 0;
    int rulerScaleUpdates = 0;
    int rulerRangeUpdates = 0;
    /// What a window with rulers does on these calls.
    std::function<void()> onRulerScales;
    std::function<void()> onRulerRanges;
    /// What a window with a size and position palette does on these calls.
    std::function<void(const Cv10Region*)> onShowRegion;
    std::function<void(const Cv10Region&)> onFollowRegion;
    QString pagesDockTitle;
    int pagesDockFocus = 0;
    QString jobName;
    const Cv10Region* shownRegion = nullptr;
    std::optional<QPointF> guidePosition;
    const Cv10Region* paletteRegion = nullptr;
    std::vector<Warning> warnings;
    bool acceptWarnings = true;
    std::vector<Question> questions;
    bool answerYes = true;
    std::optional<FitMargins> fitMargins;
    QStringList opened;
    QStringList messages;
    QStringList recentFiles;
};

// Stores the requests and carries none of them out, so a test inspects them, or does the work
// itself, after the call. Prompts are answered from a script.
class TestOpeningQueue : public OpeningQueue {
public:
    bool QueueOpen(SOpenFileRequest request) override
    {
        queued.push_back(std::move(request));
        return true;
    }
    bool QueuePastePosition(QSizeF size_in, int first_page) override
    {
        pasteRequests.push_back({size_in, first_page});
        return true;
    }
    bool QueueBorder(SBorderRequest request) override
    {
        borders.push_back(std::move(request));
        return true;
    }
    bool QueueBackground(ThreadData_AddBackground request) override
    {
        backgrounds.push_back(std::move(request));
        return true;
    }
    bool QueueDeployTemplates(SDeployTemplatesRequest request) override
    {
        deployRequests.push_back(std::move(request));
        return true;
    }
    bool QueueSubmitJob(SSubmitJobRequest job) override
    {
        jobs.push_back(std::move(job));
        // The job is recorded even when the answer is false, so a test can check what was offered
        // to a queue that refused it.
        return takesJobs;
    }
    // Only builds the request; nothing enters `queued` until QueueOpen gets it. Page 3 of "a.pdf"
    // gives the command "pdfraster", "a.pdf;3", and a preview adds "-p" as a third part.
    SOpenFileRequest PdfPageRequest(const QString& path, int page, bool preview_size) const override
    {
        SOpenFileRequest request;
        request.path = path;
        request.isPdfPage = true;
        request.pageNumber = page;
        request.converterCommand =
            QStringList{QStringLiteral("pdfraster"), QStringLiteral("%1;%2").arg(path).arg(page)};
        if (preview_size)
            request.converterCommand << QStringLiteral("-p");
        return request;
    }
    /// Files not listed in `pageCounts` do not load.
    int PdfPageCount(const QString& path) override { return pageCounts.value(path, 0); }
    /// The next scripted answer; once they run out, the prompt is closed unanswered.
    MultiPageAnswer AskMultiPage(const QString& base_name, bool show_for_all) override
    {
        // Both lists grow before the answer is looked up, so they stay parallel: entry n of each
        // belongs to the same prompt, answered or not.
        prompts << base_name;
        promptsShowedForAll.push_back(show_for_all);
        if (answers.empty())
            return {};
        const MultiPageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<SSubmitJobRequest> jobs;
    std::vector<SBorderRequest> borders;
    std::vector<ThreadData_AddBackground> backgrounds;
    std::vector<SDeployTemplatesRequest> deployRequests;
    // What QueueSubmitJob answers; the other queue calls accept regardless.
    bool takesJobs = true;

    struct PasteRequest {
        QSizeF size;
        int firstPage = 0;
    };

    std::vector<SOpenFileRequest> queued;
    std::vector<PasteRequest> pasteRequests;
    // Keyed by the path exactly as the caller passes it; a path that is spelt differently counts 0
    // pages.
    QHash<QString, int> pageCounts;
    // Used up from the front, one for each prompt, so a test lists them in the order in which the
    // prompts will come.
    std::deque<MultiPageAnswer> answers;
    QStringList prompts;
    std::vector<bool> promptsShowedForAll;
};

} // namespace ov::app::testing
