// The scene's rules about pages as plain values: the Pages dock's title, which pages a region covers, what a page
// yields to a print job, how far its content reaches, the size of its preview, and the page next to a page-sized
// region. The scene gathers the values from its items and hands the answers back to them.
#pragma once

#include "canvas/records/marks_space.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace ov::app {

/// "Pages: 6 total - 3 columns, 2 rows".
QString PageStatisticsTitle(int pages, int columns, int rows);

/// Within this much of an edge a region does not count as lying on the page.
inline constexpr double kPageOverlapMils = 20;

/// What deciding a region's pages needs of one page.
struct PageCoverTarget {
    int index = 0;
    QRectF scene;
    /// The region's rectangle starts in the page's right or bottom margin band (`IsInMarginArea`).
    std::function<bool(const QRectF&)> inMarginArea;
};

/// The pages, in list order, that the region's scene rectangle covers: it overlaps each by 20 units at least, and
/// does not start in the page's margin band.
std::vector<int> PagesCovered(const QRectF& region_scene, std::span<const PageCoverTarget> pages);

/// What one region on a page contributes to its print job.
struct JobEntrySource {
    /// A separation plane's group; the group counts once per page.
    std::optional<int> separationGroup;
    bool templateBackground = false;
    bool allFramesEmpty = false;
    bool boundary = false;
    bool enclosesRegions = false;
    bool hasBorder = false;
    bool hasBackground = false;
    /// Gallery wrap (3) prints no background entry of its own.
    int backgroundType = 0;
    bool hasAnnotation = false;
};

/// Every region on the page is a boundary or a template background.
bool HasNoPrintableRegion(std::span<const JobEntrySource> regions);

/// The lowest bottom and the highest top of the content of a page, page-relative, in inches: each region's extent
/// (inches, widened by its background) grown by
/// the marks space and its corner taken to its page by `to_page`. 0 and the largest double for an empty page.
double ContentBottom(std::span<const QRectF> extents, const MarksSpace& marks,
                     const std::function<QPointF(QPointF)>& to_page);
double ContentTop(std::span<const QRectF> extents, const MarksSpace& marks,
                  const std::function<QPointF(QPointF)>& to_page);

/// A page preview fits 128 x 128 pixels.
inline constexpr int kPagePreviewSide = 128;
QSize PagePreviewSize(const QSizeF& margins_rect);

/// x, y, width and height each differ by less than 0.005 in their absolute values.
bool RectsNearlyEqual(const QRectF& a, const QRectF& b);

/// The first of `pages` (scene rectangles in list order) that nearly equals `region` moved by its own height down
/// (`below`) or its own width right; none when none does.
std::optional<int> PageNextTo(const QRectF& region, std::span<const QRectF> pages, bool below);

/// The rectangle that zoom-to-fit shows: around the regions' scene rectangles, or without regions the first page's
/// top-left quarter. `scene` is the scene's size, `first_page` the first page's scene rectangle.
QRectF RegionsBoundingRect(std::span<const QRectF> regions, const QSizeF& scene, const QRectF& first_page);

/// The extent of the selected regions (inches, each widened by its background); a size of (-1, -1) without any.
QRectF SelectionExtent(std::span<const QRectF> extents);

/// Rows enough for every region when the pages go into spreads: the regions' extent bottom over the page length,
/// and one more.
int RowsForRegions(double extent_bottom_in, double page_length_in);

} // namespace ov::app
