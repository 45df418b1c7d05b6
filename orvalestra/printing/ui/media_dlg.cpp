#include "printing/ui/media_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ov::app {

namespace {

constexpr int kStretch = 100;
constexpr int kMaxThickness = 20;
constexpr int kThicknessTicks = 4;

QLabel* NumberLabel(int value, Qt::Alignment alignment)
{
    auto* label = new QLabel(QString::number(value));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

/// A slider with a spin box that follow each other both ways.
QHBoxLayout* SliderRow(const QString& label, QSlider* slider, QSpinBox* box)
{
    auto* row = new QHBoxLayout;
    if (!label.isEmpty())
        row->addWidget(new QLabel(label));
    row->addWidget(NumberLabel(slider->minimum(), Qt::AlignRight));
    row->addWidget(slider, kStretch);
    row->addWidget(NumberLabel(slider->maximum(), Qt::AlignLeft));
    box->setRange(slider->minimum(), slider->maximum());
    box->setValue(slider->value());
    row->addWidget(box);
    QObject::connect(slider, &QSlider::valueChanged, box, &QSpinBox::setValue);
    QObject::connect(box, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    return row;
}

} // namespace

CMediaDlg::CMediaDlg(QList<MediaChoice> media, const QVariantList& entries, int ink_set, const QString& switches,
                     QWidget* parent)
    : QDialog(parent), media_(std::move(media)), switches_(switches)
{
    setWindowTitle(tr("Printer Specific Options"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    paper_ = new QComboBox;
    for (const MediaChoice& choice : media_)
        paper_->addItem(choice.name);
    form->addRow(tr("Type of paper:"), paper_);

    const bool thickness = !media_.isEmpty() &&
                           std::ranges::all_of(media_, [](const MediaChoice& choice) { return choice.thickness != 0; });
    if (thickness) {
        thickness_ = new QSlider(Qt::Horizontal);
        thickness_->setRange(0, kMaxThickness);
        thickness_->setTickInterval(kThicknessTicks);
        thickness_->setTickPosition(QSlider::TicksBelow);
        thicknessBox_ = new QSpinBox;
        auto* row = SliderRow(QString(), thickness_, thicknessBox_);
        row->insertWidget(0, new QLabel(tr("Thickness of paper (0.1 mm):")));
        form->addRow(row);
        connect(paper_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CMediaDlg::OnMediaChange);
    }
    tokens_ = SwitchTokens(switches_);

    options_ = ParseMediaOptions(entries, ink_set);
    const std::vector<MediaOptionState> states = StatesFromSwitches(options_, tokens_);
    QGridLayout* checks = nullptr;
    int checkCount = 0;
    for (std::size_t at = 0; at < options_.size(); ++at) {
        const MediaOption& option = options_[at];
        Control control = BuildControl(option, states[at]);
        widgets_.push_back(control.widget);
        switch (option.kind) {
        case MediaOptionKind::CheckBox:
            if (!checks) {
                checks = new QGridLayout;
                layout->addLayout(checks);
            }
            checks->addWidget(control.widget, checkCount / 2, checkCount % 2);
            ++checkCount;
            break;
        case MediaOptionKind::ComboBox: {
            auto* row = new QFormLayout;
            row->addRow(option.text, control.widget);
            layout->addLayout(row);
            break;
        }
        case MediaOptionKind::Slider:
            layout->addLayout(SliderRow(option.text, static_cast<QSlider*>(control.widget), new QSpinBox));
            break;
        case MediaOptionKind::GroupBox:
            layout->addWidget(control.widget);
            break;
        }
        controls_.push_back(std::move(control));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMediaDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMediaDlg::reject);
    layout->addWidget(buttons);
}

CMediaDlg::Control CMediaDlg::BuildControl(const MediaOption& option, const MediaOptionState& state)
{
    Control control;
    switch (option.kind) {
    case MediaOptionKind::CheckBox: {
        auto* box = new QCheckBox(option.text);
        box->setChecked(state.checked);
        control.widget = box;
        break;
    }
    case MediaOptionKind::ComboBox: {
        auto* combo = new QComboBox;
        combo->addItems(option.items);
        combo->setCurrentIndex(state.index);
        control.widget = combo;
        break;
    }
    case MediaOptionKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal);
        if (option.values.size() >= 2) {
            slider->setRange(option.SliderMinimum(), option.SliderMaximum());
            slider->setTickInterval(option.TickInterval());
            slider->setTickPosition(QSlider::TicksBelow);
        }
        slider->setValue(state.value);
        control.widget = slider;
        break;
    }
    case MediaOptionKind::GroupBox: {
        auto* group = new QGroupBox(option.text);
        group->setCheckable(true);
        group->setChecked(state.checked);
        auto* inner = new QVBoxLayout(group);
        for (std::size_t at = 0; at < option.enclosed.size(); ++at) {
            Control enclosed = BuildControl(option.enclosed[at], state.enclosed.at(at));
            inner->addWidget(enclosed.widget);
            control.enclosed.push_back(std::move(enclosed));
        }
        control.widget = group;
        break;
    }
    }
    return control;
}

MediaOptionState CMediaDlg::StateOf(const MediaOption& option, const Control& control)
{
    MediaOptionState state;
    switch (option.kind) {
    case MediaOptionKind::CheckBox:
        state.checked = static_cast<QCheckBox*>(control.widget)->isChecked();
        break;
    case MediaOptionKind::ComboBox:
        state.index = static_cast<QComboBox*>(control.widget)->currentIndex();
        break;
    case MediaOptionKind::Slider:
        state.value = static_cast<QSlider*>(control.widget)->value();
        break;
    case MediaOptionKind::GroupBox:
        state.checked = static_cast<QGroupBox*>(control.widget)->isChecked();
        for (std::size_t at = 0; at < option.enclosed.size(); ++at)
            state.enclosed.push_back(StateOf(option.enclosed[at], control.enclosed[at]));
        break;
    }
    return state;
}

void CMediaDlg::RestoreFromSetup(const QString& media_name)
{
    if (const int at = paper_->findText(media_name, Qt::MatchExactly | Qt::MatchCaseSensitive); at >= 0)
        paper_->setCurrentIndex(at);
    if (!thickness_)
        return;
    QStringList names;
    QList<int> thicknesses;
    for (const MediaChoice& choice : media_) {
        names.append(choice.name);
        thicknesses.append(choice.thickness);
    }
    thickness_->setValue(ThicknessFromSwitches(tokens_, names, thicknesses, media_name));
}

void CMediaDlg::OnMediaChange(int index)
{
    if (thickness_ && index >= 0 && index < media_.size())
        thickness_->setValue(media_[index].thickness);
}

void CMediaDlg::accept()
{
    chosen_ = paper_->currentIndex();
    std::vector<MediaOptionState> states;
    for (std::size_t at = 0; at < options_.size(); ++at)
        states.push_back(StateOf(options_[at], controls_[at]));
    switches_ = BuildSwitches(options_, states, thickness_ ? std::optional<int>(thickness_->value()) : std::nullopt);
    QDialog::accept();
}

} // namespace ov::app
