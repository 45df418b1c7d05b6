/*
 * Carries out the commands that place, size, centre, repeat and tone a region. On import,
 * ApplyImportSizing applies the computed scale, crop and shift at once and leaves turn, centring
 * and crop to the page as pending flags. FinishPlacement then consumes these flags, and hands the
 * centring to FinishCentring where a turn has to come first. The later commands read the page in
 * scene units, work out inches, and change the region through SetScale, SetPosition, SetCrop or
 * ApplyShape before asking the host to refresh.
 */
#include "corrections/model/separations/plane_groups.h"
#include "formats/printer_types.h"
#include "layout/model/region/cv10_region.h"
#include "layout/records/region/region_crop.h"
#include "printing/model/printer_state.h"
#include "shell/core/units.h"

#include <cmath>
#include <memory>

namespace ov::app {
namespace {

// Page frames, margins and the item's scene position are in thousandths of an inch, placements in
// inches: 8500 in the scene is 8.5 here.
constexpr double kMilsPerInch = 1000.0;

// Typed values come back rounded, so a field counts as edited only from the tolerance on; a
// difference of exactly the tolerance is a change.
bool differs(double a, double b)
{
    return std::abs(a - b) >= kGeometryTolerance;
}

// Equality with one to about twelve digits: 1 + 5e-13 gives 0.5 <= 1 and passes, 1 + 2e-12 gives 2
// <= 1 and fails.
bool fuzzy_one(double factor)
{
    return std::abs(factor - 1) * 1e12 <= std::min(std::abs(factor), 1.0);
}

} // namespace

// Gathers preferences, first page and the source's hints into one input, lets import_sizing
// decide, and applies its answer. What cannot be done yet is only flagged for FinishPlacement.
void Cv10Region::ApplyImportSizing()
{
    const SAppPreferences& prefs = host_.Preferences();
    const std::vector<PageFrame> frames = host_.PageFrames();
    const CImageDescription& description = state_.source.description;
    ImportSizingInput in;
    in.ProofMode = prefs.ProofMode;
    in.LayoutMode = prefs.LayoutMode;
    in.LockedWidth = prefs.LockedWidth;
    in.LockedHeight = prefs.LockedHeight;
    in.DoCropAndZoom = prefs.DoCropAndZoom;
    in.DoAutoCenter = prefs.DoAutoCenter;
    if (!frames.empty())
        in.firstPageMargins = {frames.front().margins.width() / kMilsPerInch,
                               frames.front().margins.height() / kMilsPerInch};
    in.naturalWidth = state_.placement.naturalWidth;
    in.naturalHeight = state_.placement.naturalHeight;
    in.turnAsked = description.rotateToCell != 0;
    in.turnAllowed = description.placedRotated != 0;
    // The value is passed in any case, but presetScale is filled only for a picture marked as
    // fitted, so the two are not interchangeable.
    in.presetScaleValue = description.fitScale;
    if (description.fitted)
        in.presetScale = description.fitScale;
    const ImportSizing sizing = import_sizing(in);
    // The hints are wiped in the source's description itself, so that later readers of it do not
    // see them again.
    if (sizing.hintsCleared) {
        state_.source.description.rotateToCell = 0;
        state_.source.description.placedRotated = 0;
    }
    if (sizing.scale)
        SetScale(*sizing.scale, *sizing.scale);
    if (sizing.crop)
        SetCrop(sizing.crop->left, sizing.crop->top, sizing.crop->width, sizing.crop->height);
    // The shift is relative, and is added to the position as the scale and crop above have left
    // it; it therefore has to come last.
    if (sizing.moveX != 0 || sizing.moveY != 0)
        SetPosition(state_.placement.positionX + sizing.moveX, state_.placement.positionY + sizing.moveY);
    // The flags are given the outcome, true or false, so a pending flag from earlier does not
    // survive a sizing that asks for none.
    state_.flags.set(RegionFlag::TurnPending, sizing.turnPending);
    state_.flags.set(RegionFlag::CentrePending, sizing.centrePending);
    if (prefs.DoCropToPage && !frames.empty()) {
        // Only a picture that sticks out is flagged. With margins from 250 to 8250 across, an item
        // at 250 that is 8100 wide ends at 8350 and is flagged.
        const QRectF bounds(pos(), QSizeF(state_.placement.itemWidth, state_.placement.itemHeight));
        if (!frames.front().margins.contains(bounds))
            state_.flags.set(RegionFlag::CropToPagePending);
    }
}

void Cv10Region::FinishPlacement()
{
    // The pending flags are still untouched at this point, so the repeated call finds all of its
    // work to do.
    if (tasks_.IsRunning(RegionTasks::Slot::Preparation)) {
        // Goes on from the running preparation's completion rather than from a loop of events here.
        tasks_.AfterApplied(RegionTasks::Slot::Preparation, this, [this] { FinishPlacement(); });
        return;
    }
    if (host_.ActiveRegion() != this)
        host_.SetActiveRegion(this);
    setSelected(true);
    host_.Refresh(*this, RegionChange::StatusText | RegionChange::Decorations | RegionChange::SettingsPanel |
                             RegionChange::PropertiesPalette);
    // A crop to the page takes the place of the immediate centring and of the trimming in the
    // other branch. Each pending flag is cleared before its command runs, so that it is carried
    // out once.
    if (state_.flags.has(RegionFlag::CropToPagePending)) {
        state_.flags.clear(RegionFlag::CropToPagePending);
        host_.Refresh(*this, RegionChange::Pages);
        CropToPage();
    } else {
        // With a turn pending the centring is left flagged: width and height are about to change
        // places, and FinishCentring does it after the turn.
        if (state_.flags.has(RegionFlag::CentrePending) && !state_.flags.has(RegionFlag::TurnPending)) {
            state_.flags.clear(RegionFlag::CentrePending);
            host_.Refresh(*this, RegionChange::Pages);
            CenterOnPage();
        }
        host_.Refresh(*this, RegionChange::Pages);
        const std::vector<PageFrame> frames = host_.PageFrames();
        // A region that covers no page has nothing to be trimmed against, and the null page skips
        // the trimming.
        const PageFrame* page = pages_.pages.empty() ? nullptr : FirstPage(frames);
        if (page && !state_.flags.has(RegionFlag::SeparationPlane)) {
            const QRectF bounds(pos(), QSizeF(state_.placement.itemWidth, state_.placement.itemHeight));
            const auto [fw, fh] = trim_factors(bounds, page->margins);
            // The factors shrink the crop's extent and leave its left and top alone, so the
            // picture loses its right and bottom: a crop width of 0.5 with a factor of 0.8 becomes
            // 0.4. Factors of one to rounding leave the crop untouched.
            if (!fuzzy_one(fw) || !fuzzy_one(fh)) {
                const RegionPlacement& p = state_.placement;
                SetCrop(p.cropLeft, p.cropTop, p.cropWidth * fw, p.cropHeight * fh);
            }
        }
    }
    if (state_.flags.has(RegionFlag::TurnPending)) {
        // The handler has to disconnect itself, but its connection exists only once connect has
        // returned; the shared pointer is captured first and filled afterwards.
        state_.flags.clear(RegionFlag::TurnPending);
        // The centring waits for the turn's completion, not for a loop of events here.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(this, &Cv10Region::TurnApplied, this, [this, once] {
            // Without this, every later turn of the region would come back here too.
            disconnect(*once);
            FinishCentring();
        });
        // Started only after the connection is made, so that the signal cannot be missed.
        Rotate(true);
    } else if (state_.flags.has(RegionFlag::Text) || state_.flags.has(RegionFlag::Boundary) ||
               state_.flags.has(RegionFlag::TemplateBackground)) {
        // What the program draws shows through the region's own colour plan from here; an opened picture starts its
        // preview as the window adds it.
        PreparePreview();
    }
    // The cut lines of a PDF page or a Photoshop document travel with the file.
    ReadImageContours();
}

