// The four profile pages as the catalogue reads them: the local profiles list of the settings panel, and the
// default-profiles, PDF and intents pages of the preferences dialog. Made once beside the catalogue; the window puts
// the pages where they belong and calls the restores in the printer change.
#pragma once

#include "colour/model/profile_choice_source.h"

#include <QObject>

#include <functional>

namespace ov::app {

class CAdvPDFProfilesSettings;
class CAdvProfilesSettings;
class CICCEntity;
class CIntentsChooser;
class CLocalProfilesWidget;
class ProfilePagesHost;
struct ProgramContext;

class ProfileChoicePages : public QObject, public ProfileChoiceSource {
    Q_OBJECT

public:
    /// Makes the pages without parents; the caller gives each its place and owner. Registers with the catalogue and
    /// refills the pages whenever the catalogue's profiles have been gathered.
    ProfileChoicePages(CICCEntity& catalogue, ProgramContext& context, ProfilePagesHost& host,
                       std::function<int()> shadow_point, QObject* parent = nullptr);
    ~ProfileChoicePages() override;

    CLocalProfilesWidget& LocalProfiles() const { return *local_; }
    CAdvProfilesSettings& DefaultProfiles() const { return *defaults_; }
    CAdvPDFProfilesSettings& PdfProfiles() const { return *pdf_; }
    CIntentsChooser& IntentsPage() const { return *intents_; }

    /// Every page refilled from the catalogue, each keeping the print setup's choices.
    void PopulateAll();
    /// Every page takes the current print setup, then the catalogue takes every choice from the pages.
    void RestoreSettingsForPrinter();

    CProfileInfo CurrentPrinterProfile() const override;
    CProfileInfo DefaultProoferProfile() const override;
    CProfileInfo DefaultColorizeProfile() const override;
    CProfileInfo DefaultRgbProfile() const override;
    CProfileInfo DefaultCmykProfile() const override;
    CProfileInfo DefaultGrayProfile() const override;
    CProfileInfo DefaultPdfRgbProfile() const override;
    CProfileInfo DefaultPdfCmykProfile() const override;
    CProfileInfo DefaultPdfGrayProfile() const override;
    int ProoferIntent() const override;
    int EmbeddedProfileAction() const override;
    int PdfOutputIntentAction() const override;
    int ShadowPoint() const override;
    SourceIntents Intents() const override;
    void RestoreIntents() override;
    void SelectPrinterProfileByPath(const QString& path) override;
    void ApplyPrintSettings(const SavedJobColourSettings& settings) override;

private:
    CICCEntity& catalogue_;
    std::function<int()> shadowPoint_;
    CLocalProfilesWidget* local_;
    CAdvProfilesSettings* defaults_;
    CAdvPDFProfilesSettings* pdf_;
    CIntentsChooser* intents_;
};

} // namespace ov::app
