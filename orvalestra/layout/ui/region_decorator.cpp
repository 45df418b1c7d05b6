/*
 * Keeps crop marks, a label and a contour drawing in the scene beside each region, owned by a map
 * keyed by the region's address. An update decides from the preferences and the region's state
 * whether its decoration applies, then keeps the existing item if what it was made from still
 * holds, or builds another. Positions are worked out for all of a region's decorations together,
 * after the contour drawing is brought up to date, because its outset is one of their inputs. The
 * footprint measurements read the label that is in place, so a label has to be updated before the
 * space round its region is measured.
 */
#include "layout/ui/region_decorator.h"

#include "canvas/records/marks_space.h"
#include "canvas/ui/annotation.h"
#include "canvas/ui/crop_mark.h"
#include "contours/ui/contour_layer.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/records/region/region_decorations.h"
#include "layout/records/region/region_tiling.h"
#include "qt/core/plist.h"
#include "shell/records/painting_helpers.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

/// How far contours reach beyond their picture, in inches: their offset, less the margin round the picture that the
/// traced raster already held, in that raster's pixels an inch (fewer than `Dpi` for a picture that has fewer).
double ContourReach(const SContouringData& data)
{
    // An offset of 0.25 with 30 pixels already applied at 300 an inch leaves 0.25 - 0.1 = 0.15.
    // The result is negative when the margin exceeds the offset. The division has no guard, so
    // callers first check that the resolution is above zero.
    return data.Offset - static_cast<double>(data.AppliedOffset) / data.PixelsPerInch();
}

/// The label's font; the system maps it to a monospaced font that it has.
const QString kLabelFamily = QStringLiteral("Courier New");

// Settings other than 0 and 2, unknown ones included, give 12 points.
int label_point_size(int annotation_font)
{
    switch (annotation_font) {
    case 0:
        return 18;
    case 2:
        return 8;
    default:
        return 12;
    }
}

/// The time of day for the labels, read anew at most once a second: a local time asks the system's time zone, which
/// it looks up on the disk each time, and a refresh of a layout's labels asks once for each of hundreds of them, where
/// the labels show minutes.
std::function<QDateTime()> LabelClock()
{
    // The last reading and its timer live in the closure, so the saving depends on keeping and
    // calling one and the same function. The timer starts out invalid, which forces the first
    // read.
    return [read = QDateTime(), since = QElapsedTimer()]() mutable {
        if (!since.isValid() || since.elapsed() >= 1000) {
            read = QDateTime::currentDateTime();
            since.start();
        }
        return read;
    };
}

} // namespace

// What one region has in the scene. The scene draws the items, but these pointers own them:
// deleting a graphics item also takes it out of its scene, so clearing a member is all that a
// removal needs.
struct RegionDecorator::Items {
    std::vector<std::unique_ptr<CCropMark>> cropMarks;
    std::unique_ptr<CAnnotation> annotation;
    /// The lines and point size the label was drawn from: a label whose lines stay, as a turn or move mostly leaves
    /// them, keeps its item.
    QStringList annotationLines;
    int annotationPointSize = 0;
    std::unique_ptr<CContourCanvas> contourCanvas;
};

RegionDecorator::RegionDecorator(QGraphicsScene& scene, int screen_dpi, RegionList regions)
    : scene_(scene), screen_dpi_(screen_dpi), regions_(std::move(regions)), clock_(LabelClock()),
      contourLayer_(std::make_shared<ContourLayer>(scene))
{
    // Without a list from the caller, the regions are picked out of the scene. The type check is
    // what makes the static_cast valid.
    if (!regions_)
        regions_ = [this] {
            QList<Cv10Region*> regions;
            for (QGraphicsItem* item : scene_.items())
                if (item->type() == Cv10Region::kType)
                    regions << static_cast<Cv10Region*>(item);
            return regions;
        };
}

// Defined here because the map's pointers need the complete `Items` to delete it. The decorator
// has to go before the scene does, since a scene deletes the items still in it when it is
// destroyed.
RegionDecorator::~RegionDecorator() = default;

