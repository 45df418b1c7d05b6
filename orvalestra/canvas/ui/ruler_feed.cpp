/*
 * Turns the view's zoom, scroll and page layout into the geometry and scale of the two rulers. The
 * full update sets everything, while the range update takes the stored geometry back from each
 * ruler and replaces the page starts, so it relies on an earlier full update for lengths, margins
 * and page counts.
 */
#include "canvas/ui/ruler_feed.h"

#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "canvas/ui/ruler.h"

namespace ov::app {
namespace {

std::vector<double> starts(const Cv10RegionsView& view, bool vertical)
{
    std::vector<double> edges;
    if (vertical)
        view.UpdateVerticalRulerPages(edges);
    else
        view.UpdateHorizontalRulerPages(edges);
    // A ruler gets at least one start, at 0, even when the view reports no pages.
    if (edges.empty())
        edges.push_back(0);
    return edges;
}

} // namespace

void UpdateRulerScales(const Cv10RegionsView& view, bool centimetres, CRuler& horizontal, CRuler& vertical)
{
    const auto* scene = qobject_cast<const Cv10RegionsScene*>(view.scene());
    if (!scene)
        return;
    const double zoom = view.ZoomFactor();
    const PageGeometry& size = scene->PageLayout().PageSize().page;
    double left = Mils(size.left);
    double right = Mils(size.right);
    double top = Mils(size.top);
    double bottom = Mils(size.bottom);
    // The four margins are converted in place; the page lengths below are multiplied by the zoom
    // instead.
    view.SceneToViewScale(left, right, top, bottom);

    RulerGeometry across;
    across.pageStarts = starts(view, false);
    across.pageLength = Mils(size.width) * zoom;
    across.leadingMargin = left;
    across.trailingMargin = right;
    horizontal.SetGeometry(across, scene->PageLayout().Columns());
    RulerGeometry down;
    down.pageStarts = starts(view, true);
    down.pageLength = Mils(size.length) * zoom;
    down.leadingMargin = top;
    down.trailingMargin = bottom;
    vertical.SetGeometry(down, scene->PageLayout().Rows());

    // An inch is 1000 mils: a zoom of 0.1 gives 100 pixels per inch, or about 39.37 per
    // centimetre.
    const double pixels = 1000.0 * zoom / (centimetres ? kCentimetresPerInch : 1.0);
    horizontal.SetScale(pixels);
    vertical.SetScale(pixels);
}

void UpdateRulerRanges(const Cv10RegionsView& view, CRuler& horizontal, CRuler& vertical)
{
    RulerGeometry across = horizontal.Geometry();
    across.pageStarts = starts(view, false);
    horizontal.SetGeometry(across, horizontal.PageCount());
    RulerGeometry down = vertical.Geometry();
    down.pageStarts = starts(view, true);
    vertical.SetGeometry(down, vertical.PageCount());
}

} // namespace ov::app
