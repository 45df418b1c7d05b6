#include "printing/ui/latex_media_dlg.h"

#include "printing/model/printer_state.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ov::app {

namespace {

constexpr int kStretch = 100;
constexpr int kLongestProfileName = 54;
constexpr int kProfileNameEnds = 18;

bool IsOnOff(const LatexSetting& setting)
{
    return setting.units.compare(QLatin1String("bool"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString ShortProfileName(const QString& file_name)
{
    if (file_name.size() <= kLongestProfileName)
        return file_name;
    return QStringLiteral("%1...%2").arg(file_name.left(kProfileNameEnds), file_name.right(kProfileNameEnds));
}

CLatexSettingWidget::CLatexSettingWidget(CLatexMediaDlg& dialog, LatexSetting setting)
    : QWidget(&dialog), dialog_(dialog), setting_(std::move(setting))
{
    auto* row = new QHBoxLayout(this);
    if (IsOnOff(setting_)) {
        check_ = new QCheckBox(setting_.name);
        check_->setChecked(setting_.value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        row->addWidget(check_);
        connect(check_, &QCheckBox::stateChanged, this, &CLatexSettingWidget::UpdateCheckBox);
        return;
    }
    QString unit = setting_.units;
    if (unit.isEmpty() && !setting_.units_per_second.isEmpty())
        unit = setting_.units_per_second + QStringLiteral("/sec");
    row->addWidget(new QLabel(QStringLiteral("%1 (%2)").arg(setting_.name, unit)));
    slider_ = new QSlider(Qt::Horizontal);
    slider_->setRange(setting_.min, setting_.max);
    slider_->setTickInterval((setting_.max - setting_.min) / 5);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setValue(setting_.value.toInt());
    auto* minimum = new QLabel(QString::number(slider_->minimum()));
    minimum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* maximum = new QLabel(QString::number(slider_->maximum()));
    maximum->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* box = new QSpinBox;
    box->setRange(slider_->minimum(), slider_->maximum());
    box->setValue(slider_->value());
    row->addWidget(minimum);
    row->addWidget(slider_, kStretch);
    row->addWidget(maximum);
    row->addWidget(box);
    connect(slider_, &QSlider::valueChanged, box, &QSpinBox::setValue, Qt::DirectConnection);
    connect(slider_, &QSlider::valueChanged, this, &CLatexSettingWidget::UpdateSlider, Qt::DirectConnection);
    connect(box, qOverload<int>(&QSpinBox::valueChanged), slider_, &QSlider::setValue, Qt::DirectConnection);
}

void CLatexSettingWidget::UpdateCheckBox(int state)
{
    dialog_.StoreSetting(setting_.name, state == Qt::Checked ? QStringLiteral("true") : QStringLiteral("false"));
}

void CLatexSettingWidget::UpdateSlider(int value)
{
    dialog_.StoreSetting(setting_.name, QString::number(value));
}

CLatexMediaDlg::CLatexMediaDlg(PrinterState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle(tr("Latex Printer Specific Options"));
    loaded_ = new QCheckBox(tr("Show only loaded substrate"));
    query_ = new QPushButton(tr("Get printer information"));
    substrates_ = new QComboBox;
    qualities_ = new QComboBox;
    settings_ = new QListWidget;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* top = new QHBoxLayout;
    top->addWidget(loaded_);
    top->addWidget(query_);
    auto* form = new QFormLayout;
    form->addRow(tr("Type of substrate:"), substrates_);
    form->addRow(tr("Quality:"), qualities_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addWidget(settings_, kStretch);
    layout->addWidget(buttons);

    connect(substrates_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLatexMediaDlg::OnMediaChange);
    connect(qualities_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLatexMediaDlg::OnQualityChange);
    connect(loaded_, &QCheckBox::stateChanged, this, &CLatexMediaDlg::OnShowOnlyLoaded);
    connect(query_, &QPushButton::clicked, this, &CLatexMediaDlg::OnQueryPrinter);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLatexMediaDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLatexMediaDlg::reject);
    Populate();
}

void CLatexMediaDlg::Populate()
{
    const CLatexMediaCatalog& catalogue = state_.Catalogue().Latex();
    media_ = catalogue.Media;
    const QSignalBlocker substrates(substrates_);
    const QSignalBlocker qualities(qualities_);
    substrates_->clear();
    for (const LatexMedium& medium : media_)
        substrates_->addItem(medium.name);
    substrates_->setCurrentIndex(catalogue.SelectedMedium);
    OnMediaChange(catalogue.SelectedMedium);
    qualities_->setCurrentIndex(catalogue.SelectedQuality);
    OnQualityChange(catalogue.SelectedQuality);
}

QString CLatexMediaDlg::SelectedSubstrateName() const
{
    return substrate_ >= 0 && substrate_ < media_.size() ? media_[substrate_].name : QString();
}

void CLatexMediaDlg::OnMediaChange(int index)
{
    substrate_ = index;
    qualities_->clear();
    settings_->clear();
    if (index < 0 || index >= media_.size())
        return;
    for (const LatexQuality& quality : media_[index].qualities)
        qualities_->addItem(quality.name);
}

void CLatexMediaDlg::OnQualityChange(int index)
{
    if (index < 0)
        return;
    quality_ = index;
    settings_->clear();
    if (substrate_ < 0 || substrate_ >= media_.size() || index >= media_[substrate_].qualities.size())
        return;
    const LatexQuality& quality = media_[substrate_].qualities[index];
    settings_->addItem(tr("Printer profile: %1").arg(ShortProfileName(QFileInfo(quality.icc_profile_path).fileName())));
    QList<LatexSetting> ordered = quality.settings;
    std::ranges::stable_partition(ordered, IsOnOff);
    for (const LatexSetting& setting : ordered) {
        auto* widget = new CLatexSettingWidget(*this, setting);
        auto* item = new QListWidgetItem(settings_);
        item->setSizeHint(widget->sizeHint());
        settings_->setItemWidget(item, widget);
    }
    for (QAbstractSpinBox* box : settings_->findChildren<QAbstractSpinBox*>()) {
        box->installEventFilter(this);
        box->setFocusPolicy(Qt::StrongFocus);
    }
    for (QSlider* slider : settings_->findChildren<QSlider*>()) {
        slider->installEventFilter(this);
        slider->setFocusPolicy(Qt::ClickFocus);
    }
}

void CLatexMediaDlg::StoreSetting(const QString& name, const QString& value)
{
    if (substrate_ < 0 || substrate_ >= media_.size() || quality_ < 0 ||
        quality_ >= media_[substrate_].qualities.size())
        return;
    for (LatexSetting& setting : media_[substrate_].qualities[quality_].settings)
        if (setting.name == name)
            setting.value = value;
}

void CLatexMediaDlg::OnShowOnlyLoaded(int state)
{
    if (state == Qt::Unchecked) {
        substrates_->setEnabled(true);
        return;
    }
    substrates_->setEnabled(false);
    // The copy's flags, so that a fresh answer shown here decides.
    CLatexMediaCatalog loaded;
    loaded.Media = media_;
    if (const int first = loaded.FirstLoadedMedium(); first >= 0)
        substrates_->setCurrentIndex(first);
}

void CLatexMediaDlg::OnQueryPrinter()
{
    setEnabled(false);
    loaded_->setChecked(false);
    // Only a complete answer replaces the catalogue: a failed query leaves the media as they were.
    state_.RequeryLatexMedia();
    Populate();
    loaded_->setChecked(true);
    setEnabled(true);
}

void CLatexMediaDlg::accept()
{
    CLatexMediaCatalog& catalogue = state_.Catalogue().Latex();
    catalogue.Media = media_;
    catalogue.SelectedMedium = substrate_;
    catalogue.SelectedQuality = quality_;
    QDialog::accept();
}

bool CLatexMediaDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool spin = qobject_cast<QAbstractSpinBox*>(watched) != nullptr;
    if (!widget || (!spin && !qobject_cast<QSlider*>(watched)))
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        if (widget->focusPolicy() != Qt::WheelFocus) {
            // The list scrolls instead of the value changing.
            event->ignore();
            QCoreApplication::sendEvent(settings_->viewport(), event);
            return true;
        }
        event->accept();
        return false;
    case QEvent::FocusIn:
        widget->setFocusPolicy(Qt::WheelFocus);
        break;
    case QEvent::FocusOut:
        widget->setFocusPolicy(spin ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ov::app
