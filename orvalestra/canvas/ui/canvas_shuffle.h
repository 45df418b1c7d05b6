// Packs every free region of the layout anew, page after page, as one undo step "Shuffle": the page menu's Shuffle
// opens the dialog that chooses how. It stands beside the scene and works through what the scene offers.
#pragma once

#include "canvas/model/shuffle_plan.h"

#include <QList>
#include <QObject>
#include <QRectF>

class QWidget;

namespace ov::app {

class Cv10RegionsScene;

class CanvasShuffle : public QObject {
    Q_OBJECT
public:
    /// Takes the scene's shuffle requests; the dialog opens over `dialog_parent`.
    CanvasShuffle(Cv10RegionsScene& scene, QWidget* dialog_parent);

    /// `code` chooses the packer as the dialog numbers them. Nothing for a layout without regions.
    void Shuffle(int code);

signals:
    /// The dialog is open, for whoever drives it.
    void DialogOpened(QWidget* dialog);

private:
    void OnShuffleRequested(int page_index, QSizeF room, QList<QRectF> footprints);

    Cv10RegionsScene& scene_;
    QWidget* dialog_parent_;
};

} // namespace ov::app
