/*
 * Carries parameters, cut block and contours from a layout region into the contouring panel and
 * the picture pane, and back again on closing. Button clicks and enabled states pass between panel
 * and pane by the signals that MakeView wires, while parameters reach the session through Start.
 * MakeView has to come before Start, which does nothing without a pane. ReadyToClose holds the
 * window open while a pass is due or running, so WriteBack can pair the panel's parameters with
 * the contours they gave.
 */
#include "contours/ui/contouring_window_mode.h"

#include "contours/core/trace_colours.h"
#include "contours/ui/contouring_controls.h"
#include "layout/model/region/cv10_region.h"

#include <QDialog>

namespace ov::app {

ContouringWindowMode::ContouringWindowMode(QDialog& window, SAppPreferences& preferences)
    : QObject(&window), window_(window), preferences_(preferences),
      controls_(new CContouringControls(preferences, &window))
{
    controls_->setEnabled(false);
}

ContouringWindowMode::~ContouringWindowMode() = default;

CContouringHRRegion* ContouringWindowMode::MakeView(QThreadPool& pool, const HiResDataRecord& picture,
                                                    const QImage& preview)
{
    // The pane is made without a parent, so the caller has to place it in the widget that will own
    // it.
    view_ = new CContouringHRRegion(pool, picture, preview);
    connect(controls_, &CContouringControls::ToolChosen, view_, &CContouringHRRegion::SetTool);
    connect(controls_, &CContouringControls::PenColourChosen, view_, &CContouringHRRegion::SetPenColour);
    connect(controls_, &CContouringControls::RejectClicked, view_, &CContouringHRRegion::SetSelectedContoursRejected);
    connect(controls_, &CContouringControls::RevertClicked, view_, &CContouringHRRegion::RevertRejectedContours);
    connect(controls_, &CContouringControls::SaveClicked, view_, &CContouringHRRegion::SaveAsPSDWithContours);
    connect(view_, &CContouringHRRegion::EnableRejectButton, controls_, &CContouringControls::EnableRejectButton);
    connect(view_, &CContouringHRRegion::EnableRevertButton, controls_, &CContouringControls::EnableRevertButton);
    return view_;
}

void ContouringWindowMode::Open(const Cv10Region& region)
{
    const RegionCutData& cut = region.State().cut;
    controls_->SetParams(cut.contouringData);
    controls_->SetCutBlock(cut.cutOverrides);
    controls_->UpdateFromParams();
    controls_->setEnabled(true);
    opened_ = true;
}

void ContouringWindowMode::Start(const Cv10Region& region, std::shared_ptr<const HiResDataRecord> pixels,
                                 const ViewColours& colours, ContouringSaveSource save)
{
    if (!view_)
        return;
    // An earlier Open is not repeated, because it would overwrite what the user has changed on the
    // panel since.
    if (!opened_)
        Open(region);
    const RegionState& state = region.State();
    // Read before the move below: the initialisers run in order, so `pixels` is already null when
    // the converter is chosen.
    const int channels = pixels->channels;
    ContourPicture picture{.pixels = std::move(pixels),
                           .converter = TraceConverterFor(colours, channels),
                           .natural_width_in = state.placement.naturalWidth,
                           .natural_height_in = state.placement.naturalHeight,
                           .cropped = state.placement.cropped};
    view_->SetSaveSource(std::move(save));
    // The region's contours were made with its own parameters, and are shown with them until a pass has traced
    // what the panel holds.
    view_->StartContouring(std::move(picture), state.cut.contours, state.cut.contouringData);
    ContouringSession* session = view_->Session();
    controls_->ConnectSession(session);
    // Starting from the region's own data means that a field CopyParameters leaves alone compares
    // equal, so only a parameter that differs on the panel starts a new pass.
    SContouringParams chosen = state.cut.contouringData;
    chosen.CopyParameters(controls_->Params());
    if (session && !(chosen == state.cut.contouringData))
        session->RestartContouring(controls_->Params());
    controls_->UpdateFromParams();
}

void ContouringWindowMode::GatheringFailed(const QString& why)
{
    controls_->ShowNoPixels(why);
}

bool ContouringWindowMode::ReadyToClose()
{
    ContouringSession* session = view_ ? view_->Session() : nullptr;
    if (!session || !session->Busy())
        return true;
    // A further request to close during the wait must not connect the signal a second time.
    if (closing_)
        return false;
    // Parameters without the contours they give would reach the region: the pass they wait for runs first.
    closing_ = true;
    controls_->setEnabled(false);
    // Connected before the pass is asked to run, so its end cannot be missed. Queued, so the
    // window closes from the event loop and not inside the session's own signal.
    connect(session, &ContouringSession::StopBars, &window_, &QDialog::close, Qt::QueuedConnection);
    session->RunPendingNow();
    return false;
}

void ContouringWindowMode::WriteBack(Cv10Region& region)
{
    ContouringSession* session = view_ ? view_->Session() : nullptr;
    // A panel that was never opened holds no values of this region, so nothing may be written from
    // it.
    if (!opened_ || written_)
        return;
    written_ = true;
    // Without pixels nothing was traced: the contours stay those that the region has.
    const CContourSet contours = session ? session->Kept() : region.State().cut.contours;
    // The contours are passed as a copy, so the region is not handed a reference into the state it
    // is about to replace.
    region.SetContour(controls_->CollectResult(), contours, controls_->CutBlock());
}

} // namespace ov::app
