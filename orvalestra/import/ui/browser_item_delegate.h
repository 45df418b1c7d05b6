// Makes every item of a browser a square.
#pragma once

#include <QStyledItemDelegate>

namespace ov::app {

class CBrowserItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.height(), size.height()};
    }
};

} // namespace ov::app
