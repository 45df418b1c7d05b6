#include "shell/ui/window_rebuild.h"

#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "printing/model/job_rebuild_run.h"
#include "printing/ui/rebuild_dialog.h"
#include "shell/model/shell_host.h"
#include "shell/model/window_rules.h"

#include <QEvent>
#include <QTimer>

#include <functional>

namespace ov::app {

namespace {

/// How long after the start's rebuild the window may still change its size on its own: the first run arranges its
/// windows 1.5 s after the start.
constexpr int kFirstSizeMs = 3000;

/// Calls `follow` after each change of a widget's size, while it lives.
class ResizeFollower : public QObject {
public:
    ResizeFollower(QWidget& widget, std::function<void()> follow) : QObject(&widget), follow_(std::move(follow))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, follow_);
        return false;
    }

private:
    std::function<void()> follow_;
};

} // namespace

WindowRebuild::WindowRebuild(ProgramContext& context, Cv10RegionsScene& scene, Cv10RegionsView& view, ShellHost& shell,
                             SceneRebuildTarget::Window window)
    : context_(context), scene_(scene), view_(view), shell_(shell), window_(std::move(window))
{
}

WindowRebuild::~WindowRebuild() = default;

std::unique_ptr<SceneRebuildTarget> WindowRebuild::MakeTarget() const
{
    return std::make_unique<SceneRebuildTarget>(scene_, context_.profiles, window_);
}

void WindowRebuild::RunDialog()
{
    RunRebuildDialog(context_, *MakeTarget(), window_.messageParent);
}

void WindowRebuild::StartJobOfCommandLine()
{
    if (jobAtStart_.isEmpty() || startRebuild_)
        return;
    startTarget_ = MakeTarget();
    startRebuild_ = std::make_unique<CJobRebuild>(*startTarget_);
    // The job's page may differ from the one the view was fitted to: all of it shows, as on the printed sheet, also
    // while the window still takes its first size.
    QObject::connect(startRebuild_.get(), &CJobRebuild::Finished, startRebuild_.get(), [this] {
        const auto show_whole_page = [&view = view_, &scene = scene_, &shell = shell_] {
            view.resetTransform();
            view.ScaleBy(WholeSceneZoom(QSizeF(view.width(), view.height()), scene.sceneRect().size()));
            shell.UpdateRulerScales();
        };
        show_whole_page();
        auto* keeper = new ResizeFollower(view_, show_whole_page);
        QTimer::singleShot(kFirstSizeMs, keeper, &QObject::deleteLater);
    });
    startRebuild_->Start(jobAtStart_.toStdString(), false);
    jobAtStart_.clear();
}

} // namespace ov::app
