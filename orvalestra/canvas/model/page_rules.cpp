/*
 * Answers questions about pages from plain rectangles, counts and flags, keeping no state between
 * calls. Coverage and zoom work on scene rectangles, where an inch is 1000 units, while content
 * limits, selection extents and row counts work in inches, so results of the two kinds need
 * scaling before they meet. Each function that takes a list has its own answer for an empty one,
 * and callers have to tell that answer from a measured one.
 */
#include "canvas/model/page_rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr double kNearlyEqual = 0.005;

// Position and size are rounded separately, so the right edge is the sum of two rounded numbers: x
// 10.4 with width 10.4 ends at 20, not 21.
QRectF Rounded(const QRectF& r)
{
    return {std::round(r.x()), std::round(r.y()), std::round(r.width()), std::round(r.height())};
}

} // namespace

QString PageStatisticsTitle(int pages, int columns, int rows)
{
    QString text = QCoreApplication::translate("Cv10RegionsScene", "Pages: %1 total").arg(pages);
    if (columns > 1 || rows > 1) {
        // English adds "s" above one. A translation gives its ending for each count, "-" where the word takes none.
        const auto ending = [](int count) {
            // The count goes to the translator as the plural number, so a language with several
            // plural forms can give a different ending for each.
            const QString own = QCoreApplication::translate(
                "Cv10RegionsScene", "s", "ending of \"column\" and \"row\" after a count; \"-\" for none", count);
            // An "s" that comes back unchanged follows the English rule: 3 columns and 1 row read
            // "3 columns, 1 row".
            if (own == QLatin1String("s"))
                return count > 1 ? own : QString();
            return own == QLatin1String("-") ? QString() : own;
        };
        text += QCoreApplication::translate("Cv10RegionsScene", " - %1 column%2, %3 row%4")
                    .arg(columns)
                    .arg(ending(columns))
                    .arg(rows)
                    .arg(ending(rows));
    }
    return text;
}

std::vector<int> PagesCovered(const QRectF& region_scene, std::span<const PageCoverTarget> pages)
{
    const QRectF r = Rounded(region_scene).normalized();
    const double t = kPageOverlapMils;
    std::vector<int> covered;
    for (const PageCoverTarget& page : pages) {
        const QRectF p = page.scene.normalized();
        // Rectangles that merely touch do not intersect, and an empty region or page covers
        // nothing.
        if (r.isEmpty() || p.isEmpty() || !r.intersects(p))
            continue;
        // The edges are compared, not the width of the overlap. On a page from 0 to 8500 a region
        // starting at 8480 counts and one at 8481 does not, yet a region 10 wide in the middle of
        // the page still counts. A page without a margin test is taken as having no band; calling
        // the unset function would throw.
        if (p.left() + t <= r.right() && p.top() + t <= r.bottom() && r.left() <= p.right() - t &&
            r.top() <= p.bottom() - t && !(page.inMarginArea && page.inMarginArea(r)))
            covered.push_back(page.index);
    }
    return covered;
}

bool HasNoPrintableRegion(std::span<const JobEntrySource> regions)
{
    // True for an empty list too, so a page without regions has nothing printable.
    return std::all_of(regions.begin(), regions.end(),
                       [](const JobEntrySource& r) { return r.boundary || r.templateBackground; });
}

double ContentBottom(std::span<const QRectF> extents, const MarksSpace& marks,
                     const std::function<QPointF(QPointF)>& to_page)
{
    double bottom = 0.0;
    bool any = false;
    for (const QRectF& extent : extents) {
        const double y = to_page(marks.Grow(extent, 1).bottomRight()).y();
        // The first extent replaces the starting 0, so content that lies wholly above the page
        // keeps its negative bottom.
        bottom = any ? std::max(bottom, y) : y;
        any = true;
    }
    return bottom;
}

double ContentTop(std::span<const QRectF> extents, const MarksSpace& marks,
                  const std::function<QPointF(QPointF)>& to_page)
{
    // This start value is what an empty page returns, so it must be ruled out before any
    // arithmetic with the result.
    double top = std::numeric_limits<double>::max();
    for (const QRectF& extent : extents)
        top = std::min(top, to_page(marks.Grow(extent, 1).topLeft()).y());
    return top;
}

QSize PagePreviewSize(const QSizeF& margins_rect)
{
    const QSizeF fitted = margins_rect.scaled(kPagePreviewSide, kPagePreviewSide, Qt::KeepAspectRatio);
    // Fractions are cut off, which keeps the preview within its square: 8500 by 11000 fits as 98.9
    // by 128 and becomes 98 by 128.
    return {static_cast<int>(fitted.width()), static_cast<int>(fitted.height())};
}

bool RectsNearlyEqual(const QRectF& a, const QRectF& b)
{
    const auto near = [](double x, double y) { return std::abs(std::abs(x) - std::abs(y)) < kNearlyEqual; };
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

std::optional<int> PageNextTo(const QRectF& region, std::span<const QRectF> pages, bool below)
{
    // A match needs a page of the region's own size directly adjoining it: a region at 0, 0 of
    // 8500 by 11000 finds, below, the page at 0, 11000. The result is a position in `pages`, not a
    // page's own index.
    const QRectF moved = region.translated(below ? 0 : region.width(), below ? region.height() : 0);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (RectsNearlyEqual(pages[i], moved))
            return static_cast<int>(i);
    return std::nullopt;
}

QRectF RegionsBoundingRect(std::span<const QRectF> regions, const QSizeF& scene, const QRectF& first_page)
{
    if (regions.empty())
        return QRectF(QPointF(std::min(scene.width(), first_page.x()), std::min(scene.height(), first_page.y())),
                      QPointF(std::max(0.0, first_page.x() + first_page.width() / 2),
                              std::max(0.0, first_page.y() + first_page.height() / 2)));
    // The edges start from the opposite sides of the scene, so left never exceeds the scene's
    // width and right never falls below 0.
    double left = scene.width();
    double top = scene.height();
    double right = 0;
    double bottom = 0;
    for (const QRectF& r : regions) {
        left = std::min(left, r.x());
        top = std::min(top, r.y());
        right = std::max(right, r.x() + r.width());
        bottom = std::max(bottom, r.y() + r.height());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF SelectionExtent(std::span<const QRectF> extents)
{
    if (extents.empty())
        return {0, 0, -1, -1};
    // Starting from the first extent, not from 0, keeps a selection that lies wholly at negative
    // positions exact.
    double left = extents.front().x();
    double top = extents.front().y();
    double right = extents.front().x() + extents.front().width();
    double bottom = extents.front().y() + extents.front().height();
    for (const QRectF& e : extents) {
        left = std::min(left, e.x());
        top = std::min(top, e.y());
        right = std::max(right, e.x() + e.width());
        bottom = std::max(bottom, e.y() + e.height());
    }
    return {left, top, right - left, bottom - top};
}

int RowsForRegions(double extent_bottom_in, double page_length_in)
{
    // Written as a negation so that a NaN length also ends here, before the division.
    if (!(page_length_in > 0))
        return 1;
    // The cast drops the fraction after one is added: with 11 inch pages an extent of 12 gives 2
    // rows, and one of exactly 22 gives 3.
    return std::max(1, static_cast<int>(extent_bottom_in / page_length_in + 1.0));
}

} // namespace ov::app
