#include "layout/ui/text_pictures.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_text.h"
#include "layout/ui/picture_levels.h"

#include <QGraphicsScene>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace ov::app {

void TextPictures::BeginFrame(const QPaintDevice& device, const QTransform& view)
{
    if (device.devType() != QInternal::Widget)
        return;
    const double ratio = device.devicePixelRatioF();
    // Only the linear part counts, since moving the view needs no new picture. A zoom of 1.5 on a
    // screen with a pixel ratio of 2 gives a scale of 3.
    shown_ = QTransform(view.m11(), view.m12(), view.m21(), view.m22(), 0, 0) * QTransform::fromScale(ratio, ratio);
}

void TextPictures::Draw(const Cv10Region& region, QPainter& painter, const QRectF& target,
                        const std::function<const SvgDrawing&()>& drawing)
{
    const QPaintDevice* device = painter.device();
    const RegionPictures& pictures = region.Pictures();
    const CTextSettings& text = pictures.textShown;
    if (!device || device->devType() != QInternal::Widget || target.isEmpty() || text.text.isEmpty()) {
        drawing().Render(painter, target);
        return;
    }
    // The SVG picture's size, which its pictures share: it need not be parsed to draw them.
    const QSizeF extent = text_picture_size(text);
    const QTransform to_device = SvgDrawing::ToDevice(painter, target, extent);
    Made& made = made_[&region];
    // Serials start at 1, so 0 marks an entry that the map has just made. A new generation
    // replaces the whole entry: the old picture and the pending ask go, and the new serial turns
    // away an answer still on its way.
    if (made.generation != pictures.generation || made.serial == 0)
        made = Made{.generation = pictures.generation, .serial = ++serials_};
    for (const SvgPicture* picture : {static_cast<const SvgPicture*>(&made.picture), &pictures.textPicture})
        if (SvgDrawing::Fits(*picture, to_device)) {
            SvgDrawing::Draw(painter, *picture, to_device);
            return;
        }
    if (!SvgDrawing::Pictured(to_device, extent)) {
        drawing().Render(painter, target);
        return;
    }
    // Until the picture at this scale comes, one at another stands in. Without one, the picture is drawn now.
    const SvgPicture* stand_in = !made.picture.IsNull()           ? &made.picture
                                 : !pictures.textPicture.IsNull() ? &pictures.textPicture
                                                                  : nullptr;
    if (stand_in) {
        // A text changed since its pictures were drawn has its new ones on the way, with its preview.
        const CTextSettings& now = region.State().source.textSettings;
        const bool changed = now.text != text.text || now.size != text.size || now.font != text.font;
        // A repaint at the scale already asked for starts no second job, so a text painted over
        // and over while it waits does not fill the queue.
        if (!changed && (!made.asked || !SvgDrawing::SameScale(*made.asked, to_device, extent)))
            Ask(region, made, text, to_device);
        SvgDrawing::Draw(painter, *stand_in, to_device);
        return;
    }
    // Stored in the entry, so the next paint at this scale finds it ready.
    made.picture = draw_text_picture(text, to_device);
    if (made.picture.IsNull())
        drawing().Render(painter, target);
    else
        SvgDrawing::Draw(painter, made.picture, to_device);
}

void TextPictures::Ask(const Cv10Region& region, Made& made, const CTextSettings& text, const QTransform& to_device)
{
    made.asked = to_device;
    // The text is captured by value, since the region may change or go while the worker draws.
    // `item` serves only as a key until the lookup has shown that its entry still stands.
    levels_.Ask([this, item = &region, text, to_device, generation = made.generation,
                 serial = made.serial]() -> PictureLevels::Answer {
        SvgPicture picture = draw_text_picture(text, to_device);
        return [this, item, generation, serial, picture = std::move(picture)]() mutable {
            const auto found = made_.find(item);
            if (found == made_.end() || found->second.serial != serial || found->second.generation != generation)
                return;
            Made& made = found->second;
            // A later ask at yet another scale stays asked for.
            if (picture.IsNull() || (made.asked && SvgDrawing::Fits(picture, *made.asked)))
                made.asked.reset();
            if (picture.IsNull())
                return;
            made.picture = std::move(picture);
            if (QGraphicsScene* scene = item->scene())
                scene->update(item->sceneBoundingRect());
        };
    });
}

int TextPictures::Pending() const
{
    return static_cast<int>(
        std::count_if(made_.begin(), made_.end(), [](const auto& entry) { return entry.second.asked.has_value(); }));
}

} // namespace ov::app
