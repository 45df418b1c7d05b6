/*
 * Answers a page's questions from the scene's parts and carries out its menu actions and drops.
 * Shuffle only measures the regions and emits the result; the arranging is left to whoever is
 * connected. Offers reads those same connections, so a tool is offered exactly while its signal
 * has a receiver.
 */
#include "canvas/ui/canvas_page_actions.h"

#include "canvas/model/drop_opening.h"
#include "canvas/ui/canvas_clipboard.h"
#include "canvas/ui/canvas_tools.h"
#include "canvas/ui/regions_scene.h"

#include <QMetaMethod>

namespace ov::app {

const SAppPreferences& CanvasPageActions::Preferences() const
{
    return scene_.Preferences();
}

int CanvasPageActions::ToolFlags() const
{
    return scene_.Tools().ToolFlags();
}

PageRectContext CanvasPageActions::RectContext() const
{
    return scene_.PageLayout().RectContext();
}

QPointF CanvasPageActions::PlacementOrigin() const
{
    return scene_.PageLayout().PlacementOrigin();
}

CanvasPageActions::Clipboard CanvasPageActions::ClipboardContents() const
{
    return scene_.ClipboardContents();
}

void CanvasPageActions::Paste(int page_index)
{
    scene_.Clipboard().Paste(page_index);
}

void CanvasPageActions::Shuffle(Cv10Page& page)
{
    const SAppPreferences& prefs = Preferences();
    const double gx = Mils(prefs.GutterLeftRight);
    const double gy = Mils(prefs.GutterTopBottom);
    QList<QRectF> footprints;
    for (Cv10Region* region : scene_.Regions()) {
        if (region->State().flags.has(RegionFlag::InTemplateFrame))
            continue;
        // Its present orientation is its own: the shuffle may turn it from there.
        region->ForgetAutoTurn();
        // With a gx of 200, each footprint grows by 100 on its left and right, so two that are
        // packed edge to edge leave 200 between the regions themselves.
        footprints << scene_.Decorator().FootprintRect(*region).adjusted(-gx / 2, -gy / 2, gx / 2, gy / 2);
    }
    const QRectF margins = page.MarginsRect();
    // The extra gutter makes up for the outer halves of the footprints at the edges: in margins
    // 8000 wide with a gx of 200, a region of 8000 becomes 8200 and still fits the room of 8200.
    emit ShuffleRequested(page.PageIndex(), QSizeF(margins.width() + gx, margins.height() + gy), footprints);
}

bool CanvasPageActions::Offers(PageTool tool) const
{
    switch (tool) {
    case PageTool::Shuffle:
        return isSignalConnected(QMetaMethod::fromSignal(&CanvasPageActions::ShuffleRequested));
    case PageTool::AddText:
        return isSignalConnected(QMetaMethod::fromSignal(&CanvasPageActions::TextRequested));
    case PageTool::AddBoundary:
        return isSignalConnected(QMetaMethod::fromSignal(&CanvasPageActions::BoundaryRequested));
    }
    return false;
}

bool CanvasPageActions::OpenDropped(const QMimeData& data, int page_index)
{
    const DropData drop = ReadDrop(data);
    // Other kinds of drop are declined before anything is opened. For the accepted kinds the
    // result is true once the drop is handed on, whatever comes of the opening.
    if (drop.kind != DropKind::Files && drop.kind != DropKind::FilmStrip && drop.kind != DropKind::PdfPages)
        return false;
    OpenDrop(drop, PageDropRules(drop.kind, page_index, Preferences().IsTemplateMode()), scene_.Opening(),
             scene_.Shell());
    return true;
}

} // namespace ov::app
