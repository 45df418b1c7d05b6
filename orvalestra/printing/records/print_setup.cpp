#include "printing/records/print_setup.h"

#include "corrections/separations/records/dot_shapes.h"
#include "shell/records/setting_rows.h"

namespace ov::app {
namespace {

using Row = SettingRow<CPrintSetup>;

constexpr const char* kTintKnotsArray = "QuadTintsABs";
constexpr const char* kTintKnotKey = "ABs";
constexpr const char* kTintRangesArray = "TintsRangesValues";
constexpr const char* kTintRangeKey = "TintsRanges";
/// The middle of the a/b scale: no tint.
constexpr int kNeutralTintKnot = 32768;

/// The order of the rows is the order of the keys in the file. The two arrays go between "DoUseContrast" and
/// "Media_Name" (see `kArraysAfterRow`).
const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        {"PrinterProfile", &CPrintSetup::PrinterProfile, QString("No Paper Profile Selected")},
        {"RGBProfile", &CPrintSetup::RGBProfile, QString("Adobe RGB (1998)")},
        {"RGBIntent", &CPrintSetup::RGBIntent, 0},
        {"CMYKProfile", &CPrintSetup::CMYKProfile, QString("None")},
        {"CMYKIntent", &CPrintSetup::CMYKIntent, 0},
        {"GrayProfile", &CPrintSetup::GrayProfile, QString("Gray Gamma 2.2")},
        {"GrayIntent", &CPrintSetup::GrayIntent, 0},
        {"LabIntent", &CPrintSetup::LabIntent, 2},
        {"ProoferProfile", &CPrintSetup::ProoferProfile, QString("None")},
        {"ProoferIntent", &CPrintSetup::ProoferIntent, 0},
        {"ColorizeProfile", &CPrintSetup::ColorizeProfile, QString("None")},
        {"Embedded Profile Action", &CPrintSetup::EmbeddedProfileAction, 1},
        {"PDF_Embedded_Action", &CPrintSetup::PDFEmbeddedAction, 1},
        {"PDFRGBProfile", &CPrintSetup::PDFRGBProfile, QString("sRGB IEC61966-2.1")},
        {"PDFCMYKProfile", &CPrintSetup::PDFCMYKProfile, QString("GRACoL2013_CPRC6.icc")},
        {"PDFGrayProfile", &CPrintSetup::PDFGrayProfile, QString("Gray Gamma 2.2")},
        {"Quality Chosen", &CPrintSetup::QualityChosen, 0},
        {"Inkset Chosen", &CPrintSetup::InksetChosen, 0},
        {"Auto Cut Roll Paper", &CPrintSetup::AutoCutRollPaper, false},
        {"InkedArea", &CPrintSetup::InkedArea, false},
        {"VOK_SaveRollPaper", &CPrintSetup::VOKSaveRollPaper, false},
        {"Borderless", &CPrintSetup::Borderless, false},
        {"CenterMargins", &CPrintSetup::CenterMargins, false},
        {"SheetPaper", &CPrintSetup::SheetPaper, true},
        {"BlackPoint", &CPrintSetup::BlackPoint, 50},
        {"TintBlend", &CPrintSetup::TintBlend, 50},
        {"Contrast", &CPrintSetup::Contrast, 0.0f},
        {"DoUseContrast", &CPrintSetup::DoUseContrast, true},
        {"Media_Name", &CPrintSetup::MediaName, QString("Default_Media_Name")},
        {"Paper_Tray", &CPrintSetup::PaperTray, 0},
        {"InkLimit", &CPrintSetup::InkLimit, 100},
        {"DefaultsSet", &CPrintSetup::DefaultsSet, false},
        {"DitherDPI", &CPrintSetup::DitherDPI, QString("NotSetYet")},
        {"Get Lib Specific Defaults", &CPrintSetup::GetLibSpecificDefaults, true},
        {"PaperSizeSelected", &CPrintSetup::PaperSizeSelected, 0},
        {"CustomSizeWidthSelected", &CPrintSetup::CustomSizeWidthSelected, -1.0f},
        {"CustomSizeHeightSelected", &CPrintSetup::CustomSizeHeightSelected, -1.0f},
        {"PrintToFolder", &CPrintSetup::PrintToFolder, QString()},
        {"DoPrintToFile", &CPrintSetup::DoPrintToFile, false},
        {"DoUseGlobalCompensation", &CPrintSetup::DoUseGlobalCompensation, 0},
        {"GlobalCompensationX", &CPrintSetup::GlobalCompensationX, 0.0},
        {"GlobalCompensationY", &CPrintSetup::GlobalCompensationY, 0.0},
        {"DefaultSharpeningOn", &CPrintSetup::DefaultSharpeningOn, false},
        {"DefaultSharpeningRadius", &CPrintSetup::DefaultSharpeningRadius, 3},
        {"DefaultSharpeningMagnitude", &CPrintSetup::DefaultSharpeningMagnitude, 1.0f},
        {"DefaultWideGamut", &CPrintSetup::DefaultWideGamut, QString()},
        {"DefaultNarrowGamut", &CPrintSetup::DefaultNarrowGamut, QString()},
        {"ExtraParameters", &CPrintSetup::ExtraParameters, QString()},
        {"ExtraXML", &CPrintSetup::ExtraXML, QString()},
        {"SeparationsDotShape", &CPrintSetup::SeparationsDotShape,
         CDotShapes::Instance().IndexOfCode(CDotShapes::Instance().DefaultCode())},
        {"SeparationsFrequency", &CPrintSetup::SeparationsFrequency, 45.0},
        {"SeparationsAngle", &CPrintSetup::SeparationsAngle, 35.0},
        {"SeparationsDotGainProfile", &CPrintSetup::SeparationsDotGainProfile, QString()},
        {"SeparationsExcludeCMYK", &CPrintSetup::SeparationsExcludeCMYK, false},
        {"SeparationsConvertToGray", &CPrintSetup::SeparationsConvertToGray, false},
    };
    return table;
}

