#include "qt/color_combo_box.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <array>

namespace ov::qt {

namespace {

constexpr int kColorRole = Qt::UserRole;
constexpr int kSwatchSize = 14;

struct NamedColor {
    Qt::GlobalColor color;
    const char* name;
};

constexpr std::array<NamedColor, 17> kStandardColors{{
    {Qt::black, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Black")},
    {Qt::white, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "White")},
    {Qt::red, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Red")},
    {Qt::darkRed, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Dark red")},
    {Qt::green, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Green")},
    {Qt::darkGreen, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Dark green")},
    {Qt::blue, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Blue")},
    {Qt::darkBlue, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Dark blue")},
    {Qt::cyan, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Cyan")},
    {Qt::darkCyan, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Dark cyan")},
    {Qt::magenta, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Magenta")},
    {Qt::darkMagenta, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Dark magenta")},
    {Qt::yellow, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Yellow")},
    {Qt::darkYellow, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Dark yellow")},
    {Qt::gray, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Gray")},
    {Qt::darkGray, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Dark gray")},
    {Qt::lightGray, QT_TRANSLATE_NOOP("ov::qt::ColorComboBox", "Light gray")},
}};

/// A square of the colour over a checkerboard, so that a transparent entry shows as such.
QIcon Swatch(const QColor& color)
{
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const int half = kSwatchSize / 2;
    painter.fillRect(0, 0, half, half, Qt::lightGray);
    painter.fillRect(half, half, half, half, Qt::lightGray);
    painter.fillRect(pixmap.rect(), color);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    return QIcon(pixmap);
}

} // namespace

ColorComboBox::ColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, qOverload<int>(&QComboBox::activated), this, &ColorComboBox::OnActivated);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index != MoreIndex())
            lastIndex_ = index;
    });
}

void ColorComboBox::setStandardColors()
{
    for (const auto& [color, name] : kStandardColors)
        insertColor(-1, color, tr(name));
}

void ColorComboBox::insertColor(int index, const QColor& color, const QString& name)
{
    const int end = dialogEntry_ ? count() - 1 : count();
    if (index < 0 || index > end)
        index = end;
    insertItem(index, Swatch(color), name, color);
}

int ColorComboBox::insertCustomColor(const QColor& color)
{
    int index = findColor(color);
    if (index < 0) {
        insertColor(-1, color, tr("Custom color %1").arg(customCount_++));
        index = findColor(color);
    }
    setCurrentIndex(index);
    return index;
}

QColor ColorComboBox::color(int index) const
{
    if (index < 0 || index >= count() || index == MoreIndex())
        return {};
    return itemData(index, kColorRole).value<QColor>();
}

QColor ColorComboBox::currentColor() const
{
    return color(currentIndex());
}

int ColorComboBox::findColor(const QColor& wanted) const
{
    if (!wanted.isValid())
        return -1;
    for (int i = 0; i < count(); ++i) {
        const QColor entry = color(i);
        if (entry.isValid() && entry.rgba() == wanted.rgba())
            return i;
    }
    return -1;
}

bool ColorComboBox::setCurrentColor(const QColor& wanted)
{
    const int index = findColor(wanted);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void ColorComboBox::setColorDialogEnabled(bool enabled)
{
    if (enabled == dialogEntry_)
        return;
    if (enabled) {
        addItem(tr("More..."));
        dialogEntry_ = true;
    } else {
        dialogEntry_ = false;
        removeItem(count() - 1);
    }
}

void ColorComboBox::OnActivated(int index)
{
    if (index != MoreIndex()) {
        emit activated(color(index));
        return;
    }
    // The dialog's entry is a command, not a choice: the selection goes back until a colour comes out of it.
    setCurrentIndex(lastIndex_);
    const QPointer<ColorComboBox> self(this);
    const QPointer<QColorDialog> dialog =
        new QColorDialog(currentColor().isValid() ? currentColor() : QColor(Qt::white), this);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!self || !dialog)
        return;
    const QColor picked = dialog->selectedColor();
    delete dialog;
    if (!chosen || !picked.isValid())
        return;
    setCurrentColor(picked);
    emit activated(picked);
}

} // namespace ov::qt
