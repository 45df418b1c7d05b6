// A guide is removed by dragging it along its own line onto a ruler. These are the rules of that drag: when a move
// starts it, what a press does while one is unsettled, and the identity that the drag carries to the ruler.
#pragma once

#include <QByteArray>
#include <QPointF>

#include <cstdint>
#include <optional>

namespace ov::app {

/// A move from `press` to `now` (item coordinates) starts the removal: farther than `drag_distance` along the
/// guide, and less than the guide's thickness across it.
bool StartsRemovalDrag(bool vertical, QPointF press, QPointF now, double drag_distance);

/// The travel along a guide that starts a removal drag: twelve times the platform's start-drag distance.
double RemovalDragDistance(int start_drag_distance);

/// The scene's one removal drag. Dropped elsewhere than on a ruler it stays unsettled, and the next press on any
/// guide settles it instead of pressing.
class GuideRemoval {
public:
    void Start(std::uint64_t guide, double coordinate);
    bool Pending() const { return pending_; }

    struct PressOutcome {
        /// The press does nothing else.
        bool swallowed = false;
        /// The dragged guide goes back to its line (x of a vertical guide, y of a horizontal one).
        std::optional<double> restore;
    };
    PressOutcome Press(std::uint64_t guide);
    /// The ruler took the guide out of the scene.
    void Removed(std::uint64_t guide);

private:
    bool pending_ = false;
    std::uint64_t guide_ = 0;
    double saved_ = 0;
};

/// The data of the removal drag: eight bytes naming the guide within the running program.
QByteArray EncodeGuideIdentity(std::uint64_t guide);
/// None unless the data is eight bytes.
std::optional<std::uint64_t> DecodeGuideIdentity(const QByteArray& data);

} // namespace ov::app
