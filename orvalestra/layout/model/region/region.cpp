#include "layout/model/region/cv10_region.h"

#include "layout/model/templates/template_data.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>
#include <QPainter>

namespace ov::app {
namespace {

/// The description's source kind of an SVG drawing.
constexpr std::int32_t kSvgSourceKind = 2;

std::int64_t seconds_now()
{
    return QDateTime::currentSecsSinceEpoch();
}

RegionPlacement placement_of(const CImageDescription& description)
{
    RegionPlacement p;
    p.positionX = description.posX;
    p.positionY = description.posY;
    p.naturalWidth = description.widthInches;
    p.naturalHeight = description.heightInches;
    p.pixelWidth = description.previewColumns;
    p.pixelHeight = description.previewRows;
    p.scaleX = description.scaleX;
    p.scaleY = description.scaleY;
    return p;
}

} // namespace

Cv10Region::Cv10Region(RegionHost& host, const CImageDescription& description, QGraphicsItem* parent)
    : QGraphicsObject(parent), host_(host), clock_(seconds_now)
{
    setObjectName(QStringLiteral("Cv10Region"));
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIsFocusable);
    setCacheMode(DeviceCoordinateCache);
    setZValue(5.0);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    state_.flags.bits = static_cast<std::uint32_t>(RegionFlag::Image);
    if (description.regionFlags & static_cast<std::uint32_t>(RegionFlag::ExchangeImage))
        state_.flags.set(RegionFlag::ExchangeImage);
    InitDefaults(description);
    state_.source.displayName = QFileInfo(description.filePath).fileName();
    SetCrop(description.cropX, description.cropY, description.cropWidth, description.cropHeight);
}

Cv10Region::Cv10Region(RegionHost& host, const CImageDescription& description, const CBackgroundSettings& background,
                       BoundaryKind)
    : QGraphicsObject(nullptr), host_(host), clock_(seconds_now)
{
    setObjectName(QStringLiteral("Cv10RegionMeta"));
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIsFocusable);
    setCacheMode(DeviceCoordinateCache);
    setZValue(3.0);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    state_.flags.bits = static_cast<std::uint32_t>(RegionFlag::Boundary);
    state_.framing.background = background;
    InitDefaults(description);
    state_.source.displayName = tr("Boundary");
    // A boundary drawn as SVG cuts along its own outline.
    if (description.sourceKind == kSvgSourceKind) {
        svg::SvgOutlines outlines = svg::read_svg_outlines(description.filePath.toStdString());
        state_.cut.svgContourPath = description.filePath;
        if (outlines.failure.empty())
            state_.cut.svgContour = std::move(outlines.shapes);
    }
}

void Cv10Region::InitDefaults(const CImageDescription& description)
{
    state_.source.description = description;
    state_.placement = placement_of(description);
    state_.nudge.lastNudgeTime = clock_();
    const CPrintSetup& setup = host_.PrintSetup();
    if (setup.BlackPoint > 0)
        state_.colour.monitorBlkPt = static_cast<std::uint16_t>(setup.BlackPoint);
    state_.corrections.sharpenOn = setup.DefaultSharpeningOn;
    if (setup.DefaultSharpeningRadius > 0)
        state_.corrections.sharpenKernel = setup.DefaultSharpeningRadius;
    if (setup.DefaultSharpeningMagnitude > 0)
        state_.corrections.sharpenAmount = setup.DefaultSharpeningMagnitude;
    RegionShape shape = state_.shape();
    update_tiled_size(shape);
    state_.set_shape(shape);
    PlaceItem();
}

Cv10Region::Cv10Region(RegionHost& host, const Cv10Region& source)
    : QGraphicsObject(nullptr), host_(host), clock_(source.clock_)
{
    setObjectName(QStringLiteral("Cv10RegionDeepCopy"));
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIsFocusable);
    setCacheMode(DeviceCoordinateCache);
    setZValue(5.0);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    state_.nudge.lastNudgeTime = clock_();
    CopyFrom(source);
}

Cv10Region::~Cv10Region()
{
    tasks_.Stop();
    if (owner_template_background_)
        if (CTemplateData* data = owner_template_background_->TemplateFrames())
            data->DetachRegion(this);
    host_.Forget(*this);
}

void Cv10Region::SetTemplateBackground(Cv10Region* owner)
{
    owner_template_background_ = owner;
    state_.flags.set(RegionFlag::InTemplateFrame, owner != nullptr);
}

void Cv10Region::SetTemplateFrames(std::unique_ptr<CTemplateData> data)
{
    template_data_ = std::move(data);
    state_.flags.set(RegionFlag::TemplateBackground, template_data_ != nullptr);
}