// The second half of FinishPlacement, run when the turn has been applied. It does nothing if no
// centring was asked for.
void Cv10Region::FinishCentring()
{
    if (!state_.flags.has(RegionFlag::CentrePending))
        return;
    state_.flags.clear(RegionFlag::CentrePending);
    host_.Refresh(*this, RegionChange::Pages);
    CenterOnPage();
}

// Centres the region in the printable area of its page and takes the regions it encloses along. It
// stays where it is if it covers no page or several, or is larger than the area.
void Cv10Region::CenterOnPage()
{
    // A framed picture stands where its frame puts it: its template is centred instead.
    if (state_.flags.has(RegionFlag::InTemplateFrame)) {
        if (Cv10Region* owner = owner_template_background_)
            owner->CenterOnPage();
        return;
    }
    if (pages_.pages.size() != 1)
        return;
    const std::vector<PageFrame> frames = host_.PageFrames();
    const PageFrame* page = FirstPage(frames);
    if (!page)
        return;
    const SizeIn copy = copy_size(state_.shape());
    QRectF printable = page->printable;
    // On a roll the P10000 prints into the top and bottom margins too, but keeps the larger of them free at both ends.
    const PrinterState* printer = host_.Printer();
    const bool roll = printer && IsP10000Type(printer->PrinterTypeCode()) && !printer->IsSheetMode();
    double roll_margin = 0;
    if (roll) {
        const PageMargins margins = host_.Margins();
        // The margins are added to the height and the larger one is taken off twice in the test
        // below. With margins of 125 and 500, a printable height of 23.375 inches becomes 24, and
        // a copy may be 24 - 1 = 23 inches high.
        printable.adjust(0, -margins.top, 0, margins.bottom);
        roll_margin = 2 * std::max(margins.top, margins.bottom) / kMilsPerInch;
    }
    printable = QRectF(printable.topLeft() / kMilsPerInch, printable.size() / kMilsPerInch);
    // A crop to the page is worked out in single precision, so a picture cropped to the page's very size may exceed it
    // by a rounding error; it fits.
    constexpr double kRounding = 1e-5;
    if (copy.width > printable.width() + kRounding || copy.height > printable.height() - roll_margin + kRounding)
        return;
    const QPointF before = pos();
    // Half of the free space goes before the copy: 8 inches printable from 0.25 and a copy 4
    // inches wide give (8 - 4) / 2 + 0.25 = 2.25.
    SetPosition((printable.width() - copy.width) / 2 + printable.left(),
                (printable.height() - copy.height) / 2 + printable.top());
    // Measured on the item, in scene units, so that the enclosed regions move by exactly what the
    // region did.
    const QPointF moved = pos() - before;
    MoveEnclosedRegions(moved.x(), moved.y());
    host_.Refresh(*this, RegionChange::SettingsPanel | RegionChange::PropertiesPalette);
}

