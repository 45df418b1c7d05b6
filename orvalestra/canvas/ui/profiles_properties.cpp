#include "canvas/ui/profiles_properties.h"

#include "canvas/model/profile_rules.h"
#include "colour/model/icc_entity.h"
#include "colour/ui/profile_box.h"
#include "layout/model/region/cv10_region.h"
#include "shell/ui/widget_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace ov::app {
namespace {

constexpr int kPdfPage = 3;
constexpr int kLastColumnStretch = 100;

bool IsPdfPage(const Cv10Region* region)
{
    return region && region->State().source.description.sourceKind == kPdfPage;
}

QComboBox* NewIntentBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(Translated(IntentNames()));
    return box;
}

} // namespace

CProfilesProperties::CProfilesProperties(const CICCEntity* catalogue, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue)
{
    setObjectName(QStringLiteral("CProfilesProperties"));
    setAutoFillBackground(true);

    imagePanel_ = new QGroupBox(this);
    embedded_ = new QComboBox(imagePanel_);
    assigned_ = new QComboBox(imagePanel_);
    intent_ = NewIntentBox(imagePanel_);
    auto* image = new QGridLayout(imagePanel_);
    SetCompactLayout(*image);
    image->addWidget(new QLabel(tr("Embedded:"), imagePanel_), 0, 0);
    image->addWidget(embedded_, 0, 1, 1, 5);
    image->addWidget(new QLabel(tr("Assigned:"), imagePanel_), 1, 0);
    image->addWidget(assigned_, 1, 1, 1, 5);
    image->addWidget(new QLabel(tr("Intent:"), imagePanel_), 2, 0);
    image->addWidget(intent_, 2, 1, 1, 5);
    image->setColumnStretch(5, kLastColumnStretch);

    pdfPanel_ = new QGroupBox(this);
    outputIntent_ = new QLabel(pdfPanel_);
    pdfAction_ = new QComboBox(pdfPanel_);
    // The PDF's own words, as its output intent is either taken or not.
    pdfAction_->addItems({QStringLiteral("Ignore"), QStringLiteral("Apply")});
    auto* pdf = new QGridLayout(pdfPanel_);
    SetCompactLayout(*pdf);
    pdf->addWidget(new QLabel(tr("Output Intent:"), pdfPanel_), 0, 0);
    pdf->addWidget(outputIntent_, 0, 1, 1, 4);
    pdf->addWidget(new QLabel(tr("Embedded:"), pdfPanel_), 1, 0);
    pdf->addWidget(pdfAction_, 1, 1, 1, 3);
    pdfIntents_[OutputIntentRow] = NewIntentBox(pdfPanel_);
    pdf->addWidget(pdfIntents_[OutputIntentRow], 1, 4);
    const QString rows[] = {tr("RGB:"), tr("CMYK:"), tr("Gray:"), tr("Proofer:")};
    for (int row = RgbRow; row <= ProoferRow; ++row) {
        pdfProfiles_[row] = new QComboBox(pdfPanel_);
        pdfIntents_[row] = NewIntentBox(pdfPanel_);
        pdf->addWidget(new QLabel(rows[row], pdfPanel_), row + 2, 0);
        pdf->addWidget(pdfProfiles_[row], row + 2, 1, 1, 3);
        pdf->addWidget(pdfIntents_[row], row + 2, 4);
    }
    pdf->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    SetCompactLayout(*layout);
    layout->addWidget(imagePanel_);
    layout->addWidget(pdfPanel_);
    pdfPanel_->hide();

    connect(embedded_, &QComboBox::currentIndexChanged, this, &CProfilesProperties::OnEmbeddedAction);
    connect(assigned_, &QComboBox::currentIndexChanged, this, &CProfilesProperties::OnExternalProfile);
    connect(intent_, &QComboBox::currentIndexChanged, this, &CProfilesProperties::OnIntent);
    connect(pdfAction_, &QComboBox::currentIndexChanged, this, &CProfilesProperties::OnPDFProperties);
    for (QComboBox* box : pdfProfiles_)
        connect(box, &QComboBox::currentIndexChanged, this, &CProfilesProperties::OnPDFProperties);
    for (QComboBox* box : pdfIntents_)
        connect(box, &QComboBox::currentIndexChanged, this, &CProfilesProperties::OnPDFProperties);
}

