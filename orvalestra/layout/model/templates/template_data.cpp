#include "layout/model/templates/template_data.h"

#include "layout/model/region/cv10_region.h"
#include "qt/core/plist.h"
#include "shell/records/painting_helpers.h"

#include <QBuffer>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;
constexpr std::int32_t kOpaque = 255;
/// A frame's background fills the area around the picture rather than fitting inside it.
constexpr std::int32_t kFillArea = 1;

bool is_empty(const STemplateFrame& frame)
{
    return frame.region.isNull();
}

/// Draws into `svg`, replacing what it held, at the screen's logical resolution.
template <class Draw>
void render_svg(QByteArray& svg, Draw draw)
{
    svg.clear();
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(ScreenLogicalDpi());
    QPainter painter(&generator);
    painter.setBackgroundMode(Qt::TransparentMode);
    draw(painter);
    painter.end();
}

QPen frame_pen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
}

} // namespace

CTemplateData::CTemplateData(const CTemplateData& other)
{
    CopyFrom(other);
}

CTemplateData& CTemplateData::operator=(const CTemplateData& other)
{
    CopyFrom(other);
    return *this;
}

CTemplateData::~CTemplateData()
{
    for (const auto& frame : frames)
        if (frame->region && frame->region->OwnerTemplateBackground())
            frame->region->SetTemplateBackground(nullptr);
    frames.clear();
    owned_.clear();
}

void CTemplateData::CopyFrom(const CTemplateData& other)
{
    if (&other == this)
        return;
    height = other.height;
    width = other.width;
    positionX = other.positionX;
    positionY = other.positionY;
    name = other.name;
    hasBackground = other.hasBackground;
    background = other.background;
    linkName = other.linkName;
    frames.clear();
    owned_.clear();
    Cv10Region* owner = nullptr;
    for (const auto& source : other.frames) {
        auto frame = std::make_unique<STemplateFrame>(*source);
        if (source->region) {
            owned_.push_back(std::make_unique<Cv10Region>(source->region->Host(), *source->region));
            frame->region = owned_.back().get();
            if (owned_.back()->State().flags.has(RegionFlag::TemplateBackground))
                owner = owned_.back().get();
        }
        frames.push_back(std::move(frame));
    }
    // A template background among the copies stands for a template of its own, copied with it; the others sit in
    // its frames.
    for (const auto& frame : frames)
        if (frame->region && frame->region != owner)
            frame->region->SetTemplateBackground(owner);
}

std::vector<std::unique_ptr<Cv10Region>> CTemplateData::TakeOwnedRegions()
{
    return std::exchange(owned_, {});
}

void CTemplateData::ClearFrameMarks()
{
    for (const auto& frame : frames)
        frame->dropTargetMark = false;
}

void CTemplateData::DetachRegion(const Cv10Region* region)
{
    for (const auto& frame : frames) {
        if (frame->region == region) {
            frame->region = nullptr;
            return;
        }
    }
}

void CTemplateData::Rotate(bool counter_clockwise, QPointF origin)
{
    std::swap(width, height);
    for (const auto& frame : frames) {
        const float x = frame->x;
        const float y = frame->y;
        if (counter_clockwise) {
            frame->x = y;
            frame->y = height - x - frame->width;
        } else {
            frame->x = width - y - frame->height;
            frame->y = x;
        }
        std::swap(frame->width, frame->height);
        float& left = frame->backgroundExtraLeft;
        float& top = frame->backgroundExtraTop;
        float& right = frame->backgroundExtraRight;
        float& bottom = frame->backgroundExtraBottom;
        if (counter_clockwise)
            std::tie(top, left, bottom, right) = std::tuple(right, top, left, bottom);
        else
            std::tie(top, right, bottom, left) = std::tuple(left, top, right, bottom);
        if (!frame->region)
            continue;
        float dx = 0;
        float dy = 0;
        frame->ContentsModeValues(dx, dy);
        // A region with a background of its own stands by its picture, the background's extents inside the frame.
        double ex = 0;
        double ey = 0;
        if (frame->region->State().flags.has(RegionFlag::Background)) {
            ex = frame->region->State().framing.background.extraLeft;
            ey = frame->region->State().framing.background.extraTop;
        }
        frame->region->SetPosition(frame->x + positionX + ex + origin.x() + dy,
                                   frame->y + positionY + ey + origin.y() + dx);
        frame->region->Rotate(counter_clockwise);
    }
}

