// The main window's rebuilds of a saved job into the layout: the one File > Rebuild picks in its dialog, and the one
// that "--rebuild" names on the command line, started once the panel shows the printer's settings, which the job's
// then replace.
#pragma once

#include "printing/ui/scene_rebuild_target.h"

#include <QString>

#include <memory>

namespace ov::app {

class CJobRebuild;
class Cv10RegionsScene;
class Cv10RegionsView;
class ShellHost;
struct ProgramContext;

class WindowRebuild {
public:
    /// Rebuilds into `scene`, which `view` shows and whose view and rulers `shell` fits; `window` is what the window
    /// adds to the layout, its `messageParent` what the dialog and the failures stand over.
    WindowRebuild(ProgramContext& context, Cv10RegionsScene& scene, Cv10RegionsView& view, ShellHost& shell,
                  SceneRebuildTarget::Window window);
    /// A rebuild of the command line's job that still runs stops.
    ~WindowRebuild();

    /// The dialog of the current printer's saved jobs, modal; it rebuilds the one picked.
    void RunDialog();
    /// The saved job's description that "--rebuild" named.
    void NameJobOfCommandLine(const QString& description) { jobAtStart_ = description; }
    /// Starts the rebuild of the job that "--rebuild" named, once; nothing without one. When it ends the view shows
    /// the whole page.
    void StartJobOfCommandLine();

private:
    std::unique_ptr<SceneRebuildTarget> MakeTarget() const;

    ProgramContext& context_;
    Cv10RegionsScene& scene_;
    Cv10RegionsView& view_;
    ShellHost& shell_;
    SceneRebuildTarget::Window window_;
    QString jobAtStart_;
    std::unique_ptr<SceneRebuildTarget> startTarget_;
    std::unique_ptr<CJobRebuild> startRebuild_;
};

} // namespace ov::app