CTemplateData* Cv10Region::TemplateFrames() const
{
    if (template_data_)
        return template_data_.get();
    return owner_template_background_ ? owner_template_background_->template_data_.get() : nullptr;
}

void Cv10Region::CopyFrom(const Cv10Region& source)
{
    const RegionNudge nudge = state_.nudge;
    // A copy keeps its copies, border and crop: the item size follows from all of them.
    state_ = source.state_;
    state_.nudge = nudge;
    // Pictures share their pixels until one side changes them.
    pictures_ = source.pictures_;
    // A copy is linked to no template background until a template links it; a template background owns a copy of
    // its template.
    owner_template_background_ = nullptr;
    state_.flags.clear(RegionFlag::InTemplateFrame);
    template_data_ = source.template_data_ ? std::make_unique<CTemplateData>(*source.template_data_) : nullptr;
    // A copied plane is a plane of a new set, so that changes to the source's set leave it alone.
    if (!state_.separation.separationGroup.isNull())
        state_.separation.separationGroup = QUuid::createUuid();
    RegionShape shape = state_.shape();
    update_tiled_size(shape);
    state_.set_shape(shape);
    PlaceItem();
}

QRectF Cv10Region::boundingRect() const
{
    const auto sum = [](const std::vector<PageSplit>& splits) {
        double total = 0;
        for (const PageSplit& split : splits)
            total += split.gap + split.overlap;
        return total;
    };
    // While dragged, the region is one piece: the splits are worked out anew where it lands.
    if (pointer_.dragActive)
        return {0, 0, state_.placement.itemWidth, state_.placement.itemHeight};
    return {0, 0, state_.placement.itemWidth + sum(pages_.columnSplits),
            state_.placement.itemHeight + sum(pages_.rowSplits)};
}

void Cv10Region::SetPictures(RegionPictures pictures)
{
    pictures.generation = pictures_.generation + 1;
    pictures_ = std::move(pictures);
    update();
}

void Cv10Region::SetDragActive(bool active)
{
    if (pointer_.dragActive == active)
        return;
    prepareGeometryChange();
    pointer_.dragActive = active;
}

#define OV_FORWARD_EVENT(handler, Event, method)                                                                       \
    void Cv10Region::handler(Event* event)                                                                             \
    {                                                                                                                  \
        if (RegionInteraction* interaction = host_.Interaction())                                                      \
            interaction->method(*this, *event);                                                                        \
        else                                                                                                           \
            QGraphicsObject::handler(event);                                                                           \
    }

OV_FORWARD_EVENT(hoverMoveEvent, QGraphicsSceneHoverEvent, HoverMove)
OV_FORWARD_EVENT(mousePressEvent, QGraphicsSceneMouseEvent, MousePress)
OV_FORWARD_EVENT(mouseMoveEvent, QGraphicsSceneMouseEvent, MouseMove)
OV_FORWARD_EVENT(mouseReleaseEvent, QGraphicsSceneMouseEvent, MouseRelease)
OV_FORWARD_EVENT(mouseDoubleClickEvent, QGraphicsSceneMouseEvent, MouseDoubleClick)
OV_FORWARD_EVENT(keyPressEvent, QKeyEvent, KeyPress)
OV_FORWARD_EVENT(contextMenuEvent, QGraphicsSceneContextMenuEvent, ContextMenu)
OV_FORWARD_EVENT(dragEnterEvent, QGraphicsSceneDragDropEvent, DragEnter)
OV_FORWARD_EVENT(dragMoveEvent, QGraphicsSceneDragDropEvent, DragMove)
OV_FORWARD_EVENT(dragLeaveEvent, QGraphicsSceneDragDropEvent, DragLeave)
OV_FORWARD_EVENT(dropEvent, QGraphicsSceneDragDropEvent, Drop)
#undef OV_FORWARD_EVENT

void Cv10Region::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (RegionPainter* region_painter = host_.Painter())
        region_painter->Paint(*this, *painter, *option);
}

void Cv10Region::PlaceItem()
{
    const bool bordered = state_.flags.has(RegionFlag::Border) && state_.border;
    const double x = bordered ? state_.border->geometry.positionX : state_.placement.positionX;
    const double y = bordered ? state_.border->geometry.positionY : state_.placement.positionY;
    setPos(x * 1000.0, y * 1000.0);
}

void Cv10Region::ApplyShape(const RegionShape& shape, RegionChanges changes)
{
    prepareGeometryChange();
    state_.set_shape(shape);
    host_.Refresh(*this, changes);
}

} // namespace ov::app
