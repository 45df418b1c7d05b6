/*
 * Opens the background and boundary dialogs, keeps a pointer to the current one of each kind and
 * routes colours picked on the canvas to them. The constructor ties it to the scene: a colour
 * picked over a region ends in PickColour, a page's boundary request in OpenPageBoundary. The
 * pointers background_ and boundary_ name the dialogs that receive colours, while opened_ also
 * keeps earlier boundary dialogs that boundary_ has left, so that the destructor can reach them.
 */
#include "canvas/ui/canvas_backgrounds.h"

#include "canvas/ui/background_dialog.h"
#include "canvas/ui/boundary_area_dialog.h"
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_pointer_host.h"
#include "canvas/ui/regions_scene.h"
#include "shell/model/shell_host.h"

namespace ov::app {
namespace {

constexpr int kSampleWindow = 3;

} // namespace

CanvasBackgrounds::CanvasBackgrounds(Cv10RegionsScene& scene) : scene_(scene)
{
    connect(&scene_.PointerHost(), &CanvasPointerHost::ColourPicked, this, [this](Cv10Region* region, QPointF at) {
        if (region)
            PickColour(*region, at);
    });
    connect(&scene_.PageActions(), &CanvasPageActions::BoundaryRequested, this, &CanvasBackgrounds::OpenPageBoundary);
}

CanvasBackgrounds::~CanvasBackgrounds()
{
    // Walks opened_ and not the two current pointers, because page boundaries can leave several
    // dialogs open at once. The entry of a dialog that has already been deleted is null: both
    // casts fail and the delete does nothing.
    for (const QPointer<QObject>& dialog : std::as_const(opened_)) {
        // Their sampler goes with the scene.
        if (auto* background = qobject_cast<CAddBackgroundDlg*>(dialog.data()))
            background->CancelPicking();
        else if (auto* boundary = qobject_cast<CAddBoundaryAreaDlg*>(dialog.data()))
            boundary->CancelPicking();
        delete dialog.data();
    }
}

CAddBackgroundDlg* CanvasBackgrounds::BackgroundDialog() const
{
    return background_;
}

CAddBoundaryAreaDlg* CanvasBackgrounds::BoundaryDialog() const
{
    return boundary_;
}

void CanvasBackgrounds::ShowBackgroundDialog(Cv10Region& region, int type)
{
    if (background_)
        return;
    background_ =
        new CAddBackgroundDlg(scene_.Context().settings.Preferences, &scene_, &region, scene_.Shell().DialogParent());
    opened_ << background_.data();
    // A closed dialog, deleted later, is open no more.
    connect(background_, &QDialog::finished, this, [this] { background_.clear(); });
    background_->SetGalleryWrapEnabled(true);
    background_->SetBackgroundType(type);
    background_->show();
    background_->activateWindow();
    emit BackgroundDialogOpened(background_);
}

CAddBoundaryAreaDlg& CanvasBackgrounds::NewBoundaryDialog()
{
    boundary_ = new CAddBoundaryAreaDlg(scene_.Context().settings.Preferences, scene_, scene_.Shell().DialogParent());
    // Drops the entries of dialogs deleted since, so the list does not grow with each boundary
    // opened.
    opened_.removeAll(nullptr);
    opened_ << boundary_.data();
    // A page boundary may open while another is still up, so a closing dialog clears boundary_
    // only if it is the one named there: with A open and then B, closing A leaves boundary_ on B.
    connect(boundary_, &QDialog::finished, this, [this, dialog = boundary_.data()] {
        if (boundary_ == dialog)
            boundary_.clear();
    });
    return *boundary_;
}

void CanvasBackgrounds::ShowBoundaryDialog(Cv10Region& region)
{
    if (boundary_)
        return;
    CAddBoundaryAreaDlg& dialog = NewBoundaryDialog();
    dialog.SetDefineBySize(false);
    dialog.SetTarget(&region);
    dialog.SetPosition(region.pos());
    dialog.show();
    emit BoundaryDialogOpened(&dialog);
}

void CanvasBackgrounds::OpenPageBoundary(QPointF scene_point)
{
    CAddBoundaryAreaDlg& dialog = NewBoundaryDialog();
    dialog.SetDefineBySize(true);
    dialog.SetTarget(nullptr);
    dialog.SetPosition(scene_point);
    dialog.show();
    emit BoundaryDialogOpened(&dialog);
}

void CanvasBackgrounds::PickColour(Cv10Region& region, QPointF item_point)
{
    QPoint pixel;
    QPoint border_pixel;
    bool inside = false;
    if (region.MapToImagePixel(item_point, pixel, border_pixel, inside))
        return;
    const CImageDescription& picture = region.State().source.description;
    SColourSample sample;
    // The sample takes its channels and bytes per sample from the picture before SampleColourAt
    // receives it.
    sample.colourModel = picture.channels;
    sample.bytesPerSample = picture.bytesPerSample;
    region.SampleColourAt(sample, pixel, kSampleWindow);
    // With neither dialog open the sample is dropped.
    if (background_)
        background_->SetColor(sample);
    else if (boundary_)
        boundary_->SetColor(sample);
}

void CanvasBackgrounds::CancelPicking()
{
    if (background_)
        background_->CancelPicking();
    if (boundary_)
        boundary_->CancelPicking();
}

} // namespace ov::app