void CTemplateData::SetBackground(const CBackgroundSettings& settings)
{
    background = settings;
    hasBackground = true;
    width += settings.extraRight + settings.extraLeft;
    height += settings.extraBottom + settings.extraTop;
    for (const auto& frame : frames) {
        frame->x += settings.extraLeft;
        frame->y += settings.extraTop;
    }
}

void CTemplateData::RemoveBackground()
{
    hasBackground = false;
    width -= background.extraRight + background.extraLeft;
    height -= background.extraBottom + background.extraTop;
    for (const auto& frame : frames) {
        frame->x -= background.extraLeft;
        frame->y -= background.extraTop;
    }
}

void CTemplateData::RenderBackgroundSvg()
{
    const double wm = width * kMilsPerInch;
    const double hm = height * kMilsPerInch;
    background.pictureSize = QSize(qRound(wm), qRound(hm));
    const auto type = static_cast<BackgroundType>(background.type);
    if (type == BackgroundType::Solid) {
        render_svg(background.pictureData,
                   [&](QPainter& painter) { painter.fillRect(QRectF(0, 0, wm, hm), background.colour); });
    } else if (type == BackgroundType::Frame) {
        const double stroke = std::max(background.frameWidth * kMilsPerInch, 1.0);
        background.strokeWidth = stroke;
        render_svg(background.pictureData, [&](QPainter& painter) {
            painter.fillRect(QRectF(0, 0, wm, hm), background.matteColour);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(frame_pen(background.colour, stroke));
            painter.drawRect(QRectF(stroke / 2, stroke / 2, wm - stroke, hm - stroke));
        });
        qt::ResetVectorEffectAttrib(background.pictureData);
    }
}

void CTemplateData::RenderFrameBackgroundSvgs()
{
    for (const auto& frame : frames) {
        if (!frame->hasBackground)
            continue;
        const double wm = (frame->backgroundExtraLeft + frame->width + frame->backgroundExtraRight) * kMilsPerInch;
        const double hm = (frame->backgroundExtraTop + frame->height + frame->backgroundExtraBottom) * kMilsPerInch;
        if (frame->backgroundSolid) {
            render_svg(frame->backgroundSvg,
                       [&](QPainter& painter) { painter.fillRect(QRectF(0, 0, wm, hm), frame->backgroundColor); });
            continue;
        }
        const double stroke = std::max(frame->backgroundFrameWidth * kMilsPerInch, 1.0);
        render_svg(frame->backgroundSvg, [&](QPainter& painter) {
            painter.fillRect(QRect(0, 0, static_cast<int>(wm), static_cast<int>(hm)), frame->matteColor);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(frame_pen(frame->backgroundColor, stroke));
            painter.drawRect(QRectF(stroke / 2, stroke / 2, wm - stroke - 1, hm - stroke - 1));
        });
        qt::ResetVectorEffectAttrib(frame->backgroundSvg);
    }
}

STemplateFrame* FirstEmptyFrame(const FrameList& frames)
{
    const auto found = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return is_empty(*f); });
    return found == frames.end() ? nullptr : found->get();
}

STemplateFrame* FirstEmptyMarkedFrame(const FrameList& frames)
{
    const auto found =
        std::find_if(frames.begin(), frames.end(), [](const auto& f) { return is_empty(*f) && f->dropTargetMark; });
    return found == frames.end() ? nullptr : found->get();
}

std::vector<STemplateFrame*> EmptyFrames(const FrameList& frames)
{
    std::vector<STemplateFrame*> empty;
    for (const auto& frame : frames)
        if (is_empty(*frame))
            empty.push_back(frame.get());
    return empty;
}

bool HasEmptyFrame(const FrameList& frames)
{
    return FirstEmptyFrame(frames) != nullptr;
}

