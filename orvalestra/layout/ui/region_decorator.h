// The decorations around image regions that print or cut with them: four crop marks at the corners, the annotation
// label under the picture and, while the cutter is engaged, the cut line over it. The decorator owns these items for
// every region of one scene, rebuilds them from the preferences whenever a region or the settings change, and places
// them after a move.
#pragma once

#include "contours/ui/contour_canvas.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QGraphicsScene;

namespace ov::app {

class CAnnotation;
class ContourLayer;
class CCropMark;
class Cv10Region;
struct SAppPreferences;

/// An annotation's picture and its size in scene units; an empty picture is none.
struct AnnotationPicture {
    QByteArray svg;
    QSizeF size;
    /// The text as outlines in the drawing's units, and the drawing's extent in them.
    QPainterPath outlines;
    QSizeF extent;
};

class RegionDecorator {
public:
    /// The regions of the scene, in any order.
    using RegionList = std::function<QList<Cv10Region*>()>;

    /// `screen_dpi` is the screen's logical resolution, which sizes the label's text. Without `regions`, the regions
    /// are looked for among the scene's items.
    RegionDecorator(QGraphicsScene& scene, int screen_dpi, RegionList regions = {});
    ~RegionDecorator();

    void UpdateCropMarks(Cv10Region& region);
    void RemoveCropMarks(const Cv10Region& region);
    void UpdateAnnotation(Cv10Region& region);
    void RemoveAnnotation(const Cv10Region& region);
    /// Hides the label and removes the crop marks, as while a region is prepared or dragged.
    void HideDecorations(const Cv10Region& region);
    /// Makes the cut line anew when what it shows changed, and removes it when the region is cut along none.
    void UpdateContourCanvas(const Cv10Region& region);
    void RemoveContourCanvas(const Cv10Region& region);
    /// Puts the crop marks, the label and the cut line where the region now stands; the cut line follows the region's
    /// contour, copies and the cut settings first.
    void PlaceDecorations(const Cv10Region& region);
    /// Deletes the region's items.
    void Forget(const Cv10Region& region);

    std::vector<const CCropMark*> CropMarksOf(const Cv10Region& region) const;
    const CAnnotation* AnnotationOf(const Cv10Region& region) const;
    const CContourCanvas* ContourCanvasOf(const Cv10Region& region) const;

    /// What the cut line of a region shows; none while the cutter is not engaged, for a region cut from a vector
    /// contour, and for one that is cut along nothing but its own edge. Without `with_paths` the contours and the SVG
    /// shapes are left out.
    static std::optional<ContourCanvasInfo>
    ContourCanvasInfoOf(const Cv10Region& region, const SAppPreferences& preferences, bool with_paths = true);
    /// The region's copies as the cut line draws them: each as large as the whole uncropped picture.
    static ContourCanvasCells ContourCanvasCellsOf(const Cv10Region& region);

    /// The region with the room its decorations need, in scene coordinates, less the bands that its page splits add.
    QRectF FootprintRect(const Cv10Region& region) const;
    /// The size that footprint would have, were the region turned a quarter: the picture's sides exchanged and its
    /// label wrapped to the picture's turned width.
    QSizeF TurnedFootprintSize(const Cv10Region& region) const;
    /// How far the cut line lies outside the picture, in inches; 0 without the cutter.
    static double ContourOutset(const Cv10Region& region, const SAppPreferences& preferences);

    /// The text the label shows for one region.
    static QString AnnotationLabel(const Cv10Region& region, const SAppPreferences& preferences);
    /// The label's picture for `labels` under a picture `copy_width_in` wide, dated `now`.
    AnnotationPicture BuildAnnotationSvg(const QStringList& labels, double copy_width_in,
                                         const SAppPreferences& preferences, const QDateTime& now) const;
    /// The lines of that label, wrapped to the picture's width; none for no label.
    QStringList AnnotationLines(const QStringList& labels, double copy_width_in, const SAppPreferences& preferences,
                                const QDateTime& now) const;
    /// Tests pass their own clock.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

private:
    struct Items;
    Items& ItemsOf(const Cv10Region& region);
    const Cv10Region* EnclosingBoundary(const Cv10Region& region) const;
    /// What the region's label names, one entry a picture; none when it shows no label.
    QStringList LabelsOf(const Cv10Region& region, const SAppPreferences& preferences) const;
    /// The label's picture for lines that `AnnotationLines` made, in the preferences' font.
    AnnotationPicture AnnotationPictureOf(const QStringList& lines, const SAppPreferences& preferences) const;

    QGraphicsScene& scene_;
    int screen_dpi_;
    RegionList regions_;
    std::function<QDateTime()> clock_;
    /// Where the cut line items are drawn on screen; the items hold it too.
    std::shared_ptr<ContourLayer> contourLayer_;
    std::unordered_map<const Cv10Region*, std::unique_ptr<Items>> items_;
};

} // namespace ov::app
