// The region's preview: a snapshot of its samples and colour records on the GUI thread, the pixel work on the pool,
// and the result applied back on the GUI thread, by the steps of the preview task.
#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_preview_task.h"

#include <QMetaObject>

#include <utility>

namespace ov::app {

void Cv10Region::PreparePreview()
{
    RestartPreview({});
}

void Cv10Region::RestartPreview(std::function<void()> change)
{
    if (state_.flags.has(RegionFlag::SeparationPlane)) {
        tasks_.Wait(RegionTasks::Slot::Preparation);
        if (change)
            change();
        RegionPictures shown = pictures_;
        shown.preview = state_.separation.preview.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        SetPictures(std::move(shown));
        return;
    }
    // The running preview stops between bands. This one's token is installed only once it starts, so that a preview
    // which a completion starts meanwhile cannot stop it.
    preview_cache_.cancel.cancel();
    const jobcolour::CancelToken cancel;
    std::shared_ptr<jobcolour::ChainCache> chains = host_.ColourChains();
    if (!chains) {
        if (!preview_cache_.ownChains)
            preview_cache_.ownChains = std::make_shared<jobcolour::ChainCache>();
        chains = preview_cache_.ownChains;
    }
    auto snapshot = std::make_shared<std::optional<PreviewSnapshot>>();
    // Taken once the running task (a turn, say) is applied, so that the preview starts from its result.
    const auto take = [this, snapshot, cancel, change = std::move(change)] {
        preview_cache_.cancel.cancel();
        preview_cache_.cancel = cancel;
        if (change)
            change();
        std::optional<QTransform> shown;
        if (const RegionPainter* painter = host_.Painter())
            if (const std::optional<QTransform> scene = painter->ShownScale()) {
                const QTransform own = sceneTransform();
                shown = QTransform(own.m11(), own.m12(), own.m21(), own.m22(), 0, 0) * *scene;
            }
        *snapshot = TakePreviewSnapshot(state_, preview_cache_, host_.MonitorProfile(),
                                        {CroppedWidth(), CroppedHeight()}, shown);
    };
    tasks_.Restart(RegionTasks::Slot::Preparation, take, [this, snapshot, chains, cancel]() -> RegionTasks::Completion {
        if (!*snapshot)
            return [] {};
        auto product = std::make_shared<PreviewProduct>(MakePreview(**snapshot, chains, cancel));
        if (product->abandoned)
            return [] {};
        return [this, product] {
            ShowMessages(product->messages);
            const bool text = product->drawingKind == PreviewDrawing::Text;
            // The job prints the text's own colours; the canvas shows them as they print.
            if (text)
                state_.source.textSvg = std::exchange(product->textPrinted, {});
            if (std::optional<RegionPictures> shown = ApplyPreview(*product, pictures_, state_, preview_cache_))
                SetPictures(*std::move(shown));
            if (text)
                host_.Refresh(*this, RegionChange::Repaint);
        };
    });
}

void Cv10Region::ShowMessages(const QStringList& messages)
{
    RegionPreviewCache& kept = preview_cache_;
    for (const QString& message : messages)
        if (!kept.shownMessages.contains(message)) {
            kept.shownMessages.insert(message);
            QMetaObject::invokeMethod(
                this, [this, message] { host_.ShowMessage(RegionMessage::Warning, message); }, Qt::QueuedConnection);
        }
}

} // namespace ov::app
