#include "layout/model/templates/template_chain.h"

#include <QDataStream>
#include <QMimeData>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace ov::app {
namespace {

/// The arrow stops this far short of a box's centre.
constexpr double kLinkInset = 10;
/// The view keeps this much room around the first box.
constexpr double kChainMargin = 50;

} // namespace

ChainLayout LayOutChain(int view_width, int count)
{
    ChainLayout layout;
    const int x = static_cast<int>((view_width - kChainBoxShape.width() - 5) * 0.5);
    if (x > 0)
        layout.x = x;
    for (int i = 0; i < count; ++i)
        layout.ys.push_back(kChainPitch * i);
    layout.sceneRect = QRectF(-115, -15, 220, kChainPitch * count);
    return layout;
}

QLineF LinkLine(QPointF from, QPointF to)
{
    const QLineF line(from, to);
    const double length = line.length();
    if (length <= 2 * kLinkInset)
        return QLineF(from, from);
    const QPointF offset(line.dx() * kLinkInset / length, line.dy() * kLinkInset / length);
    return QLineF(from + offset, to - offset);
}

QRectF LinkBounds(const QLineF& line, double arrow_size)
{
    const double extra = (1 + arrow_size) / 2;
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-extra, -extra, extra, extra);
}

std::array<QPolygonF, 2> LinkArrowHeads(const QLineF& line, double s)
{
    constexpr double pi = std::numbers::pi;
    double angle = std::acos(line.dx() / line.length());
    if (line.dy() >= 0)
        angle = 2 * pi - angle;
    const auto at = [s](QPointF p, double a) { return p + QPointF(std::sin(a) * s, std::cos(a) * s); };
    const QPointF source = line.p1();
    const QPointF dest = line.p2();
    return {QPolygonF(QVector<QPointF>{source, at(source, angle + pi / 3), at(source, angle + pi - pi / 3)}),
            QPolygonF(QVector<QPointF>{dest, at(dest, angle - pi / 3), at(dest, angle - pi + pi / 3)})};
}

QColor RandomTemplateColor()
{
    const auto channel = [] {
        const auto r = static_cast<float>(QRandomGenerator::global()->bounded(32768));
        return static_cast<int>(r * 3.3f / 32767.0f) * 51;
    };
    const int red = channel();
    const int green = channel();
    const int blue = channel();
    return QColor(red, green, blue, 255);
}

QString DraggedTemplateName(const QMimeData& data)
{
    QByteArray bytes = data.data(QString::fromLatin1(kItemModelFormat));
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QMap<int, QVariant> last;
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        last = roles;
    }
    return last.isEmpty() ? QString() : last.value(Qt::DisplayRole).toString();
}

} // namespace ov::app