/// The arrays are written after this many rows.
constexpr std::size_t kArraysAfterRow = 28;

float default_range_limit(int index)
{
    return 0.33f * static_cast<float>(index + 1);
}

void load_arrays(CPrintSetup& setup, QSettings& settings)
{
    const int knots = settings.beginReadArray(kTintKnotsArray);
    for (int i = 0; i < CPrintSetup::kTintKnots; ++i) {
        settings.setArrayIndex(i);
        const QVariant value = i < knots ? settings.value(kTintKnotKey) : QVariant();
        setup.QuadTintsABs[i] = value.isValid() ? value.toInt() : kNeutralTintKnot;
    }
    settings.endArray();
    const int limits = settings.beginReadArray(kTintRangesArray);
    for (int i = 0; i < CPrintSetup::kTintRangeLimits; ++i) {
        settings.setArrayIndex(i);
        const QVariant value = i < limits ? settings.value(kTintRangeKey) : QVariant();
        setup.TintsRangesValues[i] = value.isValid() ? value.toFloat() : default_range_limit(i);
    }
    settings.endArray();
}

void save_arrays(const CPrintSetup& setup, QSettings& settings)
{
    settings.beginWriteArray(kTintKnotsArray, CPrintSetup::kTintKnots);
    for (int i = 0; i < CPrintSetup::kTintKnots; ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kTintKnotKey, setup.QuadTintsABs[i]);
    }
    settings.endArray();
    settings.setValue("NumberOfTintsRanges", setup.NumberOfTintsRanges);
    settings.beginWriteArray(kTintRangesArray, CPrintSetup::kTintRangeLimits);
    for (int i = 0; i < CPrintSetup::kTintRangeLimits; ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kTintRangeKey, static_cast<double>(setup.TintsRangesValues[i]));
    }
    settings.endArray();
}

} // namespace

CPrintSetup::CPrintSetup()
{
    ApplyDefaults<CPrintSetup>(*this, rows());
    QuadTintsABs.fill(kNeutralTintKnot);
    NumberOfTintsRanges = 3;
    for (int i = 0; i < kTintRangeLimits; ++i)
        TintsRangesValues[i] = default_range_limit(i);
}

void ApplyPrinterOptionDefaults(CPrintSetup& setup, std::uint32_t option_flags)
{
    if (option_flags == 0 || setup.DefaultsSet)
        return;
    setup.SheetPaper = (option_flags & kOptionSheetPaper) != 0;
    setup.AutoCutRollPaper = (option_flags & kOptionAutoCut) != 0;
    setup.InkedArea = (option_flags & kOptionInkedArea) != 0;
    setup.DefaultsSet = true;
}

void LoadPrintSetup(CPrintSetup& setup, QSettings& settings)
{
    LoadRows<CPrintSetup>(setup, rows(), settings);
    load_arrays(setup, settings);
    setup.NumberOfTintsRanges = settings.value("NumberOfTintsRanges", 3).toInt();
}

void SavePrintSetup(const CPrintSetup& setup, QSettings& settings)
{
    const std::span<const Row> all = rows();
    SaveRows<CPrintSetup>(setup, all.first(kArraysAfterRow), settings);
    save_arrays(setup, settings);
    SaveRows<CPrintSetup>(setup, all.subspan(kArraysAfterRow), settings);
}

} // namespace ov::app