RegionDecorator::Items& RegionDecorator::ItemsOf(const Cv10Region& region)
{
    // The lookup inserts a null pointer for a new region, filled at once, so that the other
    // methods can follow an entry's pointer unchecked. Since the items sit behind a pointer, the
    // returned reference survives growth of the map.
    std::unique_ptr<Items>& items = items_[&region];
    if (!items)
        items = std::make_unique<Items>();
    return *items;
}

const Cv10Region* RegionDecorator::EnclosingBoundary(const Cv10Region& region) const
{
    // The scene's own list of items is sorted by stacking order at each call, which would cost every decoration of
    // a layout's regions a sort of all its items.
    for (const Cv10Region* other : regions_()) {
        if (other == &region || !other->State().flags.has(RegionFlag::Boundary))
            continue;
        // Only the boundary knows what it encloses, so the search runs from its side. A pointer to
        // a region since deleted reads as null and matches nothing.
        for (const QPointer<Cv10Region>& enclosed : other->EnclosedRegions())
            if (enclosed == &region)
                return other;
    }
    return nullptr;
}

void RegionDecorator::RemoveCropMarks(const Cv10Region& region)
{
    if (auto it = items_.find(&region); it != items_.end())
        it->second->cropMarks.clear();
}

void RegionDecorator::UpdateCropMarks(Cv10Region& region)
{
    const SAppPreferences& prefs = region.Host().Preferences();
    const RegionFlags flags = region.State().flags;
    // The mask test holds when bit 0x100 is set and bit 0x10 is clear: 0x100 alone passes it,
    // 0x110 does not.
    if (!prefs.DoPrintCropMarks || flags.has(RegionFlag::Text) || region.State().source.denyCropMarks ||
        EnclosingBoundary(region) || (flags.bits & 0x110) == 0x100) {
        RemoveCropMarks(region);
        region.update();
        return;
    }
    Items& items = ItemsOf(region);
    // The marks depend on the settings alone: a region turned, moved or resized keeps its items, placed anew.
    const auto same_settings = [&prefs](const std::unique_ptr<CCropMark>& mark) {
        return mark->Length() == prefs.CropLength && mark->Cut() == prefs.CropCut &&
               mark->Thickness() == prefs.CropThickness;
    };
    // The count is needed as well as the comparison: after a removal the list is empty, and
    // `all_of` is true for an empty list.
    if (items.cropMarks.size() == 4 && std::all_of(items.cropMarks.begin(), items.cropMarks.end(), same_settings)) {
        PlaceDecorations(region);
        region.update();
        return;
    }
    items.cropMarks.clear();
    // Each mark carries its own corner number, which placement reads back, so the order here
    // decides only the order of creation.
    for (int corner : {1, 0, 2, 3}) {
        auto mark = std::make_unique<CCropMark>();
        mark->Configure(corner, prefs.CropLength, prefs.CropCut, prefs.CropThickness);
        scene_.addItem(mark.get());
        items.cropMarks.push_back(std::move(mark));
    }
    PlaceDecorations(region);
    region.update();
}

// None when there is nothing to draw beside the region. Without `with_paths` the contours and SVG
// shapes are left out, which is enough to compare settings; whether there is a result at all does
// not depend on it.
std::optional<ContourCanvasInfo> RegionDecorator::ContourCanvasInfoOf(const Cv10Region& region,
                                                                      const SAppPreferences& prefs, bool with_paths)
{
    const RegionState& state = region.State();
    if (!prefs.EngageCutter || state.flags.has(RegionFlag::VectorContour))
        return std::nullopt;
    const RegionCutData& cut = state.cut;
    const bool contoured = cut.contours.count() > 0;
    const bool svg = !cut.svgContour.empty();
    const double spread = prefs.SpaceBetweenCutAndImage;
    // Cut along the picture's own edge: there is nothing to show beside the picture.
    if (!(spread > 1e-12) && !contoured && !svg && !state.placement.cropped)
        return std::nullopt;
    ContourCanvasInfo info;
    info.svgQuarterTurns = state.placement.rotation;
    if (contoured) {
        if (with_paths)
            info.contours = cut.contours;
        info.parameters = cut.contouringData;
        // The reach divides by the resolution, so without one the outset keeps its initial value.
        if (cut.contouringData.PixelsPerInch() > 0)
            info.contourOutset = ContourReach(cut.contouringData);
    }
    if (svg) {
        if (with_paths)
            info.svgShapes = cut.svgContour;
        info.svgPath = cut.svgContourPath;
        // An SVG contour brings its own turns, which replace the region's rotation set above.
        info.svgQuarterTurns = cut.contourRotated;
    }
    info.cutSpread = spread;
    info.cutShapeType = prefs.CutOutShape;
    info.cornerRadius = prefs.CutOutRadius;
    info.cutBoth = prefs.CutBoundariesAndContours;
    return info;
}

