// The preferences page "Default Profiles": for the current printer, the colorize profile of gray printing, the
// simulated device and its intent, what to do with embedded profiles, and the profiles of untagged pictures. Every
// choice goes to the catalogue, which reads it back through the getters and keeps it in the print setup.
#pragma once

#include "colour/core/profile_info.h"
#include "colour/model/profile_choice_source.h"

#include <QWidget>

#include <functional>

class QComboBox;

namespace ov::app {

class CICCEntity;
struct CPrintSetup;

class CAdvProfilesSettings : public QWidget {
    Q_OBJECT

public:
    CAdvProfilesSettings(CICCEntity& catalogue, const CPrintSetup& setup, QWidget* parent = nullptr);

    CProfileInfo GetRGBProfile() const;
    CProfileInfo GetCMYKProfile() const;
    CProfileInfo GetGrayProfile() const;
    CProfileInfo GetColorizeProfile() const;
    CProfileInfo GetProoferProfile() const;
    int GetEmbeddedAction() const { return embeddedAction_; }
    int GetProoferIntent() const { return prooferIntent_; }
    /// Where the gray-data rule finds the printer profile: by default the catalogue's. The pages set the local list's,
    /// which is the catalogue's once it has taken it, and already the new printer's while a printer is restored.
    void SetPrinterProfileSource(std::function<CProfileInfo()> source) { printerProfile_ = std::move(source); }
    /// A rebuilt job's profiles, intent and embedded-profile action; the catalogue learns each change.
    void ApplyPrintSettings(const SavedJobColourSettings& settings);

    QComboBox& EmbeddedActionBox() const { return *embedded_; }
    QComboBox& RgbBox() const { return *rgb_; }
    QComboBox& CmykBox() const { return *cmyk_; }
    QComboBox& GrayBox() const { return *gray_; }
    QComboBox& ColorizeBox() const { return *colorize_; }
    QComboBox& ProoferBox() const { return *proofer_; }
    QComboBox& ProoferIntentBox() const { return *prooferIntentBox_; }

public slots:
    /// Refills the profile boxes from the catalogue and selects the print setup's choices again.
    void PopulateCBs();
    void RestoreSettingsForPrinter();
    void SlotInjectDLProfile(QString inProfName);
    /// The colorize box is open only while the printer profile carries gray data.
    void SlotRespondToPrinterProfileChange();

private slots:
    void OnRGBProfile(int inIndex);
    void OnCMYKProfile(int inIndex);
    void OnGrayProfile(int inIndex);
    void OnEmbedAction(int inIndex);
    void OnColorizeProfile(int inIndex);
    void OnProoferProfile(int inIndex);
    void OnProoferIntent(int inIndex);

private:
    CProfileInfo profile_of(const QComboBox& box) const;
    bool colorize_candidate(const CProfileInfo& profile, bool plain_rgb_printers) const;
    /// The proofer and colorize boxes, with every catalogue profile and the colorize candidates.
    void fill_proofer_and_colorize();
    void select_stored_profiles();
    /// Selects the profile of `path` by its description, ignoring case, from item 1 on; true when it changed.
    bool select_job_profile(QComboBox& box, const QString& path, bool empty_resets);

    CICCEntity& catalogue_;
    const CPrintSetup& setup_;
    QComboBox* embedded_;
    QComboBox* rgb_;
    QComboBox* cmyk_;
    QComboBox* gray_;
    QComboBox* colorize_;
    QComboBox* proofer_;
    QComboBox* prooferIntentBox_;
    std::function<CProfileInfo()> printerProfile_;
    int embeddedAction_ = 0;
    int prooferIntent_ = 0;
};

} // namespace ov::app
