/*
 * Builds the panel of cut settings and the popup for the cutter's model and connection, both
 * working directly on the shared preferences. A change in a control runs its slot, which stores
 * the value and, where the page or the drawn layout depends on it, calls the owner's links.
 * LoadSettings goes the other way and sets the controls from the preferences, which runs the same
 * slots. The popup instead collects its choices and stores them in its close event, reaching the
 * preferences and links through the panel.
 */
#include "contours/ui/cutter_settings.h"

#include "contours/records/cutter_models.h"
#include "shell/records/app_preferences.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares a function and so cannot be used inside a namespace, hence this helper
// at global scope. It has to run before the gear icon is loaded from the resource.
static void init_contours_pictures()
{
    Q_INIT_RESOURCE(contours_pictures);
}

namespace ov::app {

namespace {

constexpr int kStretch = 100;
constexpr double kStep = 0.125;
constexpr int kDecimals = 3;
constexpr int kGearSize = 24;
constexpr int kPopupOffset = 100;
constexpr double kTenthsPerInch = 254.0;

QDoubleSpinBox* LengthBox(double minimum, double maximum)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(minimum, maximum);
    box->setSingleStep(kStep);
    // The default of two decimals would round away the last digit of a step such as 0.125.
    box->setDecimals(kDecimals);
    return box;
}

} // namespace

CCutterSettings::CCutterSettings(SAppPreferences& preferences, CutterSettingsLinks links, QWidget* parent)
    : QWidget(parent), preferences_(preferences), links_(std::move(links))
{
    init_contours_pictures();
    setObjectName(QStringLiteral("CutterSettingsChooser"));
    setAutoFillBackground(true);
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHeightForWidth(false);
    setSizePolicy(policy);

    // The position in this list is the number stored as CutOutShape: 0 rectangle, 1 rounded, 2
    // ellipse. A new order would change the meaning of stored preferences and of the test in
    // OnRadius.
    typeNames_ = QStringList{tr("Rectangle"), tr("Rounded Rect"), tr("Ellipse")};
    suffix_ = tr(" tenths of mm");
    kissCut_ = tr("Kiss Cut");
    group_ = new QGroupBox(tr("Kerfane!:"));
    group_->setCheckable(true);
    type_ = new QComboBox;
    type_->addItems(typeNames_);
    radius_ = LengthBox(0, 100);
    spread_ = LengthBox(-100, 100);
    hangerSpace_ = LengthBox(0, 10);
    hangerSize_ = new QSpinBox;
    hangerSize_->setRange(0, 99);
    hangerSize_->setSingleStep(1);
    hangerSize_->setSuffix(suffix_);
    // The special text replaces the number and suffix at the minimum, so 0 reads as the kiss cut
    // text and 5 as "5 tenths of mm".
    hangerSize_->setSpecialValueText(kissCut_);
    hangerSize_->setValue(kDefaultHangerSizeTenths);
    hangerSize_->setToolTip(tr("Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. "
                               "Zero corresponds to \"Kiss cut\"."));
    protection_ = new QCheckBox(tr("Image Protection"));
    blind_ = new QCheckBox(tr("Blind Cutting (skip printing)"));
    both_ = new QCheckBox(tr("Cut Both Boundaries and Contours"));
    noSorting_ = new QCheckBox(tr("No Sorting"));
    gear_ = new QToolButton;
    gear_->setIcon(QIcon(QStringLiteral(":/contours/gear.svg")));
    gear_->setIconSize(QSize(kGearSize, kGearSize));
    gear_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    gear_->setToolTip(tr("Cutter Hardware Settings"));

    auto* grid = new QGridLayout(group_);
    auto* labels = new QVBoxLayout;
    for (const QString& text : {tr("Type:"), tr("Radius:"), tr("Spread:"), tr("Hanger Space:"), tr("Hanger Size:")})
        labels->addWidget(new QLabel(text));
    auto* fields = new QVBoxLayout;
    for (QWidget* field : std::initializer_list<QWidget*>{type_, radius_, spread_, hangerSpace_, hangerSize_})
        fields->addWidget(field);
    // Labels and fields are two columns spanning all five rows, beside the switches and the gear,
    // which take one row each.
    grid->addLayout(labels, 0, 0, 5, 1);
    grid->addLayout(fields, 0, 1, 5, 1);
    grid->setColumnStretch(1, kStretch);
    grid->addWidget(protection_, 0, 2);
    grid->addWidget(blind_, 1, 2);
    grid->addWidget(both_, 2, 2);
    grid->addWidget(noSorting_, 3, 2);
    grid->addWidget(gear_, 4, 2);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group_);

    // Connected only after the items and first values are set, so building the panel does not
    // overwrite the preferences.
    connect(group_, &QGroupBox::toggled, this, &CCutterSettings::OnDoCuts);
    connect(type_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCutterSettings::OnCutType);
    connect(spread_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CCutterSettings::OnSpread);
    connect(radius_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CCutterSettings::OnRadius);
    connect(hangerSpace_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CCutterSettings::OnHangerSpacing);
    // This signal carries the box's whole text, suffix included, which is why the slot has to
    // parse it.
    connect(hangerSize_, &QSpinBox::textChanged, this, &CCutterSettings::OnHangerSize);
    connect(protection_, &QCheckBox::stateChanged, this, &CCutterSettings::OnImageProtection);
    connect(blind_, &QCheckBox::stateChanged, this, &CCutterSettings::OnBlindCut);
    connect(both_, &QCheckBox::stateChanged, this, &CCutterSettings::OnCutBoth);
    connect(noSorting_, &QCheckBox::stateChanged, this, &CCutterSettings::OnNoSorting);
    connect(gear_, &QToolButton::clicked, this, &CCutterSettings::OnSettings);
}

