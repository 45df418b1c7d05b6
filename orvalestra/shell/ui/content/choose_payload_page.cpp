#include "shell/ui/content/choose_payload_page.h"

#include "shell/model/content_kinds.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ov::app {

CChoosePayloadPage::CChoosePayloadPage(QWidget* parent) : QWizardPage(parent)
{
    auto* outer = new QGroupBox(tr("Choose additional content to download:"));
    cutting_images_ = new QGroupBox(tr("Cutting Images"));
    cutting_images_->setObjectName("CuttingImages");
    cutting_images_->setCheckable(true);
    auto* inner = new QVBoxLayout(cutting_images_);
    auto* explanation = new QLabel(tr("Sample images for Kerfane feature will be downloaded to:"));
    explanation->setWordWrap(true);
    inner->addWidget(explanation);
    auto* folder = new QLabel(QDir::toNativeSeparators(ContentFolder(kContentCuttingImages)));
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    inner->addWidget(folder);
    auto* outer_layout = new QVBoxLayout(outer);
    outer_layout->addWidget(cutting_images_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outer);
    layout->addStretch();
    registerField("CuttingImages", cutting_images_, "checked", SIGNAL(toggled(bool)));
}

} // namespace ov::app