// The grid of copies that the contour drawing repeats over, with lengths in the scene's
// thousandths of an inch. It is kept apart from the drawing's settings so that it can change
// without a new item.
ContourCanvasCells RegionDecorator::ContourCanvasCellsOf(const Cv10Region& region)
{
    const RegionState& state = region.State();
    const RegionPlacement& p = state.placement;
    ContourCanvasCells cells;
    // Rounded to whole copies and never below one: 2.6 steps give 3 columns, 0 gives 1.
    cells.columns = std::max(1, static_cast<int>(std::lround(p.steps)));
    cells.rows = std::max(1, static_cast<int>(std::lround(p.repeats)));
    cells.spacingX = p.spacingX * 1000;
    cells.spacingY = p.spacingY * 1000;
    const SizeIn copy = copy_size(state.shape());
    // Requiring both crop sides to be above zero also protects the divisions below.
    cells.cropped = p.cropped && p.cropWidth > 0 && p.cropHeight > 0;
    // Dividing by the fraction kept undoes the crop: a copy 4 inches wide with a cropWidth of 0.5
    // gives 8000.
    cells.copyWidth = copy.width * 1000 / (cells.cropped ? p.cropWidth : 1.0);
    cells.copyHeight = copy.height * 1000 / (cells.cropped ? p.cropHeight : 1.0);
    if (cells.cropped) {
        cells.cropLeft = p.cropLeft;
        cells.cropTop = p.cropTop;
        cells.cropWidth = p.cropWidth;
        cells.cropHeight = p.cropHeight;
    }
    return cells;
}

void RegionDecorator::RemoveContourCanvas(const Cv10Region& region)
{
    if (auto it = items_.find(&region); it != items_.end())
        it->second->contourCanvas.reset();
}

void RegionDecorator::UpdateContourCanvas(const Cv10Region& region)
{
    std::optional<ContourCanvasInfo> settings;
    const SAppPreferences& prefs = region.Host().Preferences();
    // A region that is not in this scene gets no settings, so a drawing it still has is removed
    // below.
    if (region.scene() == &scene_)
        settings = ContourCanvasInfoOf(region, prefs, false);
    if (!settings) {
        RemoveContourCanvas(region);
        return;
    }
    Items& items = ItemsOf(region);
    // A move keeps the item and its drawing; only what changes the drawing makes it anew.
    const CContourSet& contours = region.State().cut.contours;
    const CContourCanvas* shown = items.contourCanvas.get();
    // `settings` was made without paths, so the contours are compared with the region's own. A
    // region that has none matches only a drawing that has none either.
    const bool same =
        shown && shown->Info().SameSettings(*settings) &&
        (contours.count() > 0 ? shown->Info().contours == contours : shown->Info().contours.entries.empty());
    if (!same) {
        // The dereference holds because the call above, with the same region and preferences, gave
        // a result.
        items.contourCanvas = std::make_unique<CContourCanvas>(*ContourCanvasInfoOf(region, prefs));
        scene_.addItem(items.contourCanvas.get());
        items.contourCanvas->SetLayer(contourLayer_);
    }
    // Set for a kept drawing too, since steps, spacing or crop may have changed while the settings
    // stayed.
    items.contourCanvas->SetCells(ContourCanvasCellsOf(region));
}