void CCutterSettings::LoadSettings()
{
    // The values go through the slots, so the preferences and the drawing follow what is shown.
    const SAppPreferences stored = preferences_;
    // Each value comes from the copy, because a setter can run a slot that writes the preferences
    // while the rest are still to be loaded. A value outside a box's range is clamped, and the
    // clamped one may then be stored.
    group_->setChecked(stored.EngageCutter);
    type_->setCurrentIndex(stored.CutOutShape);
    radius_->setValue(stored.CutOutRadius);
    spread_->setValue(stored.SpaceBetweenCutAndImage);
    hangerSpace_->setValue(stored.CutHangerSpacing);
    hangerSize_->setValue(stored.CutHangerSizeTenth);
    protection_->setChecked(stored.CutImageProtection);
    blind_->setChecked(stored.CutBlindMode);
    both_->setChecked(stored.CutBoundariesAndContours);
    noSorting_->setChecked(stored.CutNoSorting);
    // Controls that already show the stored values emit nothing, so the summary is sent here in
    // any case.
    UpdateSummary();
}

void CCutterSettings::UpdateSummary()
{
    // With the group checked and index 2 this gives "Cut Ellipse". An index outside the list, such
    // as -1, adds an empty name instead of failing.
    const QString text = group_->isChecked() ? tr("Cut ") + typeNames_.value(type_->currentIndex()) : tr("Off");
    emit CutterSettingsChanged(text);
}

void CCutterSettings::RefreshLayout()
{
    // The owner may leave a link unset, and calling an empty std::function throws.
    if (links_.refreshLayout)
        links_.refreshLayout();
}

void CCutterSettings::RefreshPage()
{
    if (links_.refreshPage)
        links_.refreshPage();
}

void CCutterSettings::OnDoCuts(bool inState)
{
    preferences_.EngageCutter = inState;
    UpdateSummary();
    // The page goes first, so the layout is redrawn after the margins have been taken again.
    RefreshPage();
    RefreshLayout();
}

void CCutterSettings::OnCutType(int inType)
{
    preferences_.CutOutShape = inType;
    UpdateSummary();
    RefreshLayout();
}

void CCutterSettings::OnSpread(double inVal)
{
    preferences_.SpaceBetweenCutAndImage = inVal;
    RefreshLayout();
}

void CCutterSettings::OnRadius(double inVal)
{
    preferences_.CutOutRadius = inVal;
    // Only the rounded rectangle, index 1, is redrawn for its radius. For the other shapes the
    // value is just stored, and OnCutType redraws when the shape changes.
    if (preferences_.CutOutShape == 1)
        RefreshLayout();
}

void CCutterSettings::OnHangerSpacing(double inVal)
{
    preferences_.CutHangerSpacing = inVal;
}

void CCutterSettings::OnHangerSize(const QString& inValue)
{
    // The parser gets the same translated strings that the box was given; if they differed, the
    // text could not be matched in every language.
    const int tenths = HangerSizeTenthsFromText(inValue, kissCut_, suffix_);
    preferences_.CutHangerSizeTenth = tenths;
    // The size is kept in both units, and they must change together: 3 tenths of a millimetre
    // become 3 / 254.0, about 0.0118 inch. The divisor is a double, so the fraction is not cut
    // off.
    preferences_.CutHangerSize = tenths / kTenthsPerInch;
}