namespace {

// Regions with any of these flags are left alone by both fitting commands, which test the whole
// mask at once.
constexpr std::uint32_t kNotFitted =
    static_cast<std::uint32_t>(RegionFlag::ExchangeImage) | static_cast<std::uint32_t>(RegionFlag::InTemplateFrame) |
    static_cast<std::uint32_t>(RegionFlag::Background) | static_cast<std::uint32_t>(RegionFlag::Text) |
    static_cast<std::uint32_t>(RegionFlag::Boundary) | static_cast<std::uint32_t>(RegionFlag::TemplateBackground);

} // namespace

// Scales the picture by one factor until it touches the margins in one direction, and centres it
// in the other. Margins of 8 x 10 around a 4 x 4 picture give min(2, 2.5) = 2, so it is 8 x 8 and
// starts 1 inch below the top margin.
void Cv10Region::FitProportionally()
{
    const std::vector<PageFrame> frames = host_.PageFrames();
    const PageFrame* page = pages_.pages.size() == 1 ? FirstPage(frames) : nullptr;
    if ((state_.flags.bits & kNotFitted) || !page)
        return;
    const QRectF m(page->margins.topLeft() / kMilsPerInch, page->margins.size() / kMilsPerInch);
    const RegionPlacement& p = state_.placement;
    // With a border, the border is what fills the margins, so its natural size counts instead of
    // the cropped picture's.
    const auto w0 =
        static_cast<float>(state_.border ? state_.border->geometry.naturalWidth : p.naturalWidth * p.crop().width);
    const auto h0 =
        static_cast<float>(state_.border ? state_.border->geometry.naturalHeight : p.naturalHeight * p.crop().height);
    const float s = std::min(static_cast<float>(m.width()) / w0, static_cast<float>(m.height()) / h0);
    SetPosition(static_cast<float>((m.width() - s * w0) / 2 + m.left()),
                static_cast<float>((m.height() - s * h0) / 2 + m.top()));
    SetScale(s, s);
    host_.Refresh(*this, RegionChange::Geometry);
}

