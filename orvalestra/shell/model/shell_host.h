// What the canvas asks of the main window: its undo stack and actions, the view's fit and the rulers, the title and
// focus of the Pages dock, the job name, what to scroll into view, warnings, the fit-to-margins question, questions
// answered Yes or No, the opening of files, and the tools that open on a region. The main window implements it;
// tests implement their own.
#pragma once

#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace ov::app {

class CUndoCommand;
class Cv10Guide;
class Cv10Region;
class RegionTools;
enum class RegionMessage;

/// The margins that a region is fitted to, in inches.
struct FitMargins {
    double horizontal = 0;
    double vertical = 0;
};

class ShellHost {
public:
    virtual ~ShellHost() = default;

    /// Kept only when its states before and after differ.
    virtual void PushUndoCommand(std::unique_ptr<CUndoCommand> command) = 0;
    /// The history refers to the scene's regions: the scene empties it before it goes.
    virtual void ClearUndoHistory() = 0;
    /// Enables the window's actions for the current selection and mode.
    virtual void DoUpdateActions() = 0;

    /// Zooms so that the scene rectangle fits the view.
    virtual void FitSceneToView() = 0;
    /// After a zoom or a change of units or page geometry.
    virtual void UpdateRulerScales() = 0;
    /// After the view scrolled.
    virtual void UpdateRulerRanges() = 0;

    virtual void SetPagesDockTitle(const QString& text) = 0;
    virtual void FocusPagesDock() = 0;
    /// The print-settings panel's job name, which follows the bottom region.
    virtual void SetJobName(const QString& name) = 0;

    virtual void EnsureRegionVisible(const Cv10Region& region) = 0;
    /// Shows the guide in the size and position palette; none forgets it.
    virtual void ShowGuide(Cv10Guide* guide) = 0;
    /// Shows the region's position and size in the properties palette; none clears it.
    virtual void ShowRegion(const Cv10Region* region) = 0;
    /// A region's place, size or turn changed: the size and position palette takes its numbers anew when it shows
    /// that region. Called for every region that a shuffle or a re-layout moves, so it must stay cheap.
    virtual void FollowRegion(const Cv10Region& region) = 0;

    /// A region's message box: what it refused, or a warning.
    virtual void ShowMessage(RegionMessage kind, const QString& text) = 0;
    /// The warning with "Do not show this message again"; `kind` is a WarningKind. True when accepted.
    virtual bool Warn(const QString& text, int kind) = 0;
    /// Asks for the margins of "Fit To Margins", proposing the page's; none when cancelled.
    virtual std::optional<FitMargins> AskFitMargins() = 0;
    /// A question with the buttons Yes and No, Yes the default. True when Yes is chosen.
    virtual bool AskQuestion(const QString& title, const QString& text) = 0;

    /// Queues the file for opening, or reports that it does not exist.
    virtual void OpenFile(const QString& path) = 0;
    virtual void AddRecentFile(const QString& path) = 0;

    /// What the canvas's modeless dialogs stand over; none leaves them windows of their own.
    virtual QWidget* DialogParent() const { return nullptr; }

    /// The text editor and the corrections window that the canvas opens on a region; none where the window offers
    /// neither, and then texts are not edited nor pictures corrected.
    virtual RegionTools* OfferedTools() { return nullptr; }
};

} // namespace ov::app
