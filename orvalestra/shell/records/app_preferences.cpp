/*
 * Keeps the preferences through one table that ties each settings key to a member, its default
 * and, where needed, a special stored form. The constructor, Load and Save all walk that same
 * table, so a preference is added by declaring the member and giving it a row. Load then does what
 * a row cannot express: it fills in a folder known only at run time and repairs preview values
 * that are out of range. The functions at the end derive margins and overlaps from a record, so
 * that callers need not repeat which switch governs which length.
 */
#include "shell/records/app_preferences.h"

#include "platform/paths.h"

#include <array>

namespace ov::app {
namespace {

using Row = SettingRow<SAppPreferences>;
using P = SAppPreferences;

// The number of rows in the table, to be raised with each row added: more initialisers than this
// do not compile.
constexpr int kPreferenceCount = 118;
constexpr int kSmallestPreview = 256;
constexpr int kLargestPreview = 1536;
// Stands in for a stored size outside the limits. It is not the default, which is 1536 and applies
// when the key is missing.
constexpr int kRepairedPreview = 512;
/// Less than this would have the canvas read the pictures in the view afresh for almost every frame.
constexpr int kLeastPreviewMemory = 64;

// Hands out the one shared table by reference. As a function-local static it is built on first
// use, so a record constructed during static initialisation elsewhere still finds it complete.
const std::array<Row, kPreferenceCount>& rows()
{
    // The strings are the names in the user's settings: after a rename the old value is no longer
    // found and the default applies. The three BackgroundColor_ keys share the member
    // BackgroundColorRGB, one component each, while the key BackgroundColor belongs to a separate
    // member. CutHangerSize and CutHangerSizeTenth hold the same default length, 0.3 / 25.4 inches
    // (about 0.0118) and 3 tenths of a millimetre, so change them together. BrowserFavorites has
    // no row, because the store writes it as an array.
    static const std::array<Row, kPreferenceCount> table{{
        {"DoUseThumbnails", &P::DoUseThumbnails, false},
        {"DoUseAlpha", &P::DoUseAlpha, false},
        {"MeasurementUnits", &P::MeasurementUnits, 0},
        {"BackgroundColor_R", &P::BackgroundColorRGB, 255, StoredForm::Red},
        {"BackgroundColor_G", &P::BackgroundColorRGB, 255, StoredForm::Green},
        {"BackgroundColor_B", &P::BackgroundColorRGB, 255, StoredForm::Blue},
        {"DoUseGrid", &P::DoUseGrid, false},
        {"DoSnapToGrid", &P::DoSnapToGrid, false},
        {"SnapType", &P::SnapType, 0},
        {"GridSpaceX", &P::GridSpaceX, 0.5},
        {"GridSpaceY", &P::GridSpaceY, 0.5},
        {"HotSidesMask", &P::HotSidesMask, 0xFFFFFFFFu},
        {"BookModeGap", &P::BookModeGap, 0.1f},
        {"DoPrintCropMarks", &P::DoPrintCropMarks, false},
        {"CropDistance", &P::CropDistance, 0.0},
        {"CropDistanceBottom", &P::CropDistanceBottom, 0.0},
        {"CropDistanceLeftRight", &P::CropDistanceLeftRight, 0.0},
        {"CropThickness", &P::CropThickness, 0.02},
        {"CropLength", &P::CropLength, 0.25},
        {"CropCut", &P::CropCut, 0.0},
        {"PrintAnnotation", &P::PrintAnnotation, false},
        {"PrintAnnotationName", &P::PrintAnnotationName, true},
        {"PrintAnnotationExtension", &P::PrintAnnotationExtension, false},
        {"PrintAnnotationDate", &P::PrintAnnotationDate, false},
        {"PrintAnnotationTime", &P::PrintAnnotationTime, false},
        {"AnnotationFont", &P::AnnotationFont, 0},
        {"LayoutMode", &P::LayoutMode, 1},
        {"ProofMode", &P::ProofMode, 0},
        {"OriginPointX", &P::OriginPointX, 0.0f},
        {"OriginPointY", &P::OriginPointY, 0.0f},
        {"LockedWidth", &P::LockedWidth, 0.0f},
        {"LockedHeight", &P::LockedHeight, 0.0f},
        {"GutterLeftRight", &P::GutterLeftRight, 0.25f},
        {"GutterTopBottom", &P::GutterTopBottom, 0.25f},
        {"DoAutoFlow", &P::DoAutoFlow, true},
        {"DoAutoCenter", &P::DoAutoCenter, false},
        {"DoCropAndZoom", &P::DoCropAndZoom, false},
        {"DoFitOversizedImages", &P::DoFitOversizedImages, true},
        {"DoCropToPage", &P::DoCropToPage, false},
        {"WhichSideToCropToPage", &P::WhichSideToCropToPage, 1},
        {"DoUsePlaceHolders", &P::DoUsePlaceHolders, false},
        {"TemplateLayoutChosen", &P::TemplateLayoutChosen, QString()},
        {"ZoomFactorIndex", &P::ZoomFactorIndex, 3},
        // The default, the data root's test images, is filled in by Load.
        {"FileBrowserPath", &P::FileBrowserPath, QString()},
        {"FileBrowserSort", &P::FileBrowserSort, 0},
        {"FileBrowserSortAscending", &P::FileBrowserSortAscending, true},
        {"ToolPaletteDocked", &P::ToolPaletteDocked, false},
        {"StripBrowserDockState", &P::StripBrowserDockState, 2},
        {"DoNotShowProfileMismatch", &P::DoNotShowProfileMismatch, false},
        {"DoNotShowProfileMakeSure", &P::DoNotShowProfileMakeSure, false},
        {"DoNotShowProfileDownload", &P::DoNotShowProfileDownload, false},
        {"DoNotShowFTPConnect", &P::DoNotShowFTPConnect, false},
        {"DoNotShowDeleteRegion", &P::DoNotShowDeleteRegion, false},
        {"DoNotShowDeleteAllRegions", &P::DoNotShowDeleteAllRegions, false},
        {"DoNotShowPrintIntent", &P::DoNotShowPrintIntent, false},
        // The roll-paper warning comes back at every start.
        {"DoNotShowExternalMargins", &P::DoNotShowExternalMargins, false, StoredForm::WriteOnly},
        {"DoNotShowNoBordersContents", &P::DoNotShowNoBordersContents, false},
        {"DoNotShowNoShapesContents", &P::DoNotShowNoShapesContents, false},
        {"DoNotShowRotateSeparations", &P::DoNotShowRotateSeparations, false},
        {"DoUseSplitTones", &P::DoUseSplitTones, true},
        {"PreviewBitmapSize", &P::PreviewBitmapSize, 1536},
        {"PreviewMemory", &P::PreviewMemory, 512},
        {"GenerateQueuedeckPreviews", &P::GenerateQueuedeckPreviews, false},
        {"PrintDirectlyToPrintServer", &P::PrintDirectlyToPrintServer, true},
        {"DoNotUpdateProfilesIndices", &P::DoNotUpdateProfilesIndices, false},
        {"BackgroundType", &P::BackgroundType, 0},
        {"BackgroundExtentLeft", &P::BackgroundExtentLeft, 0.18f},
        {"BackgroundExtentTop", &P::BackgroundExtentTop, 0.18f},
        {"BackgroundExtentRight", &P::BackgroundExtentRight, 0.18f},
        {"BackgroundExtentBottom", &P::BackgroundExtentBottom, 0.18f},
        {"BackgroundExtentsSymmetrical", &P::BackgroundExtentsSymmetrical, true},
        {"BackgroundFrameThickness", &P::BackgroundFrameThickness, 0.1f},
        {"BackgroundColor", &P::BackgroundColor, "#FF0000"},
        {"BackgroundMatteColor", &P::BackgroundMatteColor, "#FFFFFF", StoredForm::ColourBlackIsClear},
        {"BoundaryWidth", &P::BoundaryWidth, 8.0f},
        {"BoundaryHeight", &P::BoundaryHeight, 10.0f},
        {"TextFont", &P::TextFont, QFont("Lucida Grande")},
        {"TextFontSize", &P::TextFontSize, 12},
        {"TextColor", &P::TextColor, "#000000"},
        {"TextTransparency", &P::TextTransparency, 0},
        {"TextAlignment", &P::TextAlignment, 1},
        {"TextGenerateDropShadows", &P::TextGenerateDropShadows, false},
        {"TextBackgroundColor", &P::TextBackgroundColor, "#FFFFFF", StoredForm::ColourBlackIsClear},
        {"TextDropShadowColor", &P::TextDropShadowColor, "#FF0000"},
        {"TextDropShadowAngle", &P::TextDropShadowAngle, 315},
        {"TextDropShadowDistance", &P::TextDropShadowDistance, 7},
        {"HiResInitialZoom", &P::HiResInitialZoom, 0},
        {"DoLockZoomWhenAddingPages", &P::DoLockZoomWhenAddingPages, false},
        {"UsePagesOverlap", &P::UsePagesOverlap, false},
        {"PagesOverlapX", &P::PagesOverlapX, 0.1f},
        {"PagesOverlapY", &P::PagesOverlapY, 0.1f},
        {"InitialWindowsPositionsSet", &P::InitialWindowsPositionsSet, false},
        {"HideTemplatesForVok", &P::HideTemplatesForVok, true},
        {"EngageCutter", &P::EngageCutter, false},
        {"CutterModel", &P::CutterModel, 0},
        {"CutterConnection", &P::CutterConnection, "USB"},
        {"CutOutShape", &P::CutOutShape, 0},
        {"CutOutRadius", &P::CutOutRadius, 0.125},
        {"SpaceBetweenCutAndImage", &P::SpaceBetweenCutAndImage, 0.0},
        {"CutHangerSpacing", &P::CutHangerSpacing, 0.75},
        // 0.3 mm.
        {"CutHangerSize", &P::CutHangerSize, 0.3 / 25.4},
        {"CutHangerSizeTenth", &P::CutHangerSizeTenth, 3},
        {"CutImageProtection", &P::CutImageProtection, true},
        {"CutBlindMode", &P::CutBlindMode, false},
        {"CutBoundariesAndContours", &P::CutBoundariesAndContours, false},
        {"CutNoSorting", &P::CutNoSorting, false},
        {"FolderToSaveContours", &P::FolderToSaveContours, QString()},
        {"FolderToSaveOVContours", &P::FolderToSaveOVContours, QString()},
        {"BrowserIconsSizeFactor", &P::BrowserIconsSizeFactor, 0},
        {"BrowserFontSizeFactor", &P::BrowserFontSizeFactor, 0},
        {"BrowserIsAListView", &P::BrowserIsAListView, false},
        {"BordersIconsSizeFactor", &P::BordersIconsSizeFactor, 0},
        {"BordersFontSizeFactor", &P::BordersFontSizeFactor, 0},
        {"BordersIsAListView", &P::BordersIsAListView, false},
        {"ShapesIconsSizeFactor", &P::ShapesIconsSizeFactor, 0},
        {"ShapesFontSizeFactor", &P::ShapesFontSizeFactor, 0},
        {"ShapesIsAListView", &P::ShapesIsAListView, false},
        {"ClearPagesAfterPrint", &P::ClearPagesAfterPrint, false},
    }};
    return table;
}

// Looked up when a load needs it rather than held as a default in the table, so that constructing
// a record does not ask for the data folder. The trailing slash is part of the value.
QString test_images_folder()
{
    return QString::fromStdString(data_folder("test images").string()) + '/';
}

} // namespace

SAppPreferences::SAppPreferences()
{
    // The header gives the members no initialisers, so a number or bool declared without a row
    // here would start with an indeterminate value.
    ApplyDefaults<SAppPreferences>(*this, rows());
}

// The span is a view of the static table, not a copy, so callers may keep it while the program
// runs.
std::span<const SettingRow<SAppPreferences>> PreferenceRows()
{
    return rows();
}

// The repairs come after the rows are read, since reading would overwrite them. They change only
// this record; the settings keep the old values until a Save.
void SAppPreferences::Load(QSettings& settings)
{
    LoadRows<SAppPreferences>(*this, rows(), settings);
    // Tests for the key, not for an empty value: a path stored as empty stays empty. As Save
    // writes every key, saving a record that was never loaded stores the empty path, and later
    // loads no longer fill in the folder.
    if (!settings.contains("FileBrowserPath"))
        FileBrowserPath = test_images_folder();
    // Both limits are allowed. A value outside them is replaced rather than moved to the nearer
    // limit: 200 and 2048 both become 512.
    if (PreviewBitmapSize < kSmallestPreview || PreviewBitmapSize > kLargestPreview)
        PreviewBitmapSize = kRepairedPreview;
    // Raised to the minimum only, with no upper limit: 16 becomes 64, and 4096 stays.
    PreviewMemory = std::max(PreviewMemory, kLeastPreviewMemory);
}

// Needs the same group open as Load, or the next load will not find the keys and falls back to the
// defaults.
void SAppPreferences::Save(QSettings& settings) const
{
    SaveRows<SAppPreferences>(*this, rows(), settings);
}

// Crop marks take precedence: while they are printed, the cutter's spacing is not added, even with
// the cutter engaged.
CropMargins CropMarksMargins(const SAppPreferences& preferences)
{
    if (preferences.DoPrintCropMarks) {
        // The part of the mark that lies beyond the cut. With length 0.25, cut 0.05, left-right
        // distance 0.1 and distance 0.2, the mark is 0.2, so across is 0.3 and down 0.4. The sums
        // pass through float, so compare them with a tolerance, not for equality with a double.
        const float mark = static_cast<float>(preferences.CropLength - preferences.CropCut);
        return {.across = static_cast<float>(mark + preferences.CropDistanceLeftRight),
                .down = static_cast<float>(mark + preferences.CropDistance)};
    }
    // A spacing of zero or less falls through to zero margins, so the cutter never yields a
    // negative margin.
    if (preferences.EngageCutter && preferences.SpaceBetweenCutAndImage > 0)
        return {.across = preferences.SpaceBetweenCutAndImage, .down = preferences.SpaceBetweenCutAndImage};
    return {};
}

// Use this rather than PagesOverlapX: the member keeps its length, 0.1 by default, while the
// overlap is switched off.
float EffectivePagesOverlapX(const SAppPreferences& preferences)
{
    return preferences.UsePagesOverlap ? preferences.PagesOverlapX : 0.0f;
}

float EffectivePagesOverlapY(const SAppPreferences& preferences)
{
    // The same switch governs both directions, so one cannot overlap while the other is off;
    // setting its length to 0 does that.
    return preferences.UsePagesOverlap ? preferences.PagesOverlapY : 0.0f;
}

} // namespace ov::app