// Gives each axis its own factor, so the proportions change: a 4 x 4 picture in margins of 8 x 10
// is scaled by 2 and 2.5 from their top left corner.
void Cv10Region::FillNonProportionally()
{
    const std::vector<PageFrame> frames = host_.PageFrames();
    const PageFrame* page = pages_.pages.size() == 1 ? FirstPage(frames) : nullptr;
    if ((state_.flags.bits & kNotFitted) || !page)
        return;
    const QRectF m(page->margins.topLeft() / kMilsPerInch, page->margins.size() / kMilsPerInch);
    const RegionPlacement& p = state_.placement;
    // The cropped size, so that a cropped picture fills the margins too.
    const double w0 = state_.border ? state_.border->geometry.naturalWidth : p.naturalWidth * p.crop().width;
    const double h0 = state_.border ? state_.border->geometry.naturalHeight : p.naturalHeight * p.crop().height;
    SetPosition(static_cast<float>(m.left()), static_cast<float>(m.top()));
    SetScale(static_cast<float>(m.width() / w0), static_cast<float>(m.height() / h0));
    host_.Refresh(*this, RegionChange::Geometry);
}

// Takes over the values of an edited geometry by comparing them with the present ones. All the
// fields arrive filled in, so the differences alone tell what was edited.
void Cv10Region::ApplyGeometry(const CRegionGeometry& values, bool keep_proportions, bool apply_scale)
{
    CRegionGeometry current;
    GetGeometry(current);
    if (differs(values.x, current.x) || differs(values.y, current.y)) {
        SetPosition(values.x, values.y);
    } else if (state_.flags.has(RegionFlag::SeparationPlane) && !state_.separation.separationGroup.isNull()) {
        // Every plane of the set takes the size, turned or not, so that they stay in register.
        QList<QPointer<Cv10Region>> planes = host_.SeparationPlanes(state_.separation.separationGroup);
        // The region being edited belongs to the set even where the host's list does not contain
        // it.
        if (!planes.contains(this))
            planes.prepend(this);
        SyncSeparationPlaneGeometry(planes, values, keep_proportions, apply_scale, state_.placement.rotation);
        return;
    }
    ApplySizeValues(values, keep_proportions, apply_scale);
}

// A changed width comes before a changed height, and either before a changed scale; the scales
// count only when no size has changed and apply_scale is set.
void Cv10Region::ApplySizeValues(const CRegionGeometry& values, bool keep_proportions, bool apply_scale)
{
    CRegionGeometry current;
    GetGeometry(current);
    if (state_.flags.has(RegionFlag::ExchangeImage))
        return;
    const bool width_changed = differs(values.width, current.width);
    const bool height_changed = differs(values.height, current.height);
    if (!width_changed && !height_changed) {
        if (!apply_scale) {
            host_.Refresh(*this, RegionChange::Decorations);
            return;
        }
        const bool sx_changed = differs(values.scale_x, current.scale_x);
        const bool sy_changed = differs(values.scale_y, current.scale_y);
        // With kept proportions the edited scale goes to both axes; otherwise the other axis keeps
        // its present one.
        if (sy_changed)
            SetScale(keep_proportions ? values.scale_y : current.scale_x, values.scale_y);
        else if (sx_changed)
            SetScale(values.scale_x, keep_proportions ? values.scale_x : current.scale_y);
        host_.Refresh(*this, RegionChange::Decorations);
        return;
    }
    const Axis axis = width_changed ? Axis::Across : Axis::Down;
    const double size = width_changed ? values.width : values.height;
    if (keep_proportions) {
        // The natural size of one copy: the border's, or the picture's as cropped.
        const RegionPlacement& p = state_.placement;
        const imaging::CropFractions crop = p.crop();
        const double natural =
            state_.border
                ? (width_changed ? state_.border->geometry.naturalWidth : state_.border->geometry.naturalHeight)
                : (width_changed ? p.naturalWidth * crop.width : p.naturalHeight * crop.height);
        // A picture 6 inches wide and cropped to half has a natural width of 3, so a width of 4.5
        // gives a scale of 1.5 on both axes.
        SetScale(size / natural, size / natural);
    } else {
        ApplyShape(with_copy_size(state_.shape(), axis, size), RegionChange::StatusText);
    }
    host_.Refresh(*this, RegionChange::Decorations);
}