void CCutterSettings::OnImageProtection(int state)
{
    // The state is a Qt::CheckState, 0 when unchecked and 2 when checked, hence the comparison
    // instead of a plain bool.
    preferences_.CutImageProtection = state > 0;
}

void CCutterSettings::OnBlindCut(int state)
{
    preferences_.CutBlindMode = state > 0;
    RefreshPage();
    RefreshLayout();
}

void CCutterSettings::OnCutBoth(int state)
{
    preferences_.CutBoundariesAndContours = state > 0;
    RefreshLayout();
}

void CCutterSettings::OnNoSorting(int state)
{
    preferences_.CutNoSorting = state > 0;
}

void CCutterSettings::OnSettings()
{
    // The popup can live on the stack because exec() returns only once it has closed. It opens
    // level with the gear's top edge and 100 pixels to its left.
    CCutterParamsPopup popup(*this);
    const QPoint at = gear_->mapToGlobal(QPoint(0, 0));
    popup.move(at.x() - kPopupOffset, at.y());
    popup.exec();
}

CCutterParamsPopup::CCutterParamsPopup(CCutterSettings& panel) : QDialog(&panel, Qt::Popup), panel_(panel)
{
    setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(tr("Cutter Settings"));
    auto* group = new QGroupBox(tr("Cutter Specific"));
    auto* grid = new QGridLayout(group);
    model_ = new QComboBox;
    // Items are added in list order, so the combo's index serves both as the argument of
    // CutterModelAt and as the stored CutterModel.
    for (const CutterModelRecord& model : CutterModelList())
        model_->addItem(QString::fromLatin1(model.name));
    usb_ = new QRadioButton(tr("USB"));
    addressButton_ = new QRadioButton(tr("IP-address"));
    address_ = new QLineEdit;
    address_->setPlaceholderText(tr("<IP-address>"));
    grid->addWidget(new QLabel(tr("Model:")), 0, 0);
    grid->addWidget(model_, 0, 1);
    grid->addWidget(usb_, 1, 0);
    grid->addWidget(addressButton_, 2, 0);
    grid->addWidget(address_, 2, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group);

    const SAppPreferences& preferences = panel_.Preferences();
    model_->setCurrentIndex(preferences.CutterModel);
    if (const std::optional<CutterModelRecord> model = CutterModelAt(preferences.CutterModel))
        addressButton_->setEnabled(model->network);
    // One string holds both kinds of connection: "USB" in any letter case, or else the address
    // itself. An empty string therefore selects the address button.
    if (preferences.CutterConnection.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0) {
        usb_->setChecked(true);
        address_->setEnabled(false);
        address_->clear();
    } else {
        addressButton_->setChecked(true);
        address_->setEnabled(true);
        address_->setText(preferences.CutterConnection);
    }
    connect(model_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCutterParamsPopup::OnModelSelected);
    // The two buttons share a parent and exclude each other, so this one toggles whichever of them
    // is chosen and one connection is enough.
    connect(usb_, &QRadioButton::toggled, this, &CCutterParamsPopup::OnConnectionSelected);
}

void CCutterParamsPopup::OnModelSelected(int index)
{
    const std::optional<CutterModelRecord> model = CutterModelAt(index);
    const bool network = model && model->network;
    // A model without a network connection, or an index without a record, falls back to USB. If
    // the address was chosen, this also runs OnConnectionSelected, which clears the field.
    if (!network)
        usb_->setChecked(true);
    addressButton_->setEnabled(network);
}

void CCutterParamsPopup::OnConnectionSelected()
{
    if (usb_->isChecked()) {
        address_->setEnabled(false);
        // The typed address is dropped, so switching back to the address button starts with an
        // empty field.
        address_->clear();
    } else {
        address_->setEnabled(true);
    }
}

void CCutterParamsPopup::closeEvent(QCloseEvent* event)
{
    SAppPreferences& preferences = panel_.Preferences();
    preferences.CutterConnection = usb_->isChecked() ? QStringLiteral("USB") : address_->text();
    // The connection is stored on each close event, but the page is taken again only when the
    // model has changed.
    if (model_->currentIndex() != preferences.CutterModel) {
        preferences.CutterModel = model_->currentIndex();
        if (panel_.Links().refreshPage)
            panel_.Links().refreshPage();
    }
    QDialog::closeEvent(event);
}

} // namespace ov::app