void RegionDecorator::PlaceDecorations(const Cv10Region& region)
{
    // This comes before the lookup because it may add the region's entry, or replace or drop the
    // drawing whose outset is read below.
    UpdateContourCanvas(region);
    auto it = items_.find(&region);
    if (it == items_.end())
        return;
    // The region's own rule, which the print shares.
    const auto& marks = it->second->cropMarks;
    std::vector<CropMarkItem> corners;
    corners.reserve(marks.size());
    for (const auto& mark : marks)
        corners.push_back({mark->Corner(), QSizeF(mark->Anchor().x(), mark->Anchor().y())});
    CContourCanvas* canvas = it->second->contourCanvas.get();
    double outset = 0;
    if (canvas) {
        const ContourCanvasInfo& info = canvas->Info();
        // The larger of contour reach and cut spread, in scene units: 0.15 and 0.1 inches give
        // 150. The zero keeps a negative reach from pulling the decorations inwards.
        outset = std::max({info.contourOutset, info.cutSpread, 0.0}) * 1000;
    }
    const DecorationPlaces places = region.PlaceDecorations(corners, outset);
    // Places come back in the order the corners were handed in. A mark without a place stays where
    // it was.
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (places.cropMarks[i])
            marks[i]->setPos(*places.cropMarks[i]);
    if (CAnnotation* annotation = it->second->annotation.get())
        annotation->setPos(places.annotation);
    if (canvas) {
        canvas->setPos(places.contourCanvas.topLeft());
        // The item's position already holds the corner of its rectangle, so its geometry starts at
        // the origin.
        canvas->SetGeometry(QRectF(QPointF(0, 0), places.contourCanvas.size()), outset);
        // This also brings back a drawing that `HideDecorations` had hidden. The label's
        // visibility is left to `UpdateAnnotation`.
        canvas->setVisible(region.isVisible());
    }
}

void RegionDecorator::RemoveAnnotation(const Cv10Region& region)
{
    if (auto it = items_.find(&region); it != items_.end() && it->second->annotation) {
        it->second->annotation->hide();
        it->second->annotation.reset();
    }
}

QString RegionDecorator::AnnotationLabel(const Cv10Region& region, const SAppPreferences& prefs)
{
    const RegionState& state = region.State();
    if (state.flags.has(RegionFlag::Text))
        return state.source.displayName;
    // The empty name still counts as an entry in the list of labels, which keeps a label alive
    // when only its date is printed.
    if (!prefs.PrintAnnotationName)
        return {};
    // `baseName` stops at the first dot: "roll.v2.tif" becomes "roll".
    if (!prefs.PrintAnnotationExtension)
        return QFileInfo(state.source.description.filePath).baseName();
    return state.source.displayName;
}

QStringList RegionDecorator::LabelsOf(const Cv10Region& region, const SAppPreferences& prefs) const
{
    // An empty list means no label at all, unlike a list that holds an empty name.
    const RegionFlags flags = region.State().flags;
    // Whatever a frame holds, a boundary too, is named by its template background's label.
    if (!prefs.PrintAnnotation || flags.has(RegionFlag::Text) || flags.has(RegionFlag::InTemplateFrame) ||
        EnclosingBoundary(region))
        return {};
    QStringList labels;
    if (flags.has(RegionFlag::Boundary)) {
        for (const QPointer<Cv10Region>& enclosed : region.EnclosedRegions()) {
            if (!enclosed || enclosed->State().flags.has(RegionFlag::Boundary) ||
                enclosed->State().flags.has(RegionFlag::Text))
                continue;
            const QString label = AnnotationLabel(*enclosed, prefs);
            // Copies of one picture inside a boundary are named once. Repeated names from template
            // frames pass through here and are dropped in `AnnotationLines`.
            if (!labels.contains(label))
                labels << label;
        }
    } else if (flags.has(RegionFlag::TemplateBackground)) {
        // Frames without a region, or with a hidden one, add no name. If that leaves none, the
        // background gets no label.
        if (const CTemplateData* data = region.TemplateFrames())
            for (const auto& frame : data->frames)
                if (frame->region && frame->region->isVisible())
                    labels << AnnotationLabel(*frame->region, prefs);
    } else {
        labels << AnnotationLabel(region, prefs);
    }
    return labels;
}