// The fields depend on each other, so one group is applied per call: first across, then down, then
// the total width, the total height and the mode. A total width that differs along with the steps
// is therefore not applied.
void Cv10Region::ApplyStepAndRepeatData(const CStepAndRepeatState& values)
{
    if (state_.flags.has(RegionFlag::ExchangeImage) || state_.flags.has(RegionFlag::Background))
        return;
    CStepAndRepeatState current;
    GetStepAndRepeat(current);
    if (differs(values.steps, current.steps) || differs(values.spacing_x, current.spacing_x)) {
        if (differs(values.spacing_x, current.spacing_x))
            SetTileSpacingX(values.spacing_x);
        if (differs(values.steps, current.steps))
            SetTileCountX(values.steps);
    } else if (differs(values.repeats, current.repeats) || differs(values.spacing_y, current.spacing_y)) {
        if (differs(values.spacing_y, current.spacing_y))
            SetTileSpacingY(values.spacing_y);
        if (differs(values.repeats, current.repeats))
            SetTileCountY(values.repeats);
    } else if (differs(values.width, current.width)) {
        SetTiledWidth(values.width);
    } else if (differs(values.height, current.height)) {
        SetTiledHeight(values.height);
    } else if (values.mode != current.mode) {
        state_.placement.tileMode = values.mode;
    }
    host_.Refresh(*this, RegionChange::Repaint | RegionChange::Decorations);
}

// Ends a drag. The rectangle is in scene units: it is divided down to inches for a move, and
// handed on as it is for a resize.
void Cv10Region::CommitMoveOrResize(const QRectF& rect, bool resize, Handle handle, bool tile_drag)
{
    if (!resize && state_.flags.has(RegionFlag::Background)) {
        // The item's corner is the background's: picture and border follow it by the same displacement.
        const CImageDescription& background = state_.framing.description;
        // The displacement is measured from the background's own corner: a left edge of 2500 with
        // the background at 2.0 inches shifts everything by 0.5.
        ShiftBy(rect.left() / kMilsPerInch - background.posX, rect.top() / kMilsPerInch - background.posY);
        PlaceItem();
        host_.Refresh(*this, RegionChange::Geometry);
        return;
    }
    if (!resize) {
        state_.set_shape(commit_move(state_.shape(), rect.topLeft() / kMilsPerInch));
        PlaceItem();
        host_.Refresh(*this, RegionChange::Geometry);
        return;
    }
    // An empty answer means that the drag gives no usable shape, and the region stays as it was.
    if (const auto shape = commit_resize(state_.shape(), rect, handle, tile_drag)) {
        ApplyShape(*shape, RegionChange::Geometry);
        PlaceItem();
    }
}

// Only works out the rectangle for the drag and changes nothing; CommitMoveOrResize does that when
// the drag ends.
QRectF Cv10Region::ProportionalResizeRect(Handle handle, double dx, double dy) const
{
    const QRectF rect(pos(), QSizeF(state_.placement.itemWidth, state_.placement.itemHeight));
    return proportional_resize_rect(rect, handle, dx, dy, state_.placement, false);
}

// Goes back to the natural size, except for regions with one of the flags below.
void Cv10Region::ResetScale()
{
    constexpr std::uint32_t kKeepsItsSize =
        static_cast<std::uint32_t>(RegionFlag::Text) | static_cast<std::uint32_t>(RegionFlag::Background) |
        static_cast<std::uint32_t>(RegionFlag::Boundary) | static_cast<std::uint32_t>(RegionFlag::InTemplateFrame);
    if (state_.flags.bits & kKeepsItsSize)
        return;
    SetScale(1.0, 1.0);
    host_.Refresh(*this, RegionChange::Geometry);
}

void Cv10Region::SetGlobalToning(const std::array<float, 6>& values, int blend)
{
    // The running preparation read the old values; it finishes and its result is applied before they change.
    RestartPreview([this, values, blend] {
        // The values are captured by copy, so the change does not depend on the caller's array
        // still being there when it runs.
        RegionCorrections& corrections = state_.corrections;
        corrections.globalToningOn = true;
        corrections.toningValues = values;
        corrections.toningBlend = static_cast<float>(blend);
    });
    host_.Refresh(*this, RegionChange::Repaint);
}

} // namespace ov::app
