/*
 * Shows four boxes with the same list of rendering intents, one for each kind of source colour.
 * RestoreSettings fills them from the print setup in silence. A user's choice runs the slot of its
 * box, which keeps the index in intents_ and then tells the catalogue. The print setup is only
 * read here.
 */
#include "colour/ui/intents_chooser.h"

#include "colour/model/icc_entity.h"
#include "colour/ui/profile_box.h"
#include "printing/records/print_setup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace ov::app {
namespace {

/// The boxes list the four intents at their ICC numbers; a stored number outside them shows the first.
int intent_index(int intent)
{
    // A stored 2 stays 2, while 7 or -1 becomes 0, so a box is never given an index that would
    // leave it empty.
    return intent >= 0 && intent <= 3 ? intent : 0;
}

} // namespace

// Only references to the catalogue and the setup are kept, so both must outlive the page. The
// boxes stand at their first item until RestoreSettings is called.
CIntentsChooser::CIntentsChooser(CICCEntity& catalogue, const CPrintSetup& setup, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue), setup_(setup)
{
    setObjectName(QStringLiteral("intentsWidget"));
    auto* group = new QGroupBox(tr("Rendering intents"), this);
    group->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    const QStringList names = Translated(IntentNames());
    const auto make_box = [&] {
        auto* box = new QComboBox(group);
        box->addItems(names);
        return box;
    };
    rgb_ = make_box();
    cmyk_ = make_box();
    gray_ = make_box();
    lab_ = make_box();
    auto* grid = new QGridLayout(group);
    // Colour-space names are the same in every language; only "Gray:" is translated.
    grid->addWidget(new QLabel(QStringLiteral("RGB:"), group), 0, 0);
    grid->addWidget(rgb_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("CMYK:"), group), 1, 0);
    grid->addWidget(cmyk_, 1, 1);
    grid->addWidget(new QLabel(tr("Gray:"), group), 2, 0);
    grid->addWidget(gray_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Lab:"), group), 3, 0);
    grid->addWidget(lab_, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 0, Qt::AlignLeft);
    layout->addStretch();

    // Connected after the boxes are filled: the first item added to an empty box changes its
    // index, which would otherwise reach the catalogue as a choice.
    connect(rgb_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CIntentsChooser::OnRGBIntent);
    connect(cmyk_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CIntentsChooser::OnCMYKIntent);
    connect(gray_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CIntentsChooser::OnGrayIntent);
    connect(lab_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CIntentsChooser::OnLabIntent);
}

void CIntentsChooser::RestoreSettings()
{
    // The blockers last until the method returns. As the slots do not run meanwhile, intents_ is
    // set by hand next to each box.
    const QSignalBlocker b1(rgb_), b2(cmyk_), b3(gray_), b4(lab_);
    intents_.rgb = intent_index(setup_.RGBIntent);
    rgb_->setCurrentIndex(intents_.rgb);
    intents_.cmyk = intent_index(setup_.CMYKIntent);
    cmyk_->setCurrentIndex(intents_.cmyk);
    intents_.gray = intent_index(setup_.GrayIntent);
    gray_->setCurrentIndex(intents_.gray);
    intents_.lab = intent_index(setup_.LabIntent);
    lab_->setCurrentIndex(intents_.lab);
}

void CIntentsChooser::OnRGBIntent(int inIndex)
{
    // Stored before the catalogue is told, so that a read of Intents() during the call gets the
    // new choice. The other three slots keep this order.
    intents_.rgb = inIndex;
    catalogue_.RGBIntentChanged();
}

void CIntentsChooser::OnCMYKIntent(int inIndex)
{
    intents_.cmyk = inIndex;
    catalogue_.CMYKIntentChanged();
}

void CIntentsChooser::OnGrayIntent(int inIndex)
{
    intents_.gray = inIndex;
    catalogue_.GrayIntentChanged();
}

void CIntentsChooser::OnLabIntent(int inIndex)
{
    intents_.lab = inIndex;
    catalogue_.LabIntentChanged();
}

} // namespace ov::app
