// The application preferences: what the layout program remembers for its user between runs. Members are named as
// their settings keys. Lengths are in inches.
#pragma once

#include "shell/core/units.h"
#include "shell/records/setting_rows.h"

#include <QStringList>

namespace ov::app {

/// Bits of `HotSidesMask`: the smart-alignment targets.
enum HotSide : std::uint32_t {
    kHotPageLeft = 0x1,
    kHotPageTop = 0x2,
    kHotPageRight = 0x4,
    kHotPageBottom = 0x8,
    kHotPageCentreX = 0x10,
    kHotPageCentreY = 0x20,
    /// The same six for images.
    kHotImageLeft = 0x100,
    kHotImageTop = 0x200,
    kHotImageRight = 0x400,
    kHotImageBottom = 0x800,
    kHotImageCentreX = 0x1000,
    kHotImageCentreY = 0x2000,
};

struct SAppPreferences {
    /// Every member at its default; `FileBrowserPath` is empty until a load fills in the data root's folder.
    SAppPreferences();

    /// From the settings' open group. A missing key gives the default.
    void Load(QSettings& settings);
    /// Into the settings' open group, every key. The favourite folders are the store's to write.
    void Save(QSettings& settings) const;

    bool IsTemplateMode() const { return LayoutMode == 3 || LayoutMode == 4; }
    /// The unit that dialogs and palettes show lengths in.
    DisplayUnit Units() const { return static_cast<DisplayUnit>(MeasurementUnits); }

    bool DoUseThumbnails;
    bool DoUseAlpha;
    /// The display unit: 0 inches, 1 centimetres.
    int MeasurementUnits;
    /// Stored as three components.
    QColor BackgroundColorRGB;
    bool DoUseGrid;
    bool DoSnapToGrid;
    /// The corner that snaps: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    int SnapType;
    double GridSpaceX;
    double GridSpaceY;
    std::uint32_t HotSidesMask;
    float BookModeGap;
    bool DoPrintCropMarks;
    double CropDistance;
    double CropDistanceBottom;
    double CropDistanceLeftRight;
    double CropThickness;
    double CropLength;
    double CropCut;
    bool PrintAnnotation;
    bool PrintAnnotationName;
    bool PrintAnnotationExtension;
    bool PrintAnnotationDate;
    bool PrintAnnotationTime;
    int AnnotationFont;
    int LayoutMode;
    int ProofMode;
    float OriginPointX;
    float OriginPointY;
    float LockedWidth;
    float LockedHeight;
    float GutterLeftRight;
    float GutterTopBottom;
    bool DoAutoFlow;
    bool DoAutoCenter;
    bool DoCropAndZoom;
    bool DoFitOversizedImages;
    bool DoCropToPage;
    /// 0 left only, 1 both sides alike, 2 right only.
    int WhichSideToCropToPage;
    bool DoUsePlaceHolders;
    QString TemplateLayoutChosen;
    int ZoomFactorIndex;
    QString FileBrowserPath;
    int FileBrowserSort;
    bool FileBrowserSortAscending;
    bool ToolPaletteDocked;
    int StripBrowserDockState;
    bool DoNotShowProfileMismatch;
    bool DoNotShowProfileMakeSure;
    bool DoNotShowProfileDownload;
    bool DoNotShowFTPConnect;
    bool DoNotShowDeleteRegion;
    bool DoNotShowDeleteAllRegions;
    bool DoNotShowPrintIntent;
    /// Holds for one run only.
    bool DoNotShowExternalMargins;
    bool DoNotShowNoBordersContents;
    bool DoNotShowNoShapesContents;
    bool DoNotShowRotateSeparations;
    bool DoUseSplitTones;
    /// 256 to 1536 pixels.
    int PreviewBitmapSize;
    /// What the canvas may keep in memory of the previews and their copies, in MB: beyond it, the pixels of those
    /// farthest from the view wait in work files until they are shown large again. At least 64.
    int PreviewMemory;
    bool GenerateQueuedeckPreviews;
    bool PrintDirectlyToPrintServer;
    bool DoNotUpdateProfilesIndices;
    int BackgroundType;
    float BackgroundExtentLeft;
    float BackgroundExtentTop;
    float BackgroundExtentRight;
    float BackgroundExtentBottom;
    bool BackgroundExtentsSymmetrical;
    float BackgroundFrameThickness;
    QColor BackgroundColor;
    QColor BackgroundMatteColor;
    float BoundaryWidth;
    float BoundaryHeight;
    QFont TextFont;
    int TextFontSize;
    QColor TextColor;
    int TextTransparency;
    int TextAlignment;
    bool TextGenerateDropShadows;
    QColor TextBackgroundColor;
    QColor TextDropShadowColor;
    int TextDropShadowAngle;
    int TextDropShadowDistance;
    /// Stored by the store as the array `BrowserFavoritesArray`.
    QStringList BrowserFavorites;
    int HiResInitialZoom;
    bool DoLockZoomWhenAddingPages;
    bool UsePagesOverlap;
    float PagesOverlapX;
    float PagesOverlapY;
    bool InitialWindowsPositionsSet;
    bool HideTemplatesForVok;
    bool EngageCutter;
    int CutterModel;
    QString CutterConnection;
    int CutOutShape;
    double CutOutRadius;
    double SpaceBetweenCutAndImage;
    double CutHangerSpacing;
    double CutHangerSize;
    /// The hanger size in tenths of a millimetre.
    int CutHangerSizeTenth;
    bool CutImageProtection;
    bool CutBlindMode;
    bool CutBoundariesAndContours;
    bool CutNoSorting;
    QString FolderToSaveContours;
    QString FolderToSaveOVContours;
    int BrowserIconsSizeFactor;
    int BrowserFontSizeFactor;
    bool BrowserIsAListView;
    int BordersIconsSizeFactor;
    int BordersFontSizeFactor;
    bool BordersIsAListView;
    int ShapesIconsSizeFactor;
    int ShapesFontSizeFactor;
    bool ShapesIsAListView;
    bool ClearPagesAfterPrint;
};

/// One row per key, in the record's order.
std::span<const SettingRow<SAppPreferences>> PreferenceRows();

/// The page's extra margins (across, down) around an image for crop marks or, without them, for the cutter.
struct CropMargins {
    double across = 0;
    double down = 0;
};
CropMargins CropMarksMargins(const SAppPreferences& preferences);

/// The overlap of adjacent pages, 0 when they do not overlap.
float EffectivePagesOverlapX(const SAppPreferences& preferences);
float EffectivePagesOverlapY(const SAppPreferences& preferences);

} // namespace ov::app
