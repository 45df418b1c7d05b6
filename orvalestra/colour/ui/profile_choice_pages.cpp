/*
 * Joins the profile pages to the catalogue in both directions. When the catalogue reports its
 * profiles gathered, the pages are refilled; when the catalogue wants a choice, it asks this
 * object, which passes the question to the page concerned. The page pointers turn null when a page
 * is deleted, so each use tests them first and falls back to a default answer. On a printer change
 * the pages are restored before the catalogue is told.
 */
#include "colour/ui/profile_choice_pages.h"

#include "colour/model/icc_entity.h"
#include "colour/ui/adv_pdf_profiles_settings.h"
#include "colour/ui/adv_profiles_settings.h"
#include "colour/ui/intents_chooser.h"
#include "colour/ui/local_profiles_widget.h"
#include "shell/records/program_context.h"

namespace ov::app {

// The catalogue is held by reference and used again in the destructor, so it must outlive this
// object.
ProfileChoicePages::ProfileChoicePages(CICCEntity& catalogue, ProgramContext& context,
                                       std::function<int()> shadow_point, QObject* parent)
    : QObject(parent), catalogue_(catalogue), shadowPoint_(std::move(shadow_point)),
      local_(new CLocalProfilesWidget(catalogue, context)),
      defaults_(new CAdvProfilesSettings(catalogue, context.settings.PrintSetup)),
      pdf_(new CAdvPDFProfilesSettings(catalogue, context.settings.PrintSetup)),
      intents_(new CIntentsChooser(catalogue, context.settings.PrintSetup))
{
    // Asked through a function, not copied once, so the defaults page gets the selection of the
    // moment from the local list.
    defaults_->SetPrinterProfileSource([this] { return local_ ? local_->GetSelectedProfile() : CProfileInfo(); });
    // Comes after the pages are made, so that a question from the catalogue finds them in place.
    catalogue_.SetChoiceSource(this);
    connect(&catalogue_, &CICCEntity::SignalProfilesGathered, this, &ProfileChoicePages::PopulateAll);
}

ProfileChoicePages::~ProfileChoicePages()
{
    // Qt ends the signal connection by itself, but the plain pointer given to the catalogue would
    // be left dangling.
    catalogue_.SetChoiceSource(nullptr);
}

// The local list goes first because the defaults page takes its printer profile from it. The
// intents page has no profiles to gather and is left out.
void ProfileChoicePages::PopulateAll()
{
    if (local_)
        local_->PopulateProfilesComboBox();
    if (defaults_)
        defaults_->PopulateCBs();
    if (pdf_)
        pdf_->PopulateCBs();
}

void ProfileChoicePages::RestoreSettingsForPrinter()
{
    if (local_)
        local_->RestoreSettingsForPrinter();
    if (defaults_)
        defaults_->RestoreSettingsForPrinter();
    // The PDF page follows the printer too, so that the printer left keeps its PDF profiles and the new one gets
    // its own.
    if (pdf_)
        pdf_->RestoreSettingsForPrinter();
    if (intents_)
        intents_->RestoreSettings();
    // Must stay last: the catalogue reads the choices through the getters below, and told any
    // earlier it would take those of the printer just left.
    catalogue_.PrinterChanged();
}

CProfileInfo ProfileChoicePages::CurrentPrinterProfile() const
{
    return local_ ? local_->GetSelectedProfile() : CProfileInfo();
}
CProfileInfo ProfileChoicePages::DefaultProoferProfile() const
{
    return defaults_ ? defaults_->GetProoferProfile() : CProfileInfo();
}
CProfileInfo ProfileChoicePages::DefaultColorizeProfile() const
{
    return defaults_ ? defaults_->GetColorizeProfile() : CProfileInfo();
}
CProfileInfo ProfileChoicePages::DefaultRgbProfile() const
{
    return defaults_ ? defaults_->GetRGBProfile() : CProfileInfo();
}
CProfileInfo ProfileChoicePages::DefaultCmykProfile() const
{
    return defaults_ ? defaults_->GetCMYKProfile() : CProfileInfo();
}
CProfileInfo ProfileChoicePages::DefaultGrayProfile() const
{
    return defaults_ ? defaults_->GetGrayProfile() : CProfileInfo();
}
CProfileInfo ProfileChoicePages::DefaultPdfRgbProfile() const
{
    return pdf_ ? pdf_->GetPDFRGBProfile() : CProfileInfo();
}
CProfileInfo ProfileChoicePages::DefaultPdfCmykProfile() const
{
    return pdf_ ? pdf_->GetPDFCMYKProfile() : CProfileInfo();
}
CProfileInfo ProfileChoicePages::DefaultPdfGrayProfile() const
{
    return pdf_ ? pdf_->GetPDFGrayProfile() : CProfileInfo();
}
int ProfileChoicePages::ProoferIntent() const
{
    return defaults_ ? defaults_->GetProoferIntent() : 0;
}
int ProfileChoicePages::EmbeddedProfileAction() const
{
    return defaults_ ? defaults_->GetEmbeddedAction() : 0;
}
int ProfileChoicePages::PdfOutputIntentAction() const
{
    // Without the page the answer is to apply the output intent, a named default where the two
    // getters above give 0.
    return pdf_ ? pdf_->GetOutputIntentAction() : CAdvPDFProfilesSettings::kApplyOutputIntent;
}
int ProfileChoicePages::ShadowPoint() const
{
    // The function given to the constructor takes precedence; the catalogue's own value serves
    // when that function is empty.
    return shadowPoint_ ? shadowPoint_() : catalogue_.ShadowPoint();
}
SourceIntents ProfileChoicePages::Intents() const
{
    return intents_ ? intents_->Intents() : SourceIntents();
}
// Restores the intents page alone and, unlike RestoreSettingsForPrinter, does not tell the
// catalogue.
void ProfileChoicePages::RestoreIntents()
{
    if (intents_)
        intents_->RestoreSettings();
}
void ProfileChoicePages::SelectPrinterProfileByPath(const QString& path)
{
    if (local_)
        local_->SelectProfileByPath(path);
}
// Of the pages, just the defaults page takes a saved job's settings here; if it has been deleted
// the call does nothing.
void ProfileChoicePages::ApplyPrintSettings(const SavedJobColourSettings& settings)
{
    if (defaults_)
        defaults_->ApplyPrintSettings(settings);
}

} // namespace ov::app
