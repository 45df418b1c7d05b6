// A region of the layout: a picture, text, boundary, template background or separation plane as it is placed and
// printed. Its state is value records and its arithmetic free functions on them; this item forwards to both, and
// leaves painting to the painter that its host installs.
#pragma once

#include "colour/model/job_colour_record.h"
#include "colour/model/region_preview.h"
#include "layout/core/region_geometry.h"
#include "layout/model/region/region_host.h"
#include "layout/model/region/region_pictures.h"
#include "layout/model/region/region_tasks.h"
#include "layout/records/region/colour_sample.h"
#include "layout/records/region/cut_counts.h"
#include "layout/records/region/region_decorations.h"
#include "layout/records/region/region_drag.h"
#include "layout/records/region/region_records.h"
#include "layout/records/region/region_turn.h"
#include "layout/records/region/text_settings.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPointer>
#include <QSize>

class QTextStream;

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace ov::app {

class CTemplateData;
class OpeningQueue;
struct HiResDataRecord;
struct PdfRasterSettings;
struct PdfRegionColours;
struct SSpawnSeparationsRequest;

/// The SVG of a solid fill or of a frame on its matte, `width` by `height` scene units. A frame's band is at least a
/// scene unit wide; `matte` fills the matte over that whole-unit rectangle in place of `width` by `height`.
QByteArray ColourFillSvg(const CBackgroundSettings& background, double width, double height,
                         std::optional<QSize> matte = std::nullopt);

class Cv10Region : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr int kType = QGraphicsItem::UserType + 5;

    /// An image region from the description that the opening delivered.
    Cv10Region(RegionHost& host, const CImageDescription& description, QGraphicsItem* parent = nullptr);
    /// Picks the constructor of a region rebuilt from a saved job.
    struct RebuiltKind {};
    /// An image region that a saved job rebuilds: the job's region record decides whether its embedded profile is
    /// used, so nobody is asked.
    Cv10Region(RegionHost& host, const CImageDescription& description, RebuiltKind);
    /// Picks the boundary constructor.
    struct BoundaryKind {};
    /// A boundary from the boundary dialog: a shape that encloses regions, drawn with `background`.
    Cv10Region(RegionHost& host, const CImageDescription& description, const CBackgroundSettings& background,
               BoundaryKind);
    /// A picture placed in a template frame, with the frame's background and the path of the frame's border, which
    /// the first preparation loads.
    Cv10Region(RegionHost& host, const CImageDescription& description, const CBackgroundSettings& frame_background,
               const QString& border_path);
    /// A text region; `SetTextSettings` sizes and renders it.
    Cv10Region(RegionHost& host, const CImageDescription& description, const CTextSettings& text);
    /// The background of a deployed template, owning a copy of `data`.
    Cv10Region(RegionHost& host, const CImageDescription& description, const CTemplateData& data);
    /// What a separation plane is made of besides its source region.
    struct SeparationPlane {
        std::int32_t index = -1;
        QString name;
        /// One byte a pixel, rows of the plane's width.
        QByteArray pixels;
        SSeparationParams params;
        SWhiteUCParams whiteUnderbase;
    };
    /// One separation plane of `source`, placed where `description` asks.
    Cv10Region(RegionHost& host, const Cv10Region& source, const CImageDescription& description,
               const SeparationPlane& plane);
    /// A deep copy.
    Cv10Region(RegionHost& host, const Cv10Region& source);
    /// Stops the region's tasks before anything goes.
    ~Cv10Region() override;

    int type() const override { return kType; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    RegionHost& Host() const { return host_; }
    const RegionState& State() const { return state_; }
    const RegionPages& Pages() const { return pages_; }
    RegionTasks& Tasks() { return tasks_; }
    const RegionPictures& Pictures() const { return pictures_; }
    /// Announces the change of the pictures' generation and repaints.
    void SetPictures(RegionPictures pictures);
    const RegionPointerState& Pointer() const { return pointer_; }
    /// Where a drag begins or ends, the item's rectangle changes: set `dragActive` through `SetDragActive`.
    RegionPointerState& MutablePointer() { return pointer_; }
    void SetDragActive(bool active);
    /// Drawn while the region has no preview; a new random colour for each region and each copy.
    QColor IdentityColour() const { return identity_colour_; }
    void SetIdentityColour(const QColor& colour) { identity_colour_ = colour; }

    // The item's own handling of events, for the canvas's interaction to pass them on to.
    void BaseMousePress(QGraphicsSceneMouseEvent* event) { QGraphicsObject::mousePressEvent(event); }
    void BaseMouseMove(QGraphicsSceneMouseEvent* event) { QGraphicsObject::mouseMoveEvent(event); }
    void BaseMouseRelease(QGraphicsSceneMouseEvent* event) { QGraphicsObject::mouseReleaseEvent(event); }
    void BaseMouseDoubleClick(QGraphicsSceneMouseEvent* event) { QGraphicsObject::mouseDoubleClickEvent(event); }
    void BaseHoverMove(QGraphicsSceneHoverEvent* event) { QGraphicsObject::hoverMoveEvent(event); }
    void BaseKeyPress(QKeyEvent* event) { QGraphicsObject::keyPressEvent(event); }
    void BaseDragEnter(QGraphicsSceneDragDropEvent* event) { QGraphicsObject::dragEnterEvent(event); }
    void BaseDragMove(QGraphicsSceneDragDropEvent* event) { QGraphicsObject::dragMoveEvent(event); }
    void BaseDragLeave(QGraphicsSceneDragDropEvent* event) { QGraphicsObject::dragLeaveEvent(event); }
    void BaseDrop(QGraphicsSceneDragDropEvent* event) { QGraphicsObject::dropEvent(event); }
    /// Announces a change of the item's rectangle to the scene.
    void AnnounceGeometryChange() { prepareGeometryChange(); }
    /// Whole seconds; tests pass their own clock.
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    /// Takes the source's records, less what each copy has of its own.
    void CopyFrom(const Cv10Region& source);

    // Geometry (inches unless said otherwise).
    void SetPosition(double x, double y);
    void SetPosition(QPointF point) { SetPosition(point.x(), point.y()); }
    void MoveBy(double dx_mils, double dy_mils);
    void SetScale(double sx, double sy);
    void SetImageWidth(double width);
    void SetImageHeight(double height);
    void SetTileCountX(double count);
    void SetTileCountY(double count);
    void SetTiledWidth(double width);
    void SetTiledHeight(double height);
    void SetTileSpacingX(double spacing);
    void SetTileSpacingY(double spacing);
    void SetCrop(double left, double top, double width, double height);
    void SetCropFractions(double left, double top, double width, double height);
    void FitToMargins(float margin_x, float margin_y);
    void CropToPage();
    void Nudge(NudgeDirection direction);
    void SetPages(const std::vector<int>& pages);
    /// Whether one of the pages the region overlaps has this index.
    bool IsOnPage(int page_index) const;

    /// A boundary's regions, which the scene finds within it.
    void SetEnclosedRegions(QList<QPointer<Cv10Region>> regions);
    /// Asks the host afresh which regions a boundary encloses.
    void RefreshEnclosedRegions();
    void SetEnclosingBoundary(Cv10Region* boundary);
    Cv10Region* EnclosingBoundary() const { return enclosing_boundary_; }
    const QList<QPointer<Cv10Region>>& EnclosedRegions() const { return enclosed_regions_; }
    /// Moves a boundary's regions, those held in template frames excepted, by a displacement in scene units.
    void MoveEnclosedRegions(double dx_mils, double dy_mils);

    // Border.
    /// Puts the picture into a border; refused, with a message, for a region with a background or several copies,
    /// and for a framed picture whose aspect the border does not match. The border that a framed picture's frame
    /// names goes inside the background that the frame gave the picture.
    bool AssignBorder(const CImageDescription& border);
    void RejectBorder();
    /// Puts a frame, solid or gallery-wrap background around the picture (or its border), replacing any other.
    void SetBackground(const CBackgroundSettings& settings);
    /// What the background dialog hands over with an opened background picture.
    struct BackgroundPicture {
        QString path;
        /// 0 fits the picture into the background area, any other value fills it.
        std::int32_t fillMode = 0;
        float extraLeft = 0;
        float extraTop = 0;
        float extraRight = 0;
        float extraBottom = 0;
        std::int32_t alpha = 255;
    };
    /// Puts an opened picture behind the region as its background; not for a picture in a template frame.
    void SetBackgroundImage(const BackgroundPicture& settings, const CImageDescription& picture);
    /// Takes the background away; the region is where and as large as before it had one.
    void RemoveBackground();
    /// Widens an extent by the background's extras.
    void AddBackgroundExtents(double& x, double& y, double& width, double& height) const;

    // Contours.
    void SetContour(const SContouringData& data, const CContourSet& contours, const CutOverrides& overrides);
    /// A contour document as the cut contour. Refused for several copies; a file that cannot be read leaves the old
    /// contour. False when nothing changed.
    bool AssignContour(const QString& path);
    /// An SVG drawing as the cut contour, under the same rules.
    bool AssignSvgContour(const QString& path);
    /// Turns a region made from an SVG drawing or a contour document into a vector contour: a transparent picture
    /// of its size that cuts along the file's outlines. Other pictures stay as they are.
    void MakeVectorContourRegion();
    /// Reads the cut contours that a PDF page or a Photoshop document carries in the contour slot; a region that has
    /// contours of its own keeps them. They are turned with the picture.
    void ReadImageContours();
    /// Reads the cut contours of a Photoshop border in the contour slot, replacing a reading of an earlier border.
    void ReadBorderContours();
    /// How many cut lines the job carries for the picture: its traced contours that count for cutting, else one for an
    /// SVG contour, or every path of it for a vector contour region.
    std::int32_t CutContourCount() const { return cut_contour_count(state_.flags, state_.cut); }
    /// How many of the border's contours count for cutting; 0 without a border.
    std::int32_t BorderContourCount() const { return border_contour_count(state_.flags, state_.cut); }

    // Colour picker.
    /// What lies under a point of the item (scene units): false for a pixel of the picture itself, which
    /// `image_pixel` names; true for a background around it, a border or anything else.
    bool MapToImagePixel(QPointF point, QPoint& image_pixel, QPoint& border_pixel, bool& inside) const;
    /// The preview's colour around `pixel`, averaged over a window of `size` pixels.
    void SampleColourAt(SColourSample& sample, QPoint pixel, int size) const;

    // Text.
    /// Sizes a text region to the text box and renders its picture in the background; a rendering still running is
    /// applied first, then the new text renders.
    void SetTextSettings(const CTextSettings& settings);

    // Tooltip and pages.
    void UpdateStatusText();
    /// The index of the first covered page that holds the region's top-left corner; -1 for none.
    int PageNumberAtPosition() const;

    /// The offset, in scene units, of the region's own page from `page` in the page grid.
    QPointF PageOffsetFor(const PageFrame& page) const;
    /// The part of the region that `page` of a book prints; none when nothing of it prints there.
    std::optional<SpreadPart> PlacementOnPage(const PageFrame& page) const;
    /// That part in printer dots at `dpi`, and the source pixels it shows.
    PixelPlacement PixelPlacementFor(const SpreadPart& part, double dpi) const;

    // Placement commands.
    /// The first size from the import settings, and the placement steps it leaves pending.
    void ApplyImportSizing();
    /// Carries out what is pending once the region is in the layout; a pending turn runs first, in the background.
    void FinishPlacement();
    void CenterOnPage();
    /// Into the margins of its one page, keeping the proportions, centred.
    void FitProportionally();
    /// Onto the margins of its one page, stretched; a cropped picture fills with its cropped part.
    void FillNonProportionally();
    /// Values typed into the size and position palettes; differences below 0.005 change nothing.
    void ApplyGeometry(const CRegionGeometry& values, bool keep_proportions, bool apply_scale);
    /// The size part of `ApplyGeometry`: changes what differs from the region's own size, as an edit of its own.
    void ApplySizeValues(const CRegionGeometry& values, bool keep_proportions, bool apply_scale);
    void ApplyStepAndRepeatData(const CStepAndRepeatState& values);
    /// Stores what a drag left: the rectangle (scene units) the handle or body was dragged to.
    void CommitMoveOrResize(const QRectF& rect, bool resize, Handle handle, bool tile_drag);
    QRectF ProportionalResizeRect(Handle handle, double dx, double dy) const;
    /// Back to the natural size; text, boundaries, template backgrounds' pictures and regions with a background keep
    /// theirs.
    void ResetScale();
    /// Toning of the whole picture, from the corrections window. A preparation still running finishes, its result
    /// applied, before the values change.
    void SetGlobalToning(const std::array<float, 6>& values, int blend);
    /// Mirrors the picture in the preparation slot. Its place in a background or border stays, as the print mirrors
    /// the picture alone; mirrored both ways is a half turn.
    void Mirror(bool horizontal);

    void GetGeometry(CRegionGeometry& geometry) const;
    void GetStepAndRepeat(CStepAndRepeatState& state) const;
    void GetExtent(double& x, double& y, double& width, double& height) const;
    void GetCrop(double& left, double& top, double& width, double& height) const;
    /// Where the picture sits in its border: offsets and zooms, in fractions of the border.
    void GetContentPlacement(float& x, float& y, float& zoom_x, float& zoom_y) const;
    double CroppedWidth() const;
    double CroppedHeight() const;
    int TileCount() const;

    // Templates.
    /// Links a region to the template background whose frame holds it, or to none.
    void SetTemplateBackground(Cv10Region* owner);
    /// Moves the template background whose frame holds this region so that this region's origin comes to `point`;
    /// the template takes its frames' regions along.
    void MoveOwnerTemplate(QPointF point);
    /// Moves the regions in a template background's frames by scene units.
    void MoveTemplateFrames(double dx_mils, double dy_mils);
    /// Where the picture lies in its border, in fractions of the border; the scales follow. Only for a bordered
    /// region.
    void SetContentPlacement(double x, double y, double width, double height);
    /// Text with words, a template background with artwork, or a boundary: what is drawn over the pictures.
    bool HasOverlayContent() const;
    bool CutContourLocked() const { return state_.cut.cutContourLocked; }
    Cv10Region* OwnerTemplateBackground() const { return owner_template_background_; }
    /// The template that a template background stands for, which it owns; the region is a template background
    /// while it holds one.
    void SetTemplateFrames(std::unique_ptr<CTemplateData> data);
    /// The template that a region stands for or sits in.
    CTemplateData* TemplateFrames() const;

    // Decorations.
    /// Where the annotation, the given crop-mark items and the contour canvas stand after a move or resize, by the
    /// same rules as the print.
    DecorationPlaces PlaceDecorations(std::span<const CropMarkItem> marks, double canvas_margin) const;
    /// Whether the region carries crop marks; `enclosed_by_boundary` when a boundary holds it.
    bool CropMarksApply(bool enclosed_by_boundary) const;

    // Quarter turns.
    /// Turns the pixels in the preparation slot; the geometry turns with them when the task completes.
    void Rotate(bool counter_clockwise);
    /// Turns pixels and geometry at once, on the calling thread.
    void RotateQuarter(bool counter_clockwise);
    /// Turns to a wanted rotation, as undo and redo do: the geometry at once, the pixels in the preparation slot.
    void SetRotation(int rotation);
    /// The packing's quarter turn: clockwise once when `turned` and not yet turned, back when no longer; then the
    /// tooltip, decorations and pages follow, the page splits made anew. The pixels follow from the preparation slot.
    void SetRotated(bool turned);
    // Colour.
    /// Makes the preview anew in the preparation slot, through the print's own colour plan; a preview still being
    /// made is abandoned between bands, a turn is waited for.
    void PreparePreview();
    /// The profile settings of a printer that a region takes over.
    struct PrinterColour {
        CProfileInfo printer;
        CProfileInfo proofer;
        std::int32_t prooferIntent = 0;
        std::optional<CProfileInfo> colorize;
    };
    /// Takes the printer's profiles (a PDF page keeps its own proofer) and makes the preview anew.
    void RefreshProfilesAndPrepare(const PrinterColour& colour);
    /// 0 ignore, 1 use, 2 ask; the same policy again changes nothing.
    void SetEmbeddedProfileAction(std::int32_t policy);
    void SetRenderingIntent(std::int32_t intent);
    /// The darkest tone of the source profiles, 1 to 300.
    void SetShadowPoint(std::uint16_t shadow_point);
    void SetAssignedProfile(const CProfileInfo& profile);
    /// Not for text regions, whose opacity is their text's.
    void SetOpacity(std::uint8_t opacity);
    void ClearToning();
    void SetSharpening(bool on, std::int32_t kernel, float amount);
    void SetCorrections(const imaging::CCorrectionParams& corrections);
    /// Taken by the next preview; it starts none of its own.
    void SetProoferProfile(const CProfileInfo& profile);
    /// Takes the cast, saturation and tone curves of a corrections file and makes the preview anew; what the file
    /// does not hold stays. False, and nothing changed, for a file that is no corrections document.
    bool LoadCorrections(const QString& path);
    /// False when the file could not be written whole; an old file then stays.
    bool SaveCorrections(const QString& path) const;
    /// Reads a corrections file into `defaults`, the corrections that new regions start from.
    static bool LoadDefaultCorrections(imaging::CCorrectionParams& defaults, const QString& path);
    /// The job's proofer lines for a printer profile with gray data: the well-known RGB profile proofs the picture.
    /// Nothing without one, or for another printer profile.
    void WriteProoferProfile(QTextStream& out, const std::optional<CProfileInfo>& well_known_rgb) const;
    /// Hands the separations dialog's planes, their samples and parameters to the opening thread, which puts the
    /// planes in place of this region. False when the queue could not be taken in time.
    bool QueueSeparationOpen(OpeningQueue& queue, SSpawnSeparationsRequest planes);
    /// Takes the corrections and sharpening of `from`, as one change; with `with_toning` its toning (a whole blend),
    /// else its gray toning and contrast, the region's own toning staying. A group member takes another's so, and a
    /// picture what the corrections window hands back. The preview is made anew once a preparation reading them has
    /// finished.
    void CopyCorrectionsFrom(const RegionState& from, bool with_toning);
    /// What the PDF colour-space dialog sets: a profile that is not `valid` is none.
    struct PdfColourSpaces {
        std::int32_t rgbIntent = 0;
        std::int32_t cmykIntent = 0;
        std::int32_t grayIntent = 0;
        std::int32_t prooferIntent = 0;
        std::int32_t embeddedIntent = 0;
        CProfileInfo rgb;
        CProfileInfo cmyk;
        CProfileInfo gray;
        CProfileInfo proofer;
        bool applyEmbedded = true;
    };
    /// Stores the settings; a PDF page's preview is made anew through them, and only then is the answer true.
    bool SetPdfColorSpaces(const PdfColourSpaces& settings);
    /// Makes `change`, renders a PDF page anew through the region's PDF profiles, proofer and output intent, and then
    /// makes its preview; a page that cannot be rendered keeps its pixels, and one whose pixels stand in those colours
    /// already is only previewed. False, and nothing happens, for any other picture.
    bool RestartPdfRender(std::function<void()> change = {});
    /// The colours that a PDF page placed now takes from `defaults`, in which the opening thread renders it so that
    /// its region need not render it again.
    static PdfRegionColours NewPdfPageColours(const RegionColourDefaults& defaults);
    /// The set of planes of one separated picture that this plane belongs to; null for none.
    void SetSeparationGroup(const QUuid& group) { state_.separation.separationGroup = group; }
    /// The profile of the picture's samples: the built-in sRGB for what the program draws (text, boundaries, template
    /// backgrounds that are no picture), else the picture's embedded profile, empty for none.
    QByteArray SourceProfileData() const;
    /// 0 ignore, 1 use, 2 ask; `use_embedded` tells whether the embedded profile is in use.
    std::int32_t GetEmbeddedProfileAction(bool& use_embedded) const;
    /// The assigned profile's name, or "None"; `colour_model` gets the picture's channel count.
    QString GetAssignedProfile(std::int32_t& colour_model) const;
    enum class PdfSpace { Rgb, Cmyk, Gray };
    /// Of a PDF page's colour-space profile; empty without one.
    QString PdfProfilePath(PdfSpace space) const;
    QString PdfProfileDescription(PdfSpace space) const;
    /// A text region's is its text's.
    std::int32_t Opacity() const;
    /// The background's kind (0 frame, 1 solid, 2 picture, 3 gallery wrap); 4 without a background.
    std::int32_t BackgroundType() const;
    /// Maps 16-bit RGB pixels through the first three channels' tone curves, each followed by the master curve.
    /// `out` holds at least as many samples as `in`.
    void ApplyLuts16(std::span<std::uint16_t> out, std::span<const std::uint16_t> in) const;
    /// The tone curves, then the colour cast, on 16-bit RGB pixels, as the corrections window shows them.
    void ApplyColorCast(std::span<std::uint16_t> out, std::span<const std::uint16_t> in) const;
    /// The colour cast alone, in place, on the picture's own samples: three a pixel for RGB, four for CMYK, whose
    /// black stays. Other pictures take no cast.
    void ApplyColorCastRow(std::span<std::uint16_t> row) const;
    /// The job's PDF of the annotation drawn for the region: empty for no drawing, and for a region inside a boundary,
    /// which leaves its annotation to the boundary.
    QByteArray AnnotationPdf(const QByteArray& annotation_svg) const;
    /// The job's PDF drawn over the region: a text region's text at its cropped size, else the background's drawing
    /// at the background's size, else the region's shape data as it is; empty for none.
    QByteArray OverlayPdf() const;
    /// What the full-resolution reader reads of the picture: its path, kind, pixel size, channels, depth, rotation and
    /// page.
    void FillHiResRequest(HiResDataRecord& request) const;
    /// The same for a PDF page, whose size the converter's header gives (exchanged for a quarter turn). False, with a
    /// debug line and the request untouched, when the converter cannot start or gives no valid header.
    bool ReadHiResPdfRaster(HiResDataRecord& request, const PdfRasterSettings& settings) const;
    /// Whether the action can be carried out now; the host's actions stay disabled until their dialogs exist.
    bool ActionEnabled(RegionAction action) const;
    /// Turns, mirrors and takes away background or border itself; hands the other actions to the host.
    void TriggerAction(RegionAction action);
    /// Makes the region the active, selected one and starts what a newly framed picture needs: the pending turn
    /// (counter-clockwise for frame codes 0 and 4), a half turn for code 3, else its preview; the reading of the
    /// border that its frame names; and, once turned, the background that its frame gives it. Returns at once.
    void MakeCurrent(int frame_code);
    /// Takes a saved job's entry for this region, which was made from the entry's picture: source, printer, proofer
    /// and PDF profiles with their intents, the embedded-profile choice, corrections, toning, sharpening, opacity,
    /// turn, crop, mirror, copies and tile mode; for a drawn picture of the SVG kind, the drawing in `shape_file`, the
    /// side file that the job carries for it. Then makes the preview anew.
    void ApplyJobRegion(const JobRegionRecord& entry, const JobProfileLookup& lookup, const QString& shape_file = {});
    /// A region rebuilt from a saved job stands where the job put it: no centring, turn or crop to the page follows.
    void ForgetPendingPlacement()
    {
        for (RegionFlag flag : {RegionFlag::CentrePending, RegionFlag::TurnPending, RegionFlag::CropToPagePending})
            state_.flags.clear(flag);
    }
    /// A saved job's side file, PDF or SVG, drawn and printed in place of a picture file.
    void SetDrawnPicture(QByteArray data)
    {
        state_.source.shapeData = std::move(data);
        state_.flags.set(RegionFlag::Shape, !state_.source.shapeData.isEmpty());
    }
    void SetCropMarksDenied(bool denied) { state_.source.denyCropMarks = denied; }
    /// Takes the present orientation as the unturned one, as shuffling does before it packs.
    void ForgetAutoTurn() { state_.placement.autoTurned = false; }
    /// While on, a press or double click on the region picks the colour under the pointer instead of moving it.
    void SetColourPickMode(bool on) { state_.flags.set(RegionFlag::ColourPick, on); }

signals:
    void SignalSceneAboutMove(ov::app::Cv10Region* region);
    /// `Rotate` began a turn: crop marks, annotation and contour canvas are away until the turn is applied and the
    /// region refreshes its decorations.
    void TurnStarted();
    /// A turn started by `Rotate` has been applied.
    void TurnApplied();
    /// A mirror started by `Mirror` has been applied.
    void MirrorApplied();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    /// What every kind starts from: the description's placement and the print setup's defaults.
    void InitDefaults(const CImageDescription& description);
    /// The colour service's printer, proofer, colorize and PDF profiles and intents.
    void ApplyColourDefaults(const RegionColourDefaults& defaults);
    /// Whether the picture's embedded profile is its source, by the service's policy; else the service's profile for
    /// its colour model. Without `may_ask` the policy that asks leaves the embedded profile unused.
    void ApplyEmbeddedProfilePolicy(bool may_ask = true);
    void ApplyShape(const RegionShape& shape, RegionChanges changes);
    void PlaceItem();
    QString CropRefusal() const;
    const PageFrame* FirstPage(const std::vector<PageFrame>& frames) const;
    void FinishCentring();
    /// Crops the picture to its first page's printable area, and centres it when the preferences ask.
    void CropToPrintable();
    /// Abandons a preview being made, waits for any other preparation, makes `change` and starts a new preview.
    void RestartPreview(std::function<void()> change);
    /// What the converter is told of the page's colours, as the print tells it.
    PdfRegionColours PdfRenderColours() const;
    static PdfRegionColours PdfRenderColours(const RegionColour& colour, int preview_side);
    /// A PDF page's own profiles and intents.
    static void TakePdfColourDefaults(RegionColour& colour, const RegionColourDefaults& defaults);
    PdfRasterSettings PdfRenderSettings() const;
    /// Queues each message of a preview to the host, once for each text in the region's life.
    void ShowMessages(const QStringList& messages);
    void ApplyTurn(const TurnPictures& pictures, const RegionPictures& shown, Turn turn);
    /// Turns the geometry now and the pixels in the preparation slot, for turns that many regions take at once.
    void TurnWithoutWaiting(Turn turn);
    /// The item settings that every kind but the separation plane starts with.
    void InitItem(const QString& name, qreal z);
    /// A region with a background is as large as its background.
    void FitItemToBackground();
    /// Hands the background's artwork and geometry to the pictures that the canvas draws.
    void ShowBackground();
    /// Moves the picture, its border and its background together by inches.
    void ShiftBy(double dx, double dy);
    /// Takes contours read from the unturned picture file.
    void ApplyImageContours(CContourSet contours);
    void ApplyBorderContours(const QString& path, CContourSet contours);

    RegionHost& host_;
    RegionState state_;
    RegionPages pages_;
    std::unique_ptr<CTemplateData> template_data_;
    QPointer<Cv10Region> owner_template_background_;
    QList<QPointer<Cv10Region>> enclosed_regions_;
    QPointer<Cv10Region> enclosing_boundary_;
    RegionTasks tasks_{host_.Workers()};
    RegionPictures pictures_;
    RegionPreviewCache preview_cache_;
    RegionPointerState pointer_;
    QColor identity_colour_;
    std::function<std::int64_t()> clock_;
};

} // namespace ov::app