void RegionDecorator::UpdateAnnotation(Cv10Region& region)
{
    const SAppPreferences& prefs = region.Host().Preferences();
    const QStringList labels = LabelsOf(region, prefs);
    if (labels.isEmpty()) {
        RemoveAnnotation(region);
        return;
    }
    const RegionPlacement& pl = region.State().placement;
    // The width of a single copy as cropped, not of the whole region: a natural width of 10 at
    // scale 0.5 with a cropWidth of 0.8 gives 4.
    const double copy_width = static_cast<float>(pl.naturalWidth * pl.scaleX * (pl.cropped ? pl.cropWidth : 1.0));
    const QStringList lines = AnnotationLines(labels, copy_width, prefs, clock_());
    const int point_size = label_point_size(prefs.AnnotationFont);
    Items& items = ItemsOf(region);
    // With the time printed, the lines differ once the minute has changed, so the next update
    // draws the label anew. Lines left over from a removed label do not count, because the item
    // itself is asked for first.
    if (items.annotation && items.annotationLines == lines && items.annotationPointSize == point_size) {
        PlaceDecorations(region);
        items.annotation->show();
        return;
    }
    // The old label goes before the new one is drawn, so that lines that yield no picture leave
    // the region without one.
    RemoveAnnotation(region);
    const AnnotationPicture picture = AnnotationPictureOf(lines, prefs);
    if (picture.svg.isEmpty())
        return;
    items.annotationLines = lines;
    items.annotationPointSize = point_size;
    items.annotation = std::make_unique<CAnnotation>(picture.svg);
    items.annotation->SetSize(picture.size.width(), picture.size.height());
    items.annotation->SetOutlines(picture.outlines, picture.extent);
    scene_.addItem(items.annotation.get());
    // Placement finds the label through the map, so it has to be stored there by now.
    PlaceDecorations(region);
    items.annotation->show();
}

// Takes the same two steps as `UpdateAnnotation`, but at a time the caller sets and without
// touching the scene.
AnnotationPicture RegionDecorator::BuildAnnotationSvg(const QStringList& labels, double copy_width_in,
                                                      const SAppPreferences& prefs, const QDateTime& now) const
{
    return AnnotationPictureOf(AnnotationLines(labels, copy_width_in, prefs, now), prefs);
}

QStringList RegionDecorator::AnnotationLines(const QStringList& labels, double copy_width_in,
                                             const SAppPreferences& prefs, const QDateTime& now) const
{
    const int d = screen_dpi_;
    const int point_size = label_point_size(prefs.AnnotationFont);
    // Text is measured at `d` points and scaled down to the label's size: 12 points at 96 dots an
    // inch give 0.125, which is also the height of one line in inches.
    const double k = static_cast<double>(point_size) / d;
    const float width_limit = static_cast<float>(copy_width_in);
    // Joined names may fill nine tenths of the copy's width, while pieces of a cut name run to all
    // of it: 3.6 and 4 inches for a copy 4 inches wide.
    const float line_limit = 0.9f * width_limit;
    const QFontMetricsF measure(QFont(kLabelFamily, d));
    const auto width_of = [&](const QString& text) { return TextWidthForPointSize(text, measure, d) * k; };

    QStringList lines;
    if (prefs.PrintAnnotationName) {
        QStringList unique;
        for (const QString& label : labels)
            if (!unique.contains(label))
                unique << label;
        QString current;
        for (QString label : unique) {
            const QString joined = current.isEmpty() ? label : current + QStringLiteral(", ") + label;
            // Names are packed greedily in their given order. With a limit of 3.6, names of 2 and
            // 1 that come to 3.2 with their comma share a line, and a third of 1.5 starts the
            // next.
            if (width_of(joined) <= line_limit) {
                current = joined;
                continue;
            }
            if (!current.isEmpty())
                lines << current;
            if (width_of(label) > line_limit) {
                // A label too long for a line is cut into pieces as wide as the picture.
                QString piece;
                for (const QChar c : label) {
                    piece += c;
                    // A piece ends with the character that brings it to the full width. At 0.5 a
                    // character and a width of 4, a name of 20 characters gives two lines of 8 and
                    // leaves 4.
                    if (width_of(piece) >= width_limit) {
                        lines << piece;
                        piece.clear();
                    }
                }
                // The remainder becomes the open line, which later names may still join. It is the
                // whole name if that lies between the two limits, and empty if the cuts came out
                // even.
                label = piece;
            }
            current = label;
        }
        if (!current.isEmpty())
            lines << current;
    }
    if (prefs.PrintAnnotationDate) {
        // Month names are English whatever the system's language. The time is printed only
        // together with the date.
        const QLocale english(QLocale::English);
        lines << english.toString(now, prefs.PrintAnnotationTime ? QStringLiteral("MMMM d yyyy, hh:mm")
                                                                 : QStringLiteral("MMMM d yyyy"));
    }
    return lines;
}

