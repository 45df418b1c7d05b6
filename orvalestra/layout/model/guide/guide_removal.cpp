/*
 * Decides when dragging a guide becomes a removal, remembers that one drag until a press or the
 * removal settles it, and packs the guide's number into bytes for the drag.
 */
#include "layout/model/guide/guide_removal.h"

#include "canvas/model/guide_rules.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace ov::app {

bool StartsRemovalDrag(bool vertical, QPointF press, QPointF now, double drag_distance)
{
    const QPointF travel = now - press;
    const double along = std::abs(vertical ? travel.y() : travel.x());
    const double across = std::abs(vertical ? travel.x() : travel.y());
    // Both limits are strict. With a start-drag distance of 10 the travel along the guide must
    // exceed 120.
    return along > drag_distance && across < kGuideThickness;
}

double RemovalDragDistance(int start_drag_distance)
{
    return 12.0 * start_drag_distance;
}

void GuideRemoval::Start(std::uint64_t guide, double coordinate)
{
    pending_ = true;
    guide_ = guide;
    saved_ = coordinate;
}

GuideRemoval::PressOutcome GuideRemoval::Press(std::uint64_t guide)
{
    if (!pending_)
        return {};
    pending_ = false;
    PressOutcome outcome{.swallowed = true};
    // A press on another guide is swallowed too, but restores nothing.
    if (guide == guide_)
        outcome.restore = saved_;
    return outcome;
}

void GuideRemoval::Removed(std::uint64_t guide)
{
    if (pending_ && guide == guide_)
        pending_ = false;
}

QByteArray EncodeGuideIdentity(std::uint64_t guide)
{
    // The byte order is fixed, so encoding and decoding agree on any machine.
    QByteArray data(sizeof guide, '\0');
    qToLittleEndian(guide, data.data());
    return data;
}

std::optional<std::uint64_t> DecodeGuideIdentity(const QByteArray& data)
{
    if (data.size() != static_cast<int>(sizeof(std::uint64_t)))
        return std::nullopt;
    return qFromLittleEndian<std::uint64_t>(data.constData());
}

} // namespace ov::app
