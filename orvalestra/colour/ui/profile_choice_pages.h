// The four profile pages as the catalogue reads them: the local profiles list of the settings panel, and the
// default-profiles, PDF and intents pages of the preferences dialog. Made once beside the catalogue; the window puts
// the pages where they belong and calls the restores in the printer change.
#pragma once

#include "colour/model/profile_choice_source.h"
#include "colour/ui/adv_pdf_profiles_settings.h"
#include "colour/ui/adv_profiles_settings.h"
#include "colour/ui/intents_chooser.h"
#include "colour/ui/local_profiles_widget.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace ov::app {

class CICCEntity;
struct ProgramContext;

class ProfileChoicePages : public QObject, public ProfileChoiceSource {
    Q_OBJECT

public:
    /// Makes the pages without parents; the caller gives each its place and owner. Registers with the catalogue and
    /// refills the pages whenever the catalogue's profiles have been gathered.
    ProfileChoicePages(CICCEntity& catalogue, ProgramContext& context, std::function<int()> shadow_point,
                       QObject* parent = nullptr);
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
    // The window owns the pages; one it has deleted answers as if nothing were chosen.
    QPointer<CLocalProfilesWidget> local_;
    QPointer<CAdvProfilesSettings> defaults_;
    QPointer<CAdvPDFProfilesSettings> pdf_;
    QPointer<CIntentsChooser> intents_;
};

} // namespace ov::app
