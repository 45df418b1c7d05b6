// Makes every item of a browser a square, and keeps each item as it was last drawn: a folder's items are drawn anew
// whenever the view lays them out or a picture arrives, and laying out the names again each time is most of the cost.
// Within a paint of the view, items not drawn before are drawn for a bounded time and the rest left for later paints.
#pragma once

#include <QCache>
#include <QElapsedTimer>
#include <QFont>
#include <QList>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <chrono>

namespace ov::app {

class CBrowserItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CBrowserItemDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.height(), size.height()};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// Items drawn since the browser was made, not taken from those kept.
    int drawnItems() const { return drawn_; }

    /// Until `endPaint`, items not kept are drawn while less than `budget` has passed, and at least one.
    void beginPaint(std::chrono::milliseconds budget);
    /// The items that the paint left undrawn.
    QList<QPersistentModelIndex> endPaint();

    /// Everything the style draws an item from.
    struct Look {
        QString text;
        QFont font;
        qint64 icon = 0;
        qint64 palette = 0;
        const void* style = nullptr;
        int state = 0;
        int group = 0;
        int features = 0;
        int layout = 0;
        QSize size;
        QSize decoration;
        qreal ratio = 1;
        bool operator==(const Look&) const = default;
    };

private:
    mutable QCache<Look, QPixmap> looks_;
    mutable int drawn_ = 0;
    std::chrono::milliseconds budget_{0};
    QElapsedTimer painting_;
    mutable bool drewInPaint_ = false;
    mutable QList<QPersistentModelIndex> later_;
};

uint qHash(const CBrowserItemDelegate::Look& look, uint seed = 0);

} // namespace ov::app