// Draws the lines twice, as SVG text and as outlines, laid out with the same metrics so that both
// match. An empty result tells the caller that there is nothing to show.
AnnotationPicture RegionDecorator::AnnotationPictureOf(const QStringList& lines, const SAppPreferences& prefs) const
{
    if (lines.isEmpty())
        return {};
    const int d = screen_dpi_;
    const int point_size = label_point_size(prefs.AnnotationFont);
    const double k = static_cast<double>(point_size) / d;
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(d);
    QFont font(kLabelFamily, point_size);
    // Measuring against the generator gives sizes at the resolution it draws with.
    const QFontMetricsF metrics(font, &generator);
    double widest = 0, total = 0;
    for (const QString& line : lines) {
        const QRectF box = metrics.boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, line);
        widest = std::max(widest, box.width());
        total += box.height();
    }
    const double line_height = metrics.height();
    const int w = static_cast<int>(widest);
    // Text boxes and line spacing can add up differently. The larger sum leaves room for the last
    // line, which is placed by the spacing.
    const int h = std::max(static_cast<int>(total), static_cast<int>(lines.size() * line_height));
    // This also rules out a zero height, by which the size returned at the end is divided.
    if (w <= 0 || h <= 0)
        return {};
    {
        // The painter's end makes the generator finish writing, so `svg` is complete, and may be
        // changed, only after this block.
        QPainter painter(&generator);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.fillRect(QRectF(0, 0, w, h), QColor(0, 0, 0, 0));
        painter.setPen(QColor(0, 0, 0));
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(QRectF(0, i * line_height, w, line_height), Qt::AlignLeft, lines[i]);
    }
    qt::PreserveSvgTextSpaces(svg);
    // The same lines as outlines, for the canvas. A font without a device measures at the screen's resolution.
    QPainterPath outlines;
    QFont outline_font = font;
    // Scaled so that both fonts come to the same pixels: 12 points at 144 dots an inch are 24
    // pixels, and so are 18 points at a font resolution of 96.
    outline_font.setPointSizeF(point_size * static_cast<double>(d) / QFontMetricsF(font).fontDpi());
    // `addText` takes the baseline, where `drawText` above takes the top of a box, hence the
    // ascent.
    for (int i = 0; i < lines.size(); ++i)
        outlines.addText(QPointF(0, i * line_height + metrics.ascent()), outline_font, lines[i]);
    const double count = lines.size();
    // The height is one point size per line, and the width follows the drawing's proportions: two
    // lines at 12 points and 96 dots an inch, drawn 300 by 40, come to 1875 by 250 scene units.
    return {svg, QSizeF(w * count / h * k * 1000, count * k * 1000), outlines, QSizeF(w, h)};
}

// The label and the contour drawing are kept for a later update to show again, whereas the crop
// marks are destroyed and have to be rebuilt by `UpdateCropMarks`.
void RegionDecorator::HideDecorations(const Cv10Region& region)
{
    if (auto it = items_.find(&region); it != items_.end()) {
        if (it->second->annotation)
            it->second->annotation->hide();
        if (it->second->contourCanvas)
            it->second->contourCanvas->hide();
    }
    RemoveCropMarks(region);
}

// Destroys the region's items along with its entry. Entries are keyed by address, so one left
// behind by a deleted region would pass to a new region created at the same address.
void RegionDecorator::Forget(const Cv10Region& region)
{
    items_.erase(&region);
}

