// The media catalogue of a printer described by an XML media document of kind 10, whose media (substrates) each offer
// print qualities; each quality names its printer profile and settings whose values travel with the job. The
// selection document (medium, quality and setting values) is what the user picked; the print setup keeps it and the
// job carries it.
#pragma once

#include "colour/core/profile_info.h"
#include "printing/model/media_choice.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace ov::app {

struct LatexSetting {
    int max = 0;
    int min = 0;
    QString step;
    /// A decimal number, or "true" or "false" for an on/off setting.
    QString value;
    QString name;
    /// "bool", in any case, marks an on/off setting.
    QString units;
    QString units_per_second;

    bool operator==(const LatexSetting&) const = default;
};

struct LatexQuality {
    QString name;
    /// Within the printer's folder.
    QString icc_profile_path;
    QList<int> resolutions;
    int recommended_resolution = -1;
    QList<LatexSetting> settings;

    bool operator==(const LatexQuality&) const = default;
};

struct LatexMedium {
    QString name;
    bool loaded_in_printer = false;
    QList<LatexQuality> qualities;

    bool operator==(const LatexMedium&) const = default;
};

struct LatexPageSize {
    QString name;
    double width = 0;
    double height = 0;
};

class CLatexMediaCatalog {
public:
    /// Adds what a description holds; several "Query" elements add up. Malformed text changes nothing.
    void Read(const char* bytes, std::size_t count);
    /// Everything at its first value, so that no value of an earlier printer stays.
    void Clear() { *this = CLatexMediaCatalog(); }

    /// The same margins for every page size.
    void ApplyMargins(float& width, float& height, PageMarginsF& margins, const MarginFlags8& flags) const;
    /// -1 when no medium is loaded.
    int FirstLoadedMedium() const;
    /// `printer_folder` followed by the selected quality's profile, when that file exists; else empty.
    QString SelectedProfilePath(const QString& printer_folder) const;
    /// Takes the selection and setting values of a selection document; one whose medium is gone changes nothing.
    void RestoreSelection(const QString& document);
    /// Empty when no medium is selected.
    QByteArray WriteSelection() const;

    int SelectedMedium = 0;
    int SelectedQuality = 0;
    QStringList InkSets;
    QStringList Trays;
    QList<LatexMedium> Media;
    QList<LatexPageSize> PageSizes;
    QList<double> StandardMargins;
    QList<double> BorderlessMargins;
    QList<double> EdgeHolderMargins;
    bool SheetsOnly = false;
    bool TraySelectionForRoll = false;
    float MinimumWidth = 0;
    float MinimumHeight = 0;
    float MaximumWidth = 0;
    float MaximumHeight = 0;
    int PrinterModel = 0;
};

/// The profiles that fit the chosen substrate: its own first, then the local profiles that suit the current ink set
/// (gray printer profiles for a gray one, else CMYK ones). `media_name` names the substrate's own entry.
std::vector<CProfileInfo> FindMediaProfiles(const CLatexMediaCatalog& catalogue, const QString& printer_folder,
                                            int ink_set, const QString& media_name,
                                            const std::vector<CProfileInfo>& local_profiles);

} // namespace ov::app
