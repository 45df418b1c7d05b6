// The print settings of one printer: profiles and intents, quality and ink set, paper options, medium, page size,
// compensation, sharpening and separations. The store keeps one record per printer, in the printer's group, and holds
// the current printer's; snapshots keep one in their own file.
#pragma once

#include "colour/records/favorite_profile.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <array>
#include <cstdint>

namespace ov::app {

struct CPrintSetup {
    static constexpr int kTintKnots = 8;
    static constexpr int kTintRangeLimits = 2;
    /// The page-size choice that stands for the custom size.
    static constexpr int kCustomPageSize = -2;

    /// The paper profile's description, as the profile lists show it, not its file name.
    QString PrinterProfile;
    QString RGBProfile;
    int RGBIntent = 0;
    QString CMYKProfile;
    int CMYKIntent = 0;
    QString GrayProfile;
    int GrayIntent = 0;
    int LabIntent = 0;
    QString ProoferProfile;
    int ProoferIntent = 0;
    QString ColorizeProfile;
    int EmbeddedProfileAction = 0;
    int PDFEmbeddedAction = 0;
    int BlackPoint = 0;
    int TintBlend = 0;
    /// The a/b knots of the toning, 16-bit values.
    std::array<int, kTintKnots> QuadTintsABs{};
    int NumberOfTintsRanges = 0;
    std::array<float, kTintRangeLimits> TintsRangesValues{};
    bool DoUseContrast = false;
    float Contrast = 0;
    /// The quality's identifier where the quality list has them, else its position.
    int QualityChosen = 0;
    int InksetChosen = 0;
    bool CenterMargins = false;
    bool SheetPaper = false;
    bool Borderless = false;
    bool AutoCutRollPaper = false;
    bool InkedArea = false;
    bool VOKSaveRollPaper = false;
    int PaperTray = 0;
    QString MediaName;
    /// Kept and restored; nothing reads it.
    bool GetLibSpecificDefaults = false;
    QString PrintToFolder;
    bool DoPrintToFile = false;
    int InkLimit = 0;
    /// The printer's own option defaults were applied once.
    bool DefaultsSet = false;
    /// The dither resolution as the resolution list writes it; a text that no entry has leaves the current one.
    QString DitherDPI;
    /// A page size of the printer, or `kCustomPageSize`.
    int PaperSizeSelected = 0;
    /// Inches; -1 when no custom size was chosen.
    float CustomSizeWidthSelected = 0;
    float CustomSizeHeightSelected = 0;
    int DoUseGlobalCompensation = 0;
    double GlobalCompensationX = 0;
    double GlobalCompensationY = 0;
    /// The store loads and saves them in the printer's group under keys of their own.
    QList<SFavoriteProfile> FavoriteProfiles;
    bool DefaultSharpeningOn = false;
    int DefaultSharpeningRadius = 0;
    float DefaultSharpeningMagnitude = 0;
    QString DefaultWideGamut;
    QString DefaultNarrowGamut;
    /// The medium's option switches for the gateway.
    QString ExtraParameters;
    /// The medium's settings document of a printer described by a media XML document.
    QString ExtraXML;
    QString PDFRGBProfile;
    QString PDFCMYKProfile;
    QString PDFGrayProfile;
    /// A position in the list of dot-shape names.
    int SeparationsDotShape = 0;
    double SeparationsFrequency = 0;
    double SeparationsAngle = 0;
    QString SeparationsDotGainProfile;
    bool SeparationsExcludeCMYK = false;
    bool SeparationsConvertToGray = false;

    /// Every setting at its default; the favourites stay empty.
    CPrintSetup();

    bool operator==(const CPrintSetup&) const = default;
};

/// Bits of a printer's option word: what a new print setup of the printer starts with.
enum PrinterOptionBits : std::uint32_t {
    kOptionSheetPaper = 1 << 0,
    kOptionAutoCut = 1 << 1,
    kOptionInkedArea = 1 << 2,
};

/// The first time a printer with options is used, its option word presets the paper, the cutter and the inked
/// length; later the user's choices stand.
void ApplyPrinterOptionDefaults(CPrintSetup& setup, std::uint32_t option_flags);

/// Fills every setting from the group that `settings` has open; a missing key gives the default. The favourites are
/// not touched.
void LoadPrintSetup(CPrintSetup& setup, QSettings& settings);
/// Writes every setting into the open group.
void SavePrintSetup(const CPrintSetup& setup, QSettings& settings);

} // namespace ov::app
