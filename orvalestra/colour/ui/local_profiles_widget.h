// The page "Choose by profile": the local printer profiles, filtered by ink class and by colour or gray, of which the
// one applied is the current printer profile. When the printer's media catalogue chooses the profile per medium, the
// page lists that medium's profiles instead and the filters rest.
#pragma once

#include "colour/core/profile_info.h"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace ov::app {

class CICCEntity;
struct ProgramContext;

class CLocalProfilesWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr std::uint32_t kInkGroup = 0xF0;
    static constexpr std::uint32_t kColourGroup = 0xF00;
    static constexpr std::uint32_t kAllProfiles = 0x370;

    CLocalProfilesWidget(CICCEntity& catalogue, ProgramContext& context, QWidget* parent = nullptr);

    /// Shows every profile, then selects and applies the one of this path: 0 when it was applied already, else 1.
    int SelectProfileByPath(const QString& path);
    /// The profile applied last; an invalid record when none.
    CProfileInfo GetSelectedProfile() const { return applied_.value_or(CProfileInfo()); }
    /// The catalogue drops the files added before in this run and lists these.
    void AddProfileFiles(const QStringList& paths);
    /// The first local profile of exactly this description.
    CProfileInfo GetProfileByName(const QString& description) const;

    std::uint32_t Filter() const { return filter_; }
    const std::vector<CProfileInfo>& Entries() const { return entries_; }
    QComboBox& ProfileBox() const { return *profiles_; }
    QCheckBox& PhotoBox() const { return *photo_; }
    QCheckBox& MatteBox() const { return *matte_; }
    QCheckBox& HybridBox() const { return *hybrid_; }
    QCheckBox& ColorBox() const { return *color_; }
    QCheckBox& GrayBox() const { return *gray_; }
    QPushButton& ApplyButton() const { return *apply_; }
    QPushButton& FavoritesButton() const { return *favorites_; }

signals:
    void PrinterProfileSelected(QString outStr);
    void SignalFavAdded();

public slots:
    void PopulateProfilesComboBox();
    void RestoreSettingsForPrinter();
    void SlotInjectDLProfile(QString inProfName);
    void SlotActivateProfile(QString inProfName);

private slots:
    void OnApplyButton();
    void OnFavButton();
    void OnProfileChosen(int inIndex);
    void OnPhotoPaper(int inState);
    void OnMattePaper(int inState);
    void OnHybridPaper(int inState);
    void OnColorPaper(int inState);
    void OnGrayPaper(int inState);
    void EnableAllProfilesCombinations();

private:
    /// A filter box's change; `others` are the other boxes of its group.
    void on_filter(QCheckBox& box, std::uint32_t bit, int state, std::initializer_list<QCheckBox*> others);
    /// Applies the combo box's current entry, or forgets the applied one when there is none.
    void apply_current();
    /// Selects the applied profile again by its path after a refill, with the box's signals blocked.
    void reselect_applied();
    int default_rgb_index() const;
    int default_cmyk_index() const;

    CICCEntity& catalogue_;
    ProgramContext& context_;
    std::vector<CProfileInfo> entries_;
    std::uint32_t filter_ = kAllProfiles;
    std::optional<CProfileInfo> applied_;
    QCheckBox* photo_;
    QCheckBox* matte_;
    QCheckBox* hybrid_;
    QCheckBox* color_;
    QCheckBox* gray_;
    QComboBox* profiles_;
    QPushButton* apply_;
    QPushButton* favorites_;
};

} // namespace ov::app
