/*
 * Offers the local profiles for the colours in PDF images and the choice to apply or ignore an
 * output intent. A profile choice lives as the selected text of its box: the catalogue is told
 * that it changed, and the getters look the text up among the local profiles when asked. The
 * output intent takes another path and goes straight into the print setup. PopulateCBs() has to
 * fill the boxes before stored choices can be found in them.
 */
#include "colour/ui/adv_pdf_profiles_settings.h"

#include "colour/model/icc_entity.h"
#include "colour/ui/profile_box.h"
#include "printing/records/print_setup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ov::app {

CAdvPDFProfilesSettings::CAdvPDFProfilesSettings(CICCEntity& catalogue, CPrintSetup& setup, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue), setup_(setup)
{
    setObjectName(QStringLiteral("PDF Profiles' settings"));
    auto* profiles = new QGroupBox(tr("Profiles for PDF images:"), this);
    auto* grid = new QGridLayout(profiles);
    rgb_ = new QComboBox(profiles);
    cmyk_ = new QComboBox(profiles);
    gray_ = new QComboBox(profiles);
    int row = 0;
    for (auto [label, box] : {std::pair{tr("RGB:"), rgb_}, {tr("CMYK:"), cmyk_}, {tr("Gray:"), gray_}}) {
        box->addItem(QString::fromLatin1(kNoProfile));
        grid->addWidget(new QLabel(label, profiles), row, 0);
        grid->addWidget(box, row++, 1, 1, 5);
    }

    auto* intent = new QGroupBox(tr("Apply OutPut Intent Action"), this);
    auto* intent_layout = new QVBoxLayout(intent);
    outputIntent_ = new QComboBox(intent);
    outputIntent_->addItems({tr("Apply"), tr("Ignore")});
    intent_layout->addWidget(outputIntent_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(profiles);
    layout->addWidget(intent);
    layout->addStretch();

    // Connected after the boxes got their first items, because adding an item to an empty box
    // changes its index and would already notify the catalogue.
    const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(rgb_, changed, this, &CAdvPDFProfilesSettings::OnPDFRGBProfile);
    connect(cmyk_, changed, this, &CAdvPDFProfilesSettings::OnPDFCMYKProfile);
    connect(gray_, changed, this, &CAdvPDFProfilesSettings::OnPDFGrayProfile);
    connect(outputIntent_, changed, this, &CAdvPDFProfilesSettings::OnPDFEmbeddedAction);
}

// Index 0 is the "no profile" item and -1 means no selection; both give a default record without a
// lookup.
CProfileInfo CAdvPDFProfilesSettings::profile_of(const QComboBox& box) const
{
    if (box.currentIndex() <= 0)
        return {};
    return ProfileOfText(catalogue_.LocalProfiles(), box.currentText());
}

CProfileInfo CAdvPDFProfilesSettings::GetPDFRGBProfile() const
{
    return profile_of(*rgb_);
}
CProfileInfo CAdvPDFProfilesSettings::GetPDFCMYKProfile() const
{
    return profile_of(*cmyk_);
}
CProfileInfo CAdvPDFProfilesSettings::GetPDFGrayProfile() const
{
    return profile_of(*gray_);
}

// Blocks no signals itself; RestoreSettingsForPrinter() does that around the call.
void CAdvPDFProfilesSettings::select_stored_profiles()
{
    SelectProfileText(*rgb_, setup_.PDFRGBProfile);
    SelectProfileText(*cmyk_, setup_.PDFCMYKProfile);
    SelectProfileText(*gray_, setup_.PDFGrayProfile);
}

void CAdvPDFProfilesSettings::PopulateCBs()
{
    const auto& profiles = catalogue_.LocalProfiles();
    // The three tests exclude one another, RGB before CMYK before gray: a profile with both the
    // RGB source and the gray bit appears in the RGB box alone.
    const auto rgb = [](const CProfileInfo& p) { return (p.kind & kProfileRgbSource) != 0; };
    const auto cmyk = [&](const CProfileInfo& p) { return !rgb(p) && (p.kind & kProfileCmyk) != 0; };
    const auto gray = [&](const CProfileInfo& p) { return !rgb(p) && !cmyk(p) && (p.kind & kProfileGray) != 0; };
    FillProfileBox(*rgb_, profiles, rgb, ProfileOrder::Reversed);
    FillProfileBox(*cmyk_, profiles, cmyk, ProfileOrder::Reversed);
    FillProfileBox(*gray_, profiles, gray, ProfileOrder::Reversed);
    select_stored_profiles();
}

void CAdvPDFProfilesSettings::RestoreSettingsForPrinter()
{
    // Without the blockers, showing stored values would run the slots below, telling the catalogue
    // of choices nobody made and writing the setup while it is being read.
    const QSignalBlocker b1(rgb_), b2(cmyk_), b3(gray_), b4(outputIntent_);
    select_stored_profiles();
    outputIntentAction_ = setup_.PDFEmbeddedAction;
    // Any stored value other than kApplyOutputIntent shows as "Ignore".
    outputIntent_->setCurrentIndex(outputIntentAction_ == kApplyOutputIntent ? 0 : 1);
}

// The index is not passed on; the profile chosen is what GetPDFRGBProfile() returns from now on.
void CAdvPDFProfilesSettings::OnPDFRGBProfile(int)
{
    catalogue_.PDFRGBProfileChanged();
}
void CAdvPDFProfilesSettings::OnPDFCMYKProfile(int)
{
    catalogue_.PDFCMYKProfileChanged();
}
void CAdvPDFProfilesSettings::OnPDFGrayProfile(int)
{
    catalogue_.PDFGrayProfileChanged();
}

void CAdvPDFProfilesSettings::OnPDFEmbeddedAction(int inIndex)
{
    // Item order and stored values run opposite ways: item 0, "Apply", is stored as 1 and item 1,
    // "Ignore", as 0.
    outputIntentAction_ = inIndex == 0 ? kApplyOutputIntent : kIgnoreOutputIntent;
    setup_.PDFEmbeddedAction = outputIntentAction_;
}

} // namespace ov::app
