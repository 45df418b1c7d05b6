#include "layout/model/region/cv10_region.h"

#include <utility>

namespace ov::app {
namespace {

/// The pixels of a description, which a task turns on its own copy.
struct PixelSnapshot {
    QByteArray pixels;
    QByteArray alpha;
    int width = 0;
    int height = 0;
    int pixel_bytes = 0;
};

PixelSnapshot snapshot_of(const CImageDescription& description)
{
    return {description.previewPixels, description.previewAlpha, description.previewColumns, description.previewRows,
            description.channels * description.bytesPerSample};
}

QByteArray turned(const QByteArray& pixels, int width, int height, int pixel_bytes, Turn turn)
{
    const std::size_t size = static_cast<std::size_t>(width) * height * pixel_bytes;
    if (width <= 0 || height <= 0 || pixel_bytes <= 0 || static_cast<std::size_t>(pixels.size()) < size)
        return pixels;
    const auto source = std::as_bytes(std::span(pixels.constData(), size));
    const std::vector<std::byte> result = turn_pixels(source, width, height, pixel_bytes, turn);
    return {reinterpret_cast<const char*>(result.data()), static_cast<int>(result.size())};
}

/// The turned pixels and alpha plane, ready to be put in place.
PixelSnapshot turned(const PixelSnapshot& snapshot, Turn turn)
{
    PixelSnapshot result = snapshot;
    result.pixels = turned(snapshot.pixels, snapshot.width, snapshot.height, snapshot.pixel_bytes, turn);
    result.alpha = turned(snapshot.alpha, snapshot.width, snapshot.height, 1, turn);
    std::swap(result.width, result.height);
    return result;
}

void put_back(CImageDescription& description, const PixelSnapshot& pixels)
{
    description.previewPixels = pixels.pixels;
    description.previewAlpha = pixels.alpha;
    description.previewColumns = pixels.width;
    description.previewRows = pixels.height;
    std::swap(description.pixelColumns, description.pixelRows);
    std::swap(description.widthInches, description.heightInches);
}

} // namespace

void Cv10Region::Rotate(bool counter_clockwise)
{
    // A turn still running is applied first, so that this one turns its result.
    tasks_.Wait(RegionTasks::Slot::Preparation);
    const Turn turn = counter_clockwise ? Turn::CounterClockwise : Turn::Clockwise;
    const PixelSnapshot picture = snapshot_of(state_.source.description);
    const std::optional<PixelSnapshot> border =
        state_.border ? std::optional(snapshot_of(state_.border->description)) : std::nullopt;
    tasks_.Restart(RegionTasks::Slot::Preparation, {}, [this, turn, picture, border]() -> RegionTasks::Completion {
        PixelSnapshot picture_turned = turned(picture, turn);
        std::optional<PixelSnapshot> border_turned = border ? std::optional(turned(*border, turn)) : std::nullopt;
        return [this, turn, picture_turned = std::move(picture_turned), border_turned = std::move(border_turned)] {
            put_back(state_.source.description, picture_turned);
            if (state_.border && border_turned)
                put_back(state_.border->description, *border_turned);
            ApplyShape(quarter_turn(state_.shape(), turn), RegionChange::Geometry);
            emit TurnApplied();
        };
    });
}

void Cv10Region::RotateQuarter(bool counter_clockwise)
{
    tasks_.Wait(RegionTasks::Slot::Preparation);
    const Turn turn = counter_clockwise ? Turn::CounterClockwise : Turn::Clockwise;
    put_back(state_.source.description, turned(snapshot_of(state_.source.description), turn));
    if (state_.border)
        put_back(state_.border->description, turned(snapshot_of(state_.border->description), turn));
    ApplyShape(quarter_turn(state_.shape(), turn), RegionChange::Geometry);
}

void Cv10Region::Mirror(bool horizontal)
{
    tasks_.Wait(RegionTasks::Slot::Preparation);
    const PixelSnapshot picture = snapshot_of(state_.source.description);
    tasks_.Restart(RegionTasks::Slot::Preparation, {}, [this, horizontal, picture]() -> RegionTasks::Completion {
        PixelSnapshot mirrored = picture;
        const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height * picture.pixel_bytes;
        if (picture.width > 0 && picture.height > 0 && picture.pixel_bytes > 0 &&
            static_cast<std::size_t>(picture.pixels.size()) >= size) {
            auto bytes = std::as_writable_bytes(std::span(mirrored.pixels.data(), size));
            mirror_pixels(bytes, picture.width, picture.height, picture.pixel_bytes,
                          horizontal ? ov::app::Mirror::LeftRight : ov::app::Mirror::TopBottom);
        }
        return [this, horizontal, mirrored = std::move(mirrored)] {
            state_.source.description.previewPixels = mirrored.pixels;
            RegionPlacement& p = state_.placement;
            (horizontal ? p.flipLeftRight : p.flipTopBottom) ^= true;
            // Mirrored both ways is a half turn.
            if (p.flipLeftRight && p.flipTopBottom) {
                p.flipLeftRight = p.flipTopBottom = false;
                p.rotation = (p.rotation + 2) % 4;
            }
            host_.Refresh(*this, RegionChange::Repaint | RegionChange::StatusText);
            emit MirrorApplied();
        };
    });
}

void Cv10Region::SetRotation(int rotation)
{
    const int current = state_.placement.rotation;
    const int wanted = ((rotation % 4) + 4) % 4;
    if (wanted == current)
        return;
    if ((wanted - current + 4) % 4 == 2) {
        RotateQuarter(false);
        RotateQuarter(false);
    } else {
        RotateQuarter(wanted == (current + 1) % 4);
    }
}

} // namespace ov::app