QComboBox* CProfilesProperties::PdfProfileBox(PdfRow row) const
{
    return row == OutputIntentRow ? nullptr : pdfProfiles_[row];
}

void CProfilesProperties::ShowPanelFor(bool pdf_page)
{
    if (pdf_page == pdfShown_)
        return;
    pdfShown_ = pdf_page;
    imagePanel_->setVisible(!pdf_page);
    pdfPanel_->setVisible(pdf_page);
}

QString CProfilesProperties::Summary() const
{
    return ProfilesSummary({.region = region_ != nullptr,
                            .pdfPage = IsPdfPage(region_),
                            .usesEmbedded = embedded_->isEnabled() && embedded_->currentIndex() == 0,
                            .assigned = assigned_->currentIndex() > 0});
}

void CProfilesProperties::SetRegion(Cv10Region* region)
{
    ShowPanelFor(IsPdfPage(region));
    region_ = region;
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QComboBox* box : findChildren<QComboBox*>())
        quiet.push_back(std::make_unique<QSignalBlocker>(box));
    embedded_->clear();
    assigned_->clear();
    for (QComboBox* box : pdfProfiles_)
        box->clear();
    if (region) {
        const std::vector<CProfileInfo> none;
        const std::vector<CProfileInfo>& profiles = catalogue_ ? catalogue_->LocalProfiles() : none;
        const RegionState& state = region->State();
        std::int32_t channels = 0;
        const QString assigned = region->GetAssignedProfile(channels);
        const std::uint32_t kind = SourceKindForChannels(channels);
        FillProfileBox(
            *assigned_, profiles, [kind](const CProfileInfo& p) { return (p.kind & kind) != 0; },
            ProfileOrder::Reversed);
        assigned_->setItemText(0, tr("None"));
        // The last of equal descriptions is the one chosen.
        int chosen = 0;
        for (int i = 1; i < assigned_->count(); ++i)
            if (assigned_->itemText(i) == assigned)
                chosen = i;
        assigned_->setCurrentIndex(chosen);

        bool uses_embedded = false;
        region->GetEmbeddedProfileAction(uses_embedded);
        if (state.source.description.embeddedProfile.isEmpty()) {
            embedded_->addItem(tr("Missing"));
            embedded_->setEnabled(false);
            assigned_->setEnabled(true);
        } else {
            embedded_->addItems({tr("Apply (%1)").arg(state.colour.embeddedProfileName), tr("Ignore")});
            embedded_->setEnabled(true);
            embedded_->setCurrentIndex(uses_embedded ? 0 : 1);
            assigned_->setEnabled(!uses_embedded);
            if (uses_embedded)
                assigned_->setItemText(0, tr("Using embedded"));
        }
        intent_->setCurrentIndex(state.colour.inputIntent);
        if (IsPdfPage(region))
            FillPdfPanel(*region);
    }
    emit SignalProfilesProperties(Summary());
}

