// What a page of the canvas asks of the layout that holds it: the tools in use, its rectangles, the clipboard, and
// the actions of its menu and of drops on it. Shuffle, a new text and a new boundary are the main window's; they
// reach it as signals and are offered once a window takes them up.
#pragma once

#include "layout/ui/page_item.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace ov::app {

class Cv10RegionsScene;

class CanvasPageActions : public QObject, public PageHost {
    Q_OBJECT

public:
    explicit CanvasPageActions(Cv10RegionsScene& scene) : scene_(scene) {}

    const SAppPreferences& Preferences() const override;
    int ToolFlags() const override;
    PageRectContext RectContext() const override;
    QPointF PlacementOrigin() const override;
    Clipboard ClipboardContents() const override;
    void Paste(int page_index) override;
    /// The room to fill and the footprints of the regions, for the main window's shuffle.
    void Shuffle(Cv10Page& page) override;
    void AddText(QPointF scene_point) override { emit TextRequested(scene_point); }
    void AddBoundary(QPointF scene_point) override { emit BoundaryRequested(scene_point); }
    bool Offers(PageTool tool) const override;
    void SetClickPoint(QPointF point) override { click_point_ = point; }
    bool OpenDropped(const QMimeData& data, int page_index) override;
    PageHatches* Hatches() override { return &hatches_; }

    /// Where the last press on the canvas was, in scene units.
    QPointF ClickPoint() const { return click_point_; }

signals:
    /// A page's Shuffle: the room to fill (the page's margins rectangle and one gutter) and the footprint of every
    /// region not held in a template frame, each with half a gutter around it.
    void ShuffleRequested(int page_index, QSizeF room, QList<QRectF> footprints);
    /// The text tool or a page's menu asks for a new text or boundary at a scene point.
    void TextRequested(QPointF scene_point);
    void BoundaryRequested(QPointF scene_point);

private:
    Cv10RegionsScene& scene_;
    PageHatches hatches_;
    QPointF click_point_;
};

} // namespace ov::app