// The pointers are borrowed and last only until an update or removal replaces the marks. Looking
// up with `find` keeps a mere question from adding an entry.
std::vector<const CCropMark*> RegionDecorator::CropMarksOf(const Cv10Region& region) const
{
    std::vector<const CCropMark*> out;
    if (auto it = items_.find(&region); it != items_.end())
        for (const auto& mark : it->second->cropMarks)
            out.push_back(mark.get());
    return out;
}

const CAnnotation* RegionDecorator::AnnotationOf(const Cv10Region& region) const
{
    auto it = items_.find(&region);
    return it == items_.end() ? nullptr : it->second->annotation.get();
}

const CContourCanvas* RegionDecorator::ContourCanvasOf(const Cv10Region& region) const
{
    auto it = items_.find(&region);
    return it == items_.end() ? nullptr : it->second->contourCanvas.get();
}

// The space, in inches, that cutting needs beyond the picture: none with the cutter off, otherwise
// the spacing or the contour's reach, whichever is larger.
double RegionDecorator::ContourOutset(const Cv10Region& region, const SAppPreferences& prefs)
{
    if (!prefs.EngageCutter)
        return 0;
    const double spacing = std::max(prefs.SpaceBetweenCutAndImage, 0.0);
    const RegionCutData& cut = region.State().cut;
    const SContouringData& data = cut.contouringData;
    if (const float pixels_per_inch = data.PixelsPerInch(); !cut.contours.entries.empty() && pixels_per_inch > 0) {
        // The offset in whole pixels, rounded: 0.25 at 300 an inch gives 75. Once the raster's
        // margin holds that many, the contour does not pass the picture's edge and the spacing
        // alone counts.
        const auto reach = static_cast<std::int32_t>(pixels_per_inch * data.Offset + 0.5f);
        if (data.AppliedOffset < reach)
            return std::max(ContourReach(data), spacing);
    }
    return spacing;
}

// The region's rectangle in the scene, grown by what its marks, label and cut need. The label's
// height is read from the item in place, so a region without one reserves nothing for it.
QRectF RegionDecorator::FootprintRect(const Cv10Region& region) const
{
    const SAppPreferences& prefs = region.Host().Preferences();
    QRectF r(region.pos(), region.boundingRect().size());
    double label_in = 0;
    if (const CAnnotation* annotation = AnnotationOf(region); annotation && prefs.PrintAnnotation)
        label_in = annotation->boundingRect().height() / 1000;
    r = MarksSpaceFor(prefs, label_in, ContourOutset(region, prefs)).Grow(r);
    // Gaps and extras at page splits are taken off again, columns from the width and rows from the
    // height. Only the right and bottom edges move, so the corner stays.
    r.setWidth(r.width() -
               (total_split_gap(region.Pages().columnSplits) + total_split_extra(region.Pages().columnSplits)));
    r.setHeight(r.height() - (total_split_gap(region.Pages().rowSplits) + total_split_extra(region.Pages().rowSplits)));
    return r;
}

// Works out the footprint after a quarter turn without turning the region: the sides are swapped,
// and the names are wrapped again to the width that its height would become.
QSizeF RegionDecorator::TurnedFootprintSize(const Cv10Region& region) const
{
    const SAppPreferences& prefs = region.Host().Preferences();
    const QSizeF picture = region.boundingRect().size().transposed();
    double label_in = 0;
    if (const CAnnotation* annotation = AnnotationOf(region); annotation && prefs.PrintAnnotation) {
        // Only a name wraps; the date keeps its one line either way round.
        label_in = annotation->boundingRect().height() / 1000;
        if (prefs.PrintAnnotationName) {
            const RegionPlacement& pl = region.State().placement;
            const double turned_width =
                static_cast<float>(pl.naturalHeight * pl.scaleY * (pl.cropped ? pl.cropHeight : 1.0));
            const QStringList lines = AnnotationLines(LabelsOf(region, prefs), turned_width, prefs, clock_());
            // The same height per line that a drawn label gets: 3 lines at 12 points and 96 dots
            // an inch take 0.375 inches.
            label_in = static_cast<double>(lines.size()) * label_point_size(prefs.AnnotationFont) / screen_dpi_;
        }
    }
    return MarksSpaceFor(prefs, label_in, ContourOutset(region, prefs)).Grow(QRectF(QPointF(), picture)).size();
}

} // namespace ov::app
