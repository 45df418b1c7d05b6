#include "canvas/model/page_rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <set>

namespace ov::app {
namespace {

constexpr int kGalleryWrap = 3;
constexpr double kNearlyEqual = 0.005;

QRectF Rounded(const QRectF& r)
{
    return {std::round(r.x()), std::round(r.y()), std::round(r.width()), std::round(r.height())};
}

} // namespace

QString PageStatisticsTitle(int pages, int columns, int rows)
{
    QString text = QCoreApplication::translate("Cv10RegionsScene", "Pages: %1 total").arg(pages);
    if (columns > 1 || rows > 1)
        text += QCoreApplication::translate("Cv10RegionsScene", " - %1 column%2, %3 row%4")
                    .arg(columns)
                    .arg(columns > 1 ? QStringLiteral("s") : QString())
                    .arg(rows)
                    .arg(rows > 1 ? QStringLiteral("s") : QString());
    return text;
}

std::vector<int> PagesCovered(const QRectF& region_scene, std::span<const PageCoverTarget> pages)
{
    const QRectF r = Rounded(region_scene).normalized();
    const double t = kPageOverlapMils;
    std::vector<int> covered;
    for (const PageCoverTarget& page : pages) {
        const QRectF p = page.scene.normalized();
        if (r.isEmpty() || p.isEmpty() || !r.intersects(p))
            continue;
        if (p.left() + t <= r.right() && p.top() + t <= r.bottom() && r.left() <= p.right() - t &&
            r.top() <= p.bottom() - t && !(page.inMarginArea && page.inMarginArea(r)))
            covered.push_back(page.index);
    }
    return covered;
}

int CountJobEntries(std::span<const JobEntrySource> regions)
{
    std::set<int> groups;
    int entries = 0;
    for (const JobEntrySource& region : regions) {
        if (region.separationGroup && !groups.insert(*region.separationGroup).second)
            continue;
        if (region.templateBackground && region.allFramesEmpty)
            continue;
        if (region.boundary && !region.enclosesRegions)
            continue;
        entries += 1 + (region.hasBorder ? 1 : 0) +
                   (region.hasBackground && region.backgroundType != kGalleryWrap ? 1 : 0) +
                   (region.hasAnnotation ? 1 : 0);
    }
    return entries;
}

bool HasNoPrintableRegion(std::span<const JobEntrySource> regions)
{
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
        bottom = any ? std::max(bottom, y) : y;
        any = true;
    }
    return bottom;
}

double ContentTop(std::span<const QRectF> extents, const MarksSpace& marks,
                  const std::function<QPointF(QPointF)>& to_page)
{
    double top = std::numeric_limits<double>::max();
    for (const QRectF& extent : extents)
        top = std::min(top, to_page(marks.Grow(extent, 1).topLeft()).y());
    return top;
}

QSize PagePreviewSize(const QSizeF& margins_rect)
{
    const QSizeF fitted = margins_rect.scaled(kPagePreviewSide, kPagePreviewSide, Qt::KeepAspectRatio);
    return {static_cast<int>(fitted.width()), static_cast<int>(fitted.height())};
}

bool RectsNearlyEqual(const QRectF& a, const QRectF& b)
{
    const auto near = [](double x, double y) { return std::abs(std::abs(x) - std::abs(y)) < kNearlyEqual; };
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

std::optional<int> PageNextTo(const QRectF& region, std::span<const QRectF> pages, bool below)
{
    const QRectF moved = region.translated(below ? 0 : region.width(), below ? region.height() : 0);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (RectsNearlyEqual(pages[i], moved))
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace ov::app
