/*
 * Draws a browser item through the style once, keeps the picture under a key of what it was drawn
 * from, and paints that picture again while the key stays the same. The view calls beginPaint
 * before it paints and endPaint after; between the two, paint draws new items until the budget is
 * spent and lists the others, which endPaint hands back for a later paint.
 */
#include "import/ui/browser_item_delegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace ov::app {
namespace {

/// What the kept items may hold, in kilobytes: some thousands of items at the smaller sizes, some hundreds at the
/// largest.
constexpr int kKeptKilobytes = 24 * 1024;

} // namespace

// Style, group, features and ratio are left out of the hash: looks that differ only there share a
// hash and are told apart by operator==, which compares every field.
uint qHash(const CBrowserItemDelegate::Look& look, uint seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, look.text);
    seed = combine(seed, look.font);
    seed = combine(seed, look.icon);
    seed = combine(seed, look.palette);
    seed = combine(seed, look.state);
    seed = combine(seed, look.size.width());
    seed = combine(seed, look.size.height());
    seed = combine(seed, look.decoration.width());
    return combine(seed, look.layout);
}

CBrowserItemDelegate::CBrowserItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    looks_.setMaxCost(kKeptKilobytes);
}

void CBrowserItemDelegate::beginPaint(std::chrono::milliseconds budget)
{
    budget_ = budget;
    painting_.start();
    drewInPaint_ = false;
    later_.clear();
}

QList<QPersistentModelIndex> CBrowserItemDelegate::endPaint()
{
    // With the timer invalid, a paint outside beginPaint and endPaint draws new items whatever the
    // budget.
    painting_.invalidate();
    return std::exchange(later_, {});
}

void CBrowserItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const qreal ratio = painter->device()->devicePixelRatioF();
    // The background, a check box or a brush of the model's own would be drawn as they stand.
    if (item.backgroundBrush.style() != Qt::NoBrush || (item.features & QStyleOptionViewItem::HasCheckIndicator) ||
        (item.state & QStyle::State_Editing)) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }
    const Look look{.text = item.text,
                    .font = item.font,
                    .icon = item.icon.cacheKey(),
                    .palette = item.palette.cacheKey(),
                    .style = style,
                    .state = int(item.state),
                    .group = int(item.palette.currentColorGroup()),
                    .features = int(item.features),
                    .layout = int(item.decorationPosition) | int(item.decorationAlignment) << 4 |
                              int(item.displayAlignment) << 12 | int(item.textElideMode) << 20 |
                              int(item.direction) << 24 | int(item.viewItemPosition) << 26 |
                              int(item.showDecorationSelected) << 29,
                    .size = item.rect.size(),
                    .decoration = item.decorationSize,
                    .ratio = ratio};
    if (const QPixmap* kept = looks_.object(look)) {
        painter->drawPixmap(item.rect.topLeft(), *kept);
        return;
    }
    // The first new item is drawn even on a budget of 0, so repeated paints get through the list
    // instead of putting off the same items forever.
    if (painting_.isValid() && drewInPaint_ && painting_.elapsed() >= budget_.count()) {
        later_.append(QPersistentModelIndex(index));
        return;
    }
    drewInPaint_ = painting_.isValid();
    QPixmap drawn(item.rect.size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    // Transparent around what the style draws, as the view's background shows there.
    drawn.fill(Qt::transparent);
    QPainter into(&drawn);
    QStyleOptionViewItem at = item;
    at.rect.moveTo(0, 0);
    style->drawControl(QStyle::CE_ItemViewItem, &at, &into, widget);
    // The painter must let go of the pixmap before it is drawn from and copied.
    into.end();
    ++drawn_;
    painter->drawPixmap(item.rect.topLeft(), drawn);
    const qint64 bytes = qint64(drawn.width()) * drawn.height() * drawn.depth() / 8;
    // The cost is in kilobytes, at least 1: 100 by 100 pixels at 32 bits are 40000 bytes and cost
    // 39. The cache owns the copy and may delete it at once if it costs more than the limit, so
    // the item is painted from the local pixmap.
    looks_.insert(look, new QPixmap(drawn), int(std::max<qint64>(1, bytes / 1024)));
}

} // namespace ov::app
