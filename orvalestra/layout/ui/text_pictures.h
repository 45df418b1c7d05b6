// The texts on screen, drawn from pictures made ahead of the paint: rendering each line of a long text's SVG anew
// takes longer than a frame may. The pictures are drawn by the text engine from the text's settings, with the very
// drawing that wrote the SVG, so that the letters stand where the SVG, and so the print, has them. A text's preview
// brings its picture at the scale at which the canvas last showed it; at another scale (a zoom, a turn) the picture
// is drawn stretched while one at the new scale is made on a worker thread, and the text is drawn again when it comes.
// A paint elsewhere than on screen (a print's snapshot, a test) renders the SVG itself, and so does one for which no
// picture can be made, the text shown too large.
#pragma once

#include "layout/model/drawing/svg_drawing.h"
#include "layout/records/region/text_settings.h"

#include <QTransform>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

class QPaintDevice;
class QPainter;

namespace ov::app {

class Cv10Region;
class PictureLevels;

class TextPictures {
public:
    /// The pictures are made by the workers of `levels`, which outlive these.
    explicit TextPictures(PictureLevels& levels) : levels_(levels) {}

    /// Draws the text of `region` stretched over `target` (painter coordinates). `drawing` gives its SVG picture,
    /// parsed, for a paint that renders it.
    void Draw(const Cv10Region& region, QPainter& painter, const QRectF& target,
              const std::function<const SvgDrawing&()>& drawing);
    /// A frame on screen onto `device` through `view`, the scene to the device, begins.
    void BeginFrame(const QPaintDevice& device, const QTransform& view);
    /// The scene's units to the screen's pixels, translation aside, at the last frame on screen.
    std::optional<QTransform> ShownScale() const { return shown_; }
    /// Drops what was made for a region that goes.
    void Forget(const Cv10Region& region) { made_.erase(&region); }
    /// The pictures being made on the worker threads.
    int Pending() const;

private:
    /// What the workers made for one region, of its pictures' generation.
    struct Made {
        std::uint64_t generation = 0;
        SvgPicture picture;
        /// What was last asked for, until it comes.
        std::optional<QTransform> asked;
        /// Tells an answer for a region that went from one for another at the same address.
        std::uint64_t serial = 0;
    };
    void Ask(const Cv10Region& region, Made& made, const CTextSettings& text, const QTransform& to_device);

    PictureLevels& levels_;
    std::unordered_map<const Cv10Region*, Made> made_;
    std::optional<QTransform> shown_;
    std::uint64_t serials_ = 0;
};

} // namespace ov::app
