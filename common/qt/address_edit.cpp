#include "qt/address_edit.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace ov::qt {
namespace {

/// Name resolvers take a number with a leading zero for octal.
QString without_leading_zeros(const QLineEdit& part)
{
    return QString::number(part.text().toInt());
}

QLineEdit* make_part()
{
    auto* part = new QLineEdit;
    part->setMaxLength(3);
    part->setValidator(new QIntValidator(0, 255, part));
    part->setAlignment(Qt::AlignCenter);
    part->setFixedWidth(part->fontMetrics().horizontalAdvance("00000"));
    QObject::connect(part, &QLineEdit::editingFinished, part, [part] { part->setText(without_leading_zeros(*part)); });
    return part;
}

} // namespace

CAddressEdit::CAddressEdit(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QLineEdit*& part : parts_) {
        if (row->count() > 0)
            row->addWidget(new QLabel("."));
        part = make_part();
        part->installEventFilter(this);
        row->addWidget(part);
    }
    row->addStretch();
    setFocusProxy(parts_.front());
}

QString CAddressEdit::address() const
{
    QStringList numbers;
    for (const QLineEdit* part : parts_) {
        if (!part->hasAcceptableInput())
            return {};
        numbers << without_leading_zeros(*part);
    }
    return numbers.join('.');
}

void CAddressEdit::set_address(const QString& address)
{
    const QStringList numbers = address.split('.');
    for (int i = 0; i < std::ssize(parts_); ++i)
        parts_[i]->setText(numbers.value(i));
}

/// A dot moves on to the next part, so that an address can be typed as it is written.
bool CAddressEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->text() != ".")
        return false;
    if (const auto next = std::ranges::find(parts_, watched) + 1; next != parts_.end())
        (*next)->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace ov::qt
