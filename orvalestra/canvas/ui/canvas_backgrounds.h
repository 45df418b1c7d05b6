// The background and boundary dialogs of the canvas: a region's background actions and its Add Boundary open them,
// a page's Add Boundary opens one of a size alone, and a colour picked on the canvas goes to the open background
// dialog, else to the open boundary dialog. It stands beside the scene, which keeps it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;

namespace ov::app {

class CAddBackgroundDlg;
class CAddBoundaryAreaDlg;
class Cv10Region;
class Cv10RegionsScene;

class CanvasBackgrounds : public QObject {
    Q_OBJECT

public:
    explicit CanvasBackgrounds(Cv10RegionsScene& scene);
    /// The dialogs still open go with the scene they work on.
    ~CanvasBackgrounds() override;

    /// The dialog of the region, preset to the kind (0 frame, 1 solid, 2 image, 3 gallery wrap), unless a background
    /// dialog is open already: that one stays as it is.
    void ShowBackgroundDialog(Cv10Region& region, int type);
    /// A boundary around the region, unless a boundary dialog is open already.
    void ShowBoundaryDialog(Cv10Region& region);
    /// A boundary of a size alone with its corner at `scene_point`; a new dialog each time.
    void OpenPageBoundary(QPointF scene_point);
    /// Takes the colour under the point (item coordinates) of the region's picture for the open dialog.
    void PickColour(Cv10Region& region, QPointF item_point);
    /// The sampler stopped.
    void CancelPicking();

    CAddBackgroundDlg* BackgroundDialog() const;
    CAddBoundaryAreaDlg* BoundaryDialog() const;

signals:
    /// A dialog opened, for whoever drives it.
    void BackgroundDialogOpened(ov::app::CAddBackgroundDlg* dialog);
    void BoundaryDialogOpened(ov::app::CAddBoundaryAreaDlg* dialog);

private:
    CAddBoundaryAreaDlg& NewBoundaryDialog();

    Cv10RegionsScene& scene_;
    QPointer<CAddBackgroundDlg> background_;
    QPointer<CAddBoundaryAreaDlg> boundary_;
    QList<QPointer<QObject>> opened_;
};

} // namespace ov::app