void CProfilesProperties::FillPdfPanel(const Cv10Region& region)
{
    const std::vector<CProfileInfo> none;
    const std::vector<CProfileInfo>& profiles = catalogue_ ? catalogue_->LocalProfiles() : none;
    const auto goes_to = [](PdfRow row) {
        return [row](const CProfileInfo& p) { return static_cast<int>(PdfBoxOf(p)) == static_cast<int>(row); };
    };
    for (const PdfRow row : {RgbRow, CmykRow, GrayRow}) {
        FillProfileBox(*pdfProfiles_[row], profiles, goes_to(row), ProfileOrder::Reversed);
        pdfProfiles_[row]->setItemText(0, tr("None"));
    }
    FillProfileBox(
        *pdfProfiles_[ProoferRow], profiles, [](const CProfileInfo&) { return true; }, ProfileOrder::Reversed);
    pdfProfiles_[ProoferRow]->setItemText(0, tr("None"));
    using Space = Cv10Region::PdfSpace;
    SelectProfileText(*pdfProfiles_[RgbRow], region.PdfProfileDescription(Space::Rgb), Qt::CaseSensitive, 1);
    SelectProfileText(*pdfProfiles_[CmykRow], region.PdfProfileDescription(Space::Cmyk), Qt::CaseSensitive, 1);
    SelectProfileText(*pdfProfiles_[GrayRow], region.PdfProfileDescription(Space::Gray), Qt::CaseSensitive, 1);
    const RegionColour& colour = region.State().colour;
    if (colour.prooferProfile.valid)
        SelectProfileText(*pdfProfiles_[ProoferRow], QString::fromStdString(colour.prooferProfile.description),
                          Qt::CaseSensitive, 1);
    outputIntent_->setText(colour.embeddedProfileName);
    pdfAction_->setCurrentIndex(colour.applyPdfEmbeddedProfile ? 1 : 0);
    pdfIntents_[RgbRow]->setCurrentIndex(colour.pdfIntents[0]);
    pdfIntents_[CmykRow]->setCurrentIndex(colour.pdfIntents[1]);
    pdfIntents_[GrayRow]->setCurrentIndex(colour.pdfIntents[2]);
    pdfIntents_[ProoferRow]->setCurrentIndex(colour.prooferIntent);
    pdfIntents_[OutputIntentRow]->setCurrentIndex(colour.pdfIntents[3]);
}

void CProfilesProperties::OnEmbeddedAction(int inIndex)
{
    if (!region_)
        return;
    const bool apply = inIndex == 0;
    region_->SetEmbeddedProfileAction(apply ? 1 : 0);
    {
        const QSignalBlocker quiet(assigned_);
        assigned_->setEnabled(!apply);
        assigned_->setItemText(0, apply ? tr("Using embedded") : tr("None"));
        assigned_->setCurrentIndex(0);
    }
    emit SignalProfilesProperties(Summary());
}

void CProfilesProperties::OnExternalProfile(int inIndex)
{
    if (!region_)
        return;
    region_->SetAssignedProfile(ProfileOfItem(*assigned_, inIndex));
    emit SignalProfilesProperties(Summary());
}

void CProfilesProperties::OnIntent(int inIndex)
{
    if (region_)
        region_->SetRenderingIntent(inIndex);
}

void CProfilesProperties::OnPDFProperties()
{
    if (!region_)
        return;
    Cv10Region::PdfColourSpaces spaces;
    spaces.rgbIntent = pdfIntents_[RgbRow]->currentIndex();
    spaces.cmykIntent = pdfIntents_[CmykRow]->currentIndex();
    spaces.grayIntent = pdfIntents_[GrayRow]->currentIndex();
    spaces.prooferIntent = pdfIntents_[ProoferRow]->currentIndex();
    spaces.embeddedIntent = pdfIntents_[OutputIntentRow]->currentIndex();
    // The chosen record itself: descriptions that differ only in case are different profiles.
    spaces.rgb = ProfileOfItem(*pdfProfiles_[RgbRow], pdfProfiles_[RgbRow]->currentIndex());
    spaces.cmyk = ProfileOfItem(*pdfProfiles_[CmykRow], pdfProfiles_[CmykRow]->currentIndex());
    spaces.gray = ProfileOfItem(*pdfProfiles_[GrayRow], pdfProfiles_[GrayRow]->currentIndex());
    spaces.proofer = ProfileOfItem(*pdfProfiles_[ProoferRow], pdfProfiles_[ProoferRow]->currentIndex());
    spaces.applyEmbedded = pdfAction_->currentIndex() != 0;
    region_->SetPdfColorSpaces(spaces);
}

} // namespace ov::app