bool AllFramesEmpty(const FrameList& frames)
{
    return std::all_of(frames.begin(), frames.end(), [](const auto& f) { return is_empty(*f); });
}

int FramesInNextGroup(const FrameList& frames)
{
    const STemplateFrame* target = FirstEmptyMarkedFrame(frames);
    if (!target)
        target = FirstEmptyFrame(frames);
    if (!target)
        return 0;
    if (target->groupReference == -1)
        return 1;
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), [&](const auto& f) {
        return is_empty(*f) && f->groupReference == target->groupReference;
    }));
}

FrameGroup FrameOfRegion(const FrameList& frames, const Cv10Region* region)
{
    for (const auto& frame : frames)
        if (region && frame->region == region)
            return {frame->groupReference, frame->aspect()};
    return {};
}

void MarkGroupFrames(const FrameList& frames, const STemplateFrame& frame)
{
    if (frame.groupReference == -1)
        return;
    for (const auto& other : frames)
        if (is_empty(*other) && other->groupReference == frame.groupReference)
            other->dropTargetMark = true;
}

void SyncGroupCrop(const FrameList& frames, const Cv10Region& source, float aspect, std::int32_t group)
{
    if (group == -1)
        return;
    double l = 0, t = 0, w = 1, h = 1;
    source.GetCrop(l, t, w, h);
    const auto left = static_cast<float>(l);
    const auto top = static_cast<float>(t);
    const auto width = static_cast<float>(w);
    const auto height = static_cast<float>(h);
    const int rotation = source.State().placement.rotation;
    for (const auto& frame : frames) {
        Cv10Region* region = frame->region;
        if (!region || region == &source || frame->groupReference != group)
            continue;
        const float b = frame->aspect();
        if (region->State().placement.rotation == rotation && aspect - 0.02f < b && b < aspect + 0.02f)
            region->SetCropFractions(left, top, width, height);
        else if (aspect - 0.03f < 1 / b && 1 / b < aspect + 0.03f) {
            if (rotation == 1)
                region->SetCropFractions(1 - top - height, left, height, width);
            else
                region->SetCropFractions(top, 1 - left - width, height, width);
        }
        region->update();
    }
}

CBackgroundSettings STemplateFrame::GetBackgroundParams() const
{
    CBackgroundSettings settings;
    settings.alpha = kOpaque;
    if (!hasBackground)
        return settings;
    settings.pictureData = backgroundSvg;
    settings.extraLeft = backgroundExtraLeft;
    settings.extraTop = backgroundExtraTop;
    settings.extraRight = backgroundExtraRight;
    settings.extraBottom = backgroundExtraBottom;
    settings.frameWidth = backgroundFrameWidth;
    settings.type = static_cast<std::int32_t>(backgroundSolid ? BackgroundType::Solid : BackgroundType::Frame);
    settings.colour = backgroundColor;
    settings.matteColour = matteColor;
    settings.fillMode = kFillArea;
    const auto half_up = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
    settings.pictureSize = QSize(half_up((width + backgroundExtraLeft + backgroundExtraRight) * kMilsPerInch),
                                 half_up((height + backgroundExtraTop + backgroundExtraBottom) * kMilsPerInch));
    settings.strokeWidth = std::max(backgroundFrameWidth * kMilsPerInch, 1.0);
    return settings;
}

void STemplateFrame::ContentsModeValues(float& x, float& y) const
{
    const bool fit_to_size = contentsMode == 1;
    x = fit_to_size ? contentOffsetX : 0;
    y = fit_to_size ? contentOffsetY : 0;
}

void CTemplateData::ReleaseFrameRegions(bool detach)
{
    for (const auto& frame : frames) {
        Cv10Region* region = frame->region;
        if (!region)
            continue;
        // The slot empties first, so that unlinking finds nothing of the region left here.
        frame->region = nullptr;
        if (detach) {
            region->SetTemplateBackground(nullptr);
            if (frame->hasBackground)
                region->SetBackground(frame->GetBackgroundParams());
        }
        region->Host().Refresh(*region, RegionChange::Decorations);
    }
}

