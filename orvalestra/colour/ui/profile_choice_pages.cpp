#include "colour/ui/profile_choice_pages.h"

#include "colour/model/icc_entity.h"
#include "colour/ui/adv_pdf_profiles_settings.h"
#include "colour/ui/adv_profiles_settings.h"
#include "colour/ui/intents_chooser.h"
#include "colour/ui/local_profiles_widget.h"
#include "shell/records/program_context.h"

namespace ov::app {

ProfileChoicePages::ProfileChoicePages(CICCEntity& catalogue, ProgramContext& context, ProfilePagesHost& host,
                                       std::function<int()> shadow_point, QObject* parent)
    : QObject(parent), catalogue_(catalogue), shadowPoint_(std::move(shadow_point)),
      local_(new CLocalProfilesWidget(catalogue, context, host)),
      defaults_(new CAdvProfilesSettings(catalogue, context.settings.PrintSetup)),
      pdf_(new CAdvPDFProfilesSettings(catalogue, context.settings.PrintSetup)),
      intents_(new CIntentsChooser(catalogue, context.settings.PrintSetup))
{
    defaults_->SetPrinterProfileSource([this] { return local_->GetSelectedProfile(); });
    catalogue_.SetChoiceSource(this);
    connect(&catalogue_, &CICCEntity::SignalProfilesGathered, this, &ProfileChoicePages::PopulateAll);
}

ProfileChoicePages::~ProfileChoicePages()
{
    catalogue_.SetChoiceSource(nullptr);
}

void ProfileChoicePages::PopulateAll()
{
    local_->PopulateProfilesComboBox();
    defaults_->PopulateCBs();
    pdf_->PopulateCBs();
}

void ProfileChoicePages::RestoreSettingsForPrinter()
{
    local_->RestoreSettingsForPrinter();
    defaults_->RestoreSettingsForPrinter();
    // The PDF page follows the printer too, so that the printer left keeps its PDF profiles and the new one gets
    // its own.
    pdf_->RestoreSettingsForPrinter();
    intents_->RestoreSettings();
    catalogue_.PrinterChanged();
}

CProfileInfo ProfileChoicePages::CurrentPrinterProfile() const
{
    return local_->GetSelectedProfile();
}
CProfileInfo ProfileChoicePages::DefaultProoferProfile() const
{
    return defaults_->GetProoferProfile();
}
CProfileInfo ProfileChoicePages::DefaultColorizeProfile() const
{
    return defaults_->GetColorizeProfile();
}
CProfileInfo ProfileChoicePages::DefaultRgbProfile() const
{
    return defaults_->GetRGBProfile();
}
CProfileInfo ProfileChoicePages::DefaultCmykProfile() const
{
    return defaults_->GetCMYKProfile();
}
CProfileInfo ProfileChoicePages::DefaultGrayProfile() const
{
    return defaults_->GetGrayProfile();
}
CProfileInfo ProfileChoicePages::DefaultPdfRgbProfile() const
{
    return pdf_->GetPDFRGBProfile();
}
CProfileInfo ProfileChoicePages::DefaultPdfCmykProfile() const
{
    return pdf_->GetPDFCMYKProfile();
}
CProfileInfo ProfileChoicePages::DefaultPdfGrayProfile() const
{
    return pdf_->GetPDFGrayProfile();
}
int ProfileChoicePages::ProoferIntent() const
{
    return defaults_->GetProoferIntent();
}
int ProfileChoicePages::EmbeddedProfileAction() const
{
    return defaults_->GetEmbeddedAction();
}
int ProfileChoicePages::PdfOutputIntentAction() const
{
    return pdf_->GetOutputIntentAction();
}
int ProfileChoicePages::ShadowPoint() const
{
    return shadowPoint_ ? shadowPoint_() : catalogue_.ShadowPoint();
}
SourceIntents ProfileChoicePages::Intents() const
{
    return intents_->Intents();
}
void ProfileChoicePages::RestoreIntents()
{
    intents_->RestoreSettings();
}
void ProfileChoicePages::SelectPrinterProfileByPath(const QString& path)
{
    local_->SelectProfileByPath(path);
}
void ProfileChoicePages::ApplyPrintSettings(const SavedJobColourSettings& settings)
{
    defaults_->ApplyPrintSettings(settings);
}

} // namespace ov::app