void CTemplateData::DeleteFrameRegions()
{
    for (const auto& frame : frames) {
        Cv10Region* region = frame->region;
        if (!region)
            continue;
        frame->region = nullptr;
        const auto owned =
            std::find_if(owned_.begin(), owned_.end(), [region](const auto& r) { return r.get() == region; });
        if (owned != owned_.end())
            owned_.erase(owned);
        else
            delete region;
    }
}

void CTemplateData::UpdateFrameOffsets(const Cv10Region& template_background)
{
    double bx = 0, by = 0, bw = 0, bh = 0;
    template_background.GetExtent(bx, by, bw, bh);
    for (const auto& frame : frames) {
        if (!frame->region)
            continue;
        double x = 0, y = 0, w = 0, h = 0;
        frame->region->GetExtent(x, y, w, h);
        frame->contentOffsetX = static_cast<float>(x - bx - frame->x);
        frame->contentOffsetY = static_cast<float>(y - by - frame->y);
    }
}

void CTemplateData::ResetBackground()
{
    hasBackground = true;
    background.type = static_cast<std::int32_t>(BackgroundType::Solid);
    background.colour = QColor(Qt::transparent);
    RenderBackgroundSvg();
}

void SyncGroupCropOfRegion(const FrameList& frames, const Cv10Region& source)
{
    for (const auto& frame : frames)
        if (frame->region == &source) {
            if (frame->groupReference != -1)
                SyncGroupCrop(frames, source, frame->aspect(), frame->groupReference);
            return;
        }
}

void ClearFrameList(FrameList& frames)
{
    for (auto& frame : frames) {
        if (Cv10Region* region = frame->region) {
            frame->region = nullptr;
            region->SetTemplateBackground(nullptr);
            delete region;
        }
    }
    frames.clear();
}

void RemoveFrame(FrameList& frames, const STemplateFrame* frame)
{
    std::erase_if(frames, [frame](const auto& held) { return held.get() == frame; });
}

bool FrameOrderLess(const STemplateFrame& a, const STemplateFrame& b)
{
    return std::tie(a.groupReference, a.y, a.x) < std::tie(b.groupReference, b.y, b.x);
}

CLinkedTemplateData::CLinkedTemplateData()
{
    GenerateName();
}

CLinkedTemplateData::CLinkedTemplateData(const CLinkedTemplateData& other)
{
    GenerateName();
    for (const auto& source : other.templates) {
        auto copy = std::make_unique<CTemplateData>(*source);
        copy->TakeOwnedRegions();
        for (const auto& frame : copy->frames)
            frame->region = nullptr;
        copy->linkName = name;
        templates.push_back(std::move(copy));
    }
}

void CLinkedTemplateData::GenerateName()
{
    name = QStringLiteral("LinkedTmpl_%1").arg(QUuid::createUuid().toString());
}

QStringList CLinkedTemplateData::TemplateNames() const
{
    QStringList names;
    for (const auto& data : templates)
        names << data->name;
    return names;
}

Cv10Region* CLinkedTemplateData::BackgroundWithFreeFrame() const
{
    for (const QPointer<Cv10Region>& deployed : deployedBackgrounds)
        if (deployed)
            if (const CTemplateData* data = deployed->TemplateFrames(); data && HasEmptyFrame(data->frames))
                return deployed;
    return nullptr;
}

void CLinkedTemplateData::ReplaceWithCopy(Cv10Region* region)
{
    if (!region)
        return;
    const auto at = std::find(deployedBackgrounds.begin(), deployedBackgrounds.end(), region);
    if (at == deployedBackgrounds.end())
        return;
    replacements_.push_back(std::make_unique<Cv10Region>(region->Host(), *region));
    *at = replacements_.back().get();
}

bool CLinkedTemplateData::Contains(const Cv10Region* region) const
{
    return std::any_of(deployedBackgrounds.begin(), deployedBackgrounds.end(),
                       [region](const QPointer<Cv10Region>& deployed) { return region && deployed == region; });
}

} // namespace ov::app
