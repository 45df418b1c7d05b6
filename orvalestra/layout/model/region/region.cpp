/*
 * Builds and maintains the layout's graphics item, which shows a picture, a text, a boundary, a
 * template background or a separation plane. The constructors that start from a description set
 * the flags first, then take placement and colour defaults from the host, settle the embedded
 * profile, and finally override what their kind needs. Two further constructors go through
 * CopyFrom, which takes over another region's state and renews what must not be shared. Positions
 * and natural sizes are kept in inches, while the scene works in thousandths of an inch. Changes
 * to the item's size go through the shape held in state_, and Qt's events and painting are handed
 * to the host's interaction and painter.
 */
#include "colour/records/embedded_profile_name.h"
#include "import/core/pdf_raster_request.h"
#include "layout/model/region/cv10_region.h"

#include "layout/model/templates/template_data.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

namespace ov::app {
namespace {

/// The description's source kind of an SVG drawing.
constexpr std::int32_t kSvgSourceKind = 2;
/// A page of a PDF file.
constexpr std::int32_t kPdfPageKind = 3;

QColor random_colour()
{
    // The mask keeps the low 24 bits, one byte each for red, green and blue; fromRgb ignores
    // alpha, so the colour is always opaque.
    return QColor::fromRgb(QRandomGenerator::global()->generate() & 0xFFFFFF);
}

std::int64_t seconds_now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// The pixel size is that of the preview, not of the full raster. Fields not set here, such as the
// rotation, keep the defaults of RegionPlacement.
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

// ExchangeImage is the one flag carried over from the description; other bits set there are
// dropped.
Cv10Region::Cv10Region(RegionHost& host, const CImageDescription& description, QGraphicsItem* parent)
    : QGraphicsObject(parent), host_(host), clock_(seconds_now)
{
    InitItem(QStringLiteral("Cv10Region"), 5.0);
    state_.flags.bits = static_cast<std::uint32_t>(RegionFlag::Image);
    if (description.regionFlags & static_cast<std::uint32_t>(RegionFlag::ExchangeImage))
        state_.flags.set(RegionFlag::ExchangeImage);
    InitDefaults(description);
    // Must follow InitDefaults: it reads the description stored in state_ and the Lab flag that
    // ApplyColourDefaults works out.
    ApplyEmbeddedProfilePolicy();
    state_.source.displayName = QFileInfo(description.filePath).fileName();
    ApplyImportSizing();
    SetCrop(description.cropX, description.cropY, description.cropWidth, description.cropHeight);
}

Cv10Region::Cv10Region(RegionHost& host, const CImageDescription& description, RebuiltKind)
    : QGraphicsObject(nullptr), host_(host), clock_(seconds_now)
{
    InitItem(QStringLiteral("Rebuilt Cv10Region"), 5.0);
    state_.flags.bits = static_cast<std::uint32_t>(RegionFlag::Image);
    InitDefaults(description);
    // A rebuilt region never puts the profile question to the user. Under policy 2 it therefore
    // goes without the embedded profile, unless it is a PDF page.
    ApplyEmbeddedProfilePolicy(false);
    state_.source.displayName = QFileInfo(description.filePath).fileName();
    ApplyImportSizing();
    SetCrop(description.cropX, description.cropY, description.cropWidth, description.cropHeight);
}

Cv10Region::Cv10Region(RegionHost& host, const CImageDescription& description,
                       const CBackgroundSettings& frame_background, const QString& border_path)
    : QGraphicsObject(nullptr), host_(host), clock_(seconds_now)
{
    InitItem(QStringLiteral("Cv10RegionInTemplateFrame"), 5.0);
    // Only stored here: the Background flag stays unset until MakeCurrent has the frame's
    // background put on, after the picture's turns.
    state_.framing.background = frame_background;
    // Set before the defaults, so that the picture stands exactly where its frame puts it.
    state_.flags.bits =
        static_cast<std::uint32_t>(RegionFlag::Image) | static_cast<std::uint32_t>(RegionFlag::InTemplateFrame);
    InitDefaults(description);
    ApplyEmbeddedProfilePolicy();
    // The border is not read yet. MakeCurrent hands this path to the host once and empties it.
    state_.framing.pendingBorderPath = border_path;
    state_.source.displayName = QFileInfo(description.filePath).fileName();
    ApplyImportSizing();
    SetCrop(description.cropX, description.cropY, description.cropWidth, description.cropHeight);
}

Cv10Region::Cv10Region(RegionHost& host, const CImageDescription& description, const CTextSettings& text)
    : QGraphicsObject(nullptr), host_(host), clock_(seconds_now)
{
    InitItem(QStringLiteral("Cv10RegionText"), 5.0);
    state_.source.textSettings = text;
    state_.flags.bits = static_cast<std::uint32_t>(RegionFlag::Text);
    InitDefaults(description);
    ApplyEmbeddedProfilePolicy();
    // Set after the policy step, which would otherwise switch it off for a description without an
    // embedded profile. The intent chosen there stays.
    state_.colour.useEmbeddedProfile = true;
    // Text is never sharpened, whatever the print setup's default.
    state_.corrections.sharpenOn = false;
    state_.source.displayName = tr("Text");
}

Cv10Region::Cv10Region(RegionHost& host, const CImageDescription& description, const CBackgroundSettings& background,
                       BoundaryKind)
    : QGraphicsObject(nullptr), host_(host), clock_(seconds_now)
{
    InitItem(QStringLiteral("Cv10RegionMeta"), 3.0);
    state_.flags.bits = static_cast<std::uint32_t>(RegionFlag::Boundary);
    state_.framing.background = background;
    InitDefaults(description);
    ApplyEmbeddedProfilePolicy();
    // Overrides the result of the policy step, so these two lines cannot move above it.
    state_.colour.useEmbeddedProfile = true;
    state_.colour.useBackgroundEmbeddedProfile = 1;
    state_.source.displayName = tr("Boundary");
    // A boundary drawn as SVG cuts along its own outline.
    if (description.sourceKind == kSvgSourceKind) {
        svg::SvgOutlines outlines = svg::read_svg_outlines(description.filePath.toStdString());
        // The path is recorded even when the outlines could not be read; the contour itself is
        // filled in only when the reader reports no failure.
        state_.cut.svgContourPath = description.filePath;
        if (outlines.failure.empty())
            state_.cut.svgContour = std::move(outlines.shapes);
    }
}

Cv10Region::Cv10Region(RegionHost& host, const CImageDescription& description, const CTemplateData& data)
    : QGraphicsObject(nullptr), host_(host), clock_(seconds_now)
{
    InitItem(QStringLiteral("Cv10RegionTemplateBackground"), 3.0);
    // No flag is set yet, so InitDefaults adds the crop mark margins. SetTemplateFrames sets
    // TemplateBackground further down.
    state_.flags.bits = 0;
    InitDefaults(description);
    ApplyEmbeddedProfilePolicy();
    // The region owns its own copy of the template data, so the caller's object may go once the
    // constructor returns.
    SetTemplateFrames(std::make_unique<CTemplateData>(data));
    state_.framing.background = data.background;
    // Only an image background has a picture to crop; for the other types the description's crop
    // is ignored.
    if (data.background.type == static_cast<std::int32_t>(BackgroundType::Image))
        SetCrop(description.cropX, description.cropY, description.cropWidth, description.cropHeight);
    state_.colour.useEmbeddedProfile = true;
    state_.colour.useBackgroundEmbeddedProfile = 1;
    state_.source.displayName = tr("Template Background");
}

// Only the position is taken from the description; everything else comes from the source region or
// the plane. InitItem is not used, so a plane takes no keyboard focus, drops or hover events.
Cv10Region::Cv10Region(RegionHost& host, const Cv10Region& source, const CImageDescription& description,
                       const SeparationPlane& plane)
    : QGraphicsObject(nullptr), host_(host), clock_(source.clock_)
{
    setObjectName(QStringLiteral("Cv10RegionSeparation"));
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setCacheMode(NoCache);
    setZValue(5.0);
    // Set before CopyFrom, which keeps the region's own nudge state and replaces the rest.
    state_.nudge.lastNudgeTime = clock_();
    // Remembered here and applied at the very end, because CopyFrom overwrites the placement with
    // the source's.
    const QPointF placed(description.posX, description.posY);
    CopyFrom(source);
    RegionSeparation& separation = state_.separation;
    separation.separationIndex = plane.index;
    separation.separationName = plane.name;
    separation.separationParams = plane.params;
    separation.whiteUnderbaseParams = plane.whiteUnderbase;
    // The set that generated the plane gives it its group.
    separation.separationGroup = QUuid();
    if (plane.params.grayscale)
        state_.colour.applyPdfEmbeddedProfile = false;
    state_.flags.set(RegionFlag::SeparationPlane);
    // A reference into this region's own state, so the changes below do not reach the source's
    // description.
    CImageDescription& picture = state_.source.description;
    int raster_width = plane.params.width;
    int raster_height = plane.params.height;
    // The plane's size is given with the orientation applied, so an odd orientation is undone for
    // the stored raster size. A plane of 300 by 200 with orientation 1 is stored as 200 columns by
    // 300 rows; with one quarter turn of rotation the swap below gives 300 by 200 again for the
    // preview.
    if (picture.orientation & 1)
        std::swap(raster_width, raster_height);
    picture.pixelColumns = raster_width;
    picture.pixelRows = raster_height;
    // The plane's rows lie as the region shows them: turned an odd number of quarters, across and down exchange.
    int columns = raster_width;
    int rows = raster_height;
    if (state_.placement.rotation % 2 != 0)
        std::swap(columns, rows);
    // Widened before the multiplication so that a large plane does not overflow an int. A negative
    // width or height counts as 0 and gives an empty picture.
    const qsizetype size = static_cast<qsizetype>(std::max(columns, 0)) * std::max(rows, 0);
    picture.previewPixels = plane.pixels.left(size);
    // A short plane is padded rather than read past its end.
    if (picture.previewPixels.size() < size)
        picture.previewPixels.append(QByteArray(size - picture.previewPixels.size(), '\0'));
    // The source's alpha belongs to its own preview. From here on the description must agree with
    // the plane: one channel, one byte per sample and no alpha.
    picture.previewAlpha.clear();
    picture.channels = 1;
    picture.bytesPerSample = 1;
    picture.previewColumns = columns;
    picture.previewRows = rows;
    state_.placement.pixelWidth = columns;
    state_.placement.pixelHeight = rows;
    state_.colour.inputProfile.valid = false;
    // The layout shows the film the plane prints as: its ink dark on white, not the page it was cut from.
    if (columns > 0 && rows > 0) {
        // The rows are packed without padding, so the line length is passed explicitly; QImage
        // would otherwise expect lines aligned to four bytes. This constructor only borrows the
        // buffer, and the copy gives the image pixels of its own that outlive changes to
        // previewPixels.
        separation.preview = QImage(reinterpret_cast<const uchar*>(picture.previewPixels.constData()), columns, rows,
                                    columns, QImage::Format_Grayscale8)
                                 .copy();
        pictures_.preview = separation.preview.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    SetPosition(placed.x(), placed.y());
    if (host_.Preferences().DoAutoCenter)
        state_.flags.set(RegionFlag::CentrePending);
}

// Sets up the Qt side that the kinds have in common. ItemSendsGeometryChanges is needed for Qt to
// report moves through itemChange, and ItemIsFocusable for key events to arrive. The kinds differ
// in z: 3 for boundaries and template backgrounds, 5 for pictures and text, which therefore lie
// above them.
void Cv10Region::InitItem(const QString& name, qreal z)
{
    setObjectName(name);
    identity_colour_ = random_colour();
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIsFocusable);
    // Drawn afresh at each paint: a zoom would rebuild every item's cache, and the pictures are cheap to draw.
    setCacheMode(NoCache);
    setZValue(z);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
}

// Expects the flags to be set already, since InTemplateFrame decides on the margins. It replaces
// the whole placement and the colour and correction defaults, so a constructor's own overrides and
// its crop must come afterwards.
void Cv10Region::InitDefaults(const CImageDescription& description)
{
    state_.source.description = description;
    state_.placement = placement_of(description);
    // Every kind but a framed picture keeps clear of its crop marks.
    if (!state_.flags.has(RegionFlag::InTemplateFrame)) {
        const CropMargins margins = CropMarksMargins(host_.Preferences());
        // With a position of 1.0 inch and a margin of 0.25 across, the region starts at 1.25.
        state_.placement.positionX += margins.across;
        state_.placement.positionY += margins.down;
    }
    state_.nudge.lastNudgeTime = clock_();
    state_.corrections.corrections = host_.DefaultCorrections();
    const CPrintSetup& setup = host_.PrintSetup();
    // A setup value of zero or less counts as not set and leaves the built-in default standing;
    // the sharpening radius and magnitude below follow the same rule.
    if (setup.BlackPoint > 0)
        state_.colour.monitorBlkPt = static_cast<std::uint16_t>(setup.BlackPoint);
    state_.corrections.sharpenOn = setup.DefaultSharpeningOn;
    if (setup.DefaultSharpeningRadius > 0)
        state_.corrections.sharpenKernel = setup.DefaultSharpeningRadius;
    if (setup.DefaultSharpeningMagnitude > 0)
        state_.corrections.sharpenAmount = setup.DefaultSharpeningMagnitude;
    // The shape is gathered from the state, its tiled size is worked out anew, and the result is
    // written back. Skipping this would leave the item size out of step with the placement just
    // set.
    RegionShape shape = state_.shape();
    update_tiled_size(shape);
    state_.set_shape(shape);
    PlaceItem();
    ApplyColourDefaults(host_.ColourDefaults());
}

// Fills the colour settings that do not depend on the embedded profile. The description must be in
// state_ already, as its raster flags and source kind are read here.
void Cv10Region::ApplyColourDefaults(const RegionColourDefaults& defaults)
{
    RegionColour& colour = state_.colour;
    // The converter's Lab flag.
    colour.labImage = (state_.source.description.rasterFlags & 0x100) != 0;
    colour.colorizeOn = defaults.printerHasGrayData;
    colour.contrastOn = defaults.contrastOn;
    colour.contrast = defaults.contrast;
    colour.outputProfile = defaults.printer;
    colour.prooferProfile = defaults.proofer;
    colour.colorizeProfile = defaults.colorize;
    colour.prooferIntent = defaults.prooferIntent;
    // No profile of its own for the background at first; the constructors that want the embedded
    // one say so later.
    colour.backgroundProfile.reset();
    colour.backgroundIntent = 0;
    colour.embeddedProfilePolicy = defaults.embeddedPolicy;
    if (state_.source.description.sourceKind == kPdfPageKind)
        TakePdfColourDefaults(colour, defaults);
}

void Cv10Region::TakePdfColourDefaults(RegionColour& colour, const RegionColourDefaults& defaults)
{
    // An invalid default becomes an empty optional, so that "none chosen" is told apart from a
    // usable profile.
    const auto chosen = [](const CProfileInfo& profile) {
        return profile.valid ? std::optional(profile) : std::nullopt;
    };
    colour.pdfRgbProfile = chosen(defaults.pdfRgb);
    colour.pdfCmykProfile = chosen(defaults.pdfCmyk);
    colour.pdfGrayProfile = chosen(defaults.pdfGray);
    // The order counts, as the list is filled by position: RGB, CMYK, grey, then the RGB intent
    // once more in the fourth place.
    colour.pdfIntents = {defaults.rgbIntent, defaults.cmykIntent, defaults.grayIntent, defaults.rgbIntent};
}

PdfRegionColours Cv10Region::NewPdfPageColours(const RegionColourDefaults& defaults)
{
    // As a new page's region takes them: its proofer stays when the printer's profiles are taken again.
    RegionColour colour;
    colour.prooferProfile = defaults.proofer;
    colour.prooferIntent = defaults.prooferIntent;
    TakePdfColourDefaults(colour, defaults);
    // The same test as at the end of ApplyEmbeddedProfilePolicy. The two must change together, or
    // a page's colours would differ from those of the region made for it.
    colour.applyPdfEmbeddedProfile = defaults.pdfOutputIntentAction == 1;
    return PdfRenderColours(colour, 0);
}

// Decides whether the picture's own profile is used, then picks the input profile and intent by
// channel count. With may_ask false the host is never asked. The default profiles are assigned
// only when the embedded one is not used.
void Cv10Region::ApplyEmbeddedProfilePolicy(bool may_ask)
{
    const RegionColourDefaults defaults = host_.ColourDefaults();
    RegionColour& colour = state_.colour;
    const CImageDescription& description = state_.source.description;
    const bool pdf = description.sourceKind == kPdfPageKind;
    colour.embeddedProfilePolicy = defaults.embeddedPolicy;
    if (description.embeddedProfile.isEmpty()) {
        // Without an embedded profile there is nothing to decide, so the policy is recorded as 0
        // whatever the default says.
        colour.embeddedProfilePolicy = 0;
        colour.useEmbeddedProfile = false;
    } else {
        colour.embeddedProfileName = EmbeddedProfileName(description.embeddedProfile);
        const std::int32_t policy = colour.embeddedProfilePolicy;
        // Policy 1 and PDF pages settle it without a question. Policy 2 asks the host, and only if
        // may_ask allows it; the order of the tests keeps the question from appearing when the
        // answer is already known. Any other policy leaves the profile unused.
        colour.useEmbeddedProfile =
            policy == 1 || pdf || (policy == 2 && may_ask && host_.AskUseEmbeddedProfile(colour.embeddedProfileName));
    }
    const std::int32_t channels = description.channels;
    if (colour.useEmbeddedProfile) {
        // Only the intent is chosen here, and inputProfile is left alone. Three channels with the
        // Lab flag give the Lab intent; three without it, or an unusual count such as 2, give the
        // RGB intent.
        colour.inputIntent = channels == 1                      ? defaults.grayIntent
                             : channels == 4                    ? defaults.cmykIntent
                             : channels == 3 && colour.labImage ? defaults.labIntent
                                                                : defaults.rgbIntent;
    } else if (channels == 1) {
        colour.inputProfile = defaults.gray;
        colour.inputIntent = defaults.grayIntent;
    } else if (channels == 3 && colour.labImage) {
        // A Lab picture goes through the Lab chain; no profile of its own.
        colour.inputIntent = defaults.labIntent;
    } else if (channels == 3) {
        colour.inputProfile = defaults.rgb;
        colour.inputIntent = defaults.rgbIntent;
    } else if (channels == 4) {
        colour.inputProfile = defaults.cmyk;
        colour.inputIntent = defaults.cmykIntent;
    } else {
        // Other channel counts get an intent but no default profile.
        colour.inputIntent = defaults.rgbIntent;
    }
    if (pdf)
        colour.applyPdfEmbeddedProfile = defaults.pdfOutputIntentAction == 1;
}

// The copy has no parent item and joins no scene here; the caller places it. It shares the
// source's clock but starts its own nudge time, which CopyFrom preserves.
Cv10Region::Cv10Region(RegionHost& host, const Cv10Region& source)
    : QGraphicsObject(nullptr), host_(host), clock_(source.clock_)
{
    InitItem(QStringLiteral("Cv10RegionDeepCopy"), 5.0);
    state_.nudge.lastNudgeTime = clock_();
    CopyFrom(source);
}

Cv10Region::~Cv10Region()
{
    // The tasks are stopped first, while the region's members are still whole.
    tasks_.Stop();
    // A framed picture is detached from its template's data before it goes, because
    // MoveTemplateFrames and CopyFrom call through the frames' region pointers.
    if (owner_template_background_)
        if (CTemplateData* data = owner_template_background_->TemplateFrames())
            data->DetachRegion(this);
    // The host is held by reference and called even here, so it must outlive its regions.
    host_.Forget(*this);
}

// Keeps the link and the InTemplateFrame flag in step; a null owner clears both. The frame's own
// pointer to this region is not touched and is the caller's to set.
void Cv10Region::SetTemplateBackground(Cv10Region* owner)
{
    owner_template_background_ = owner;
    state_.flags.set(RegionFlag::InTemplateFrame, owner != nullptr);
    // The owner's annotation names what its frames hold.
    if (owner)
        host_.Refresh(*owner, RegionChange::Decorations);
}

// Moves the template background so that this picture would come to stand at the given point. With
// the owner at 2, the picture at 5 and a target of 8, the owner goes to 2 + 8 - 5 = 5, the same
// shift of 3 that the picture needs. Does nothing for a region without an owner.
void Cv10Region::MoveOwnerTemplate(QPointF point)
{
    Cv10Region* owner = owner_template_background_;
    if (!owner)
        return;
    CRegionGeometry own;
    GetGeometry(own);
    CRegionGeometry origin;
    owner->GetGeometry(origin);
    owner->SetPosition(origin.x + point.x() - own.x, origin.y + point.y() - own.y);
}

void Cv10Region::MoveTemplateFrames(double dx_mils, double dy_mils)
{
    if (!template_data_)
        return;
    // Frames that hold no picture are skipped. Only the region's own template counts here, so
    // calling this on a framed picture moves nothing.
    for (const auto& frame : template_data_->frames)
        if (Cv10Region* held = frame->region)
            held->MoveBy(dx_mils, dy_mils);
}

// Text counts only when it is not empty and a template background only when it carries picture
// data, while a boundary counts in every case.
bool Cv10Region::HasOverlayContent() const
{
    const RegionFlags flags = state_.flags;
    return (flags.has(RegionFlag::Text) && !state_.source.textSettings.text.isEmpty()) ||
           (flags.has(RegionFlag::TemplateBackground) && !state_.framing.background.pictureData.isEmpty()) ||
           flags.has(RegionFlag::Boundary);
}

// Takes ownership and frees the data held before, so pointers from an earlier TemplateFrames call
// become invalid. Passing null also clears the TemplateBackground flag.
void Cv10Region::SetTemplateFrames(std::unique_ptr<CTemplateData> data)
{
    template_data_ = std::move(data);
    state_.flags.set(RegionFlag::TemplateBackground, template_data_ != nullptr);
}

// A template background answers with its own data and a framed picture with its owner's, looking
// one level up and no further. The pointer is borrowed and may be null.
CTemplateData* Cv10Region::TemplateFrames() const
{
    if (template_data_)
        return template_data_.get();
    return owner_template_background_ ? owner_template_background_->template_data_.get() : nullptr;
}

// Takes over the source's whole state, then restores or renews what belongs to one region alone:
// nudge, identity colour, links, template data and separation group. The clock is not copied, so
// the constructors pass it themselves.
void Cv10Region::CopyFrom(const Cv10Region& source)
{
    const RegionNudge nudge = state_.nudge;
    // A copy keeps its copies, border and crop: the item size follows from all of them.
    state_ = source.state_;
    state_.nudge = nudge;
    state_.placement.autoTurned = false;
    // The printer's profiles are the service's of the moment, not the source's.
    const RegionColourDefaults defaults = host_.ColourDefaults();
    state_.colour.outputProfile = defaults.printer;
    state_.colour.prooferProfile = defaults.proofer;
    state_.colour.colorizeProfile = defaults.colorize;
    // Pictures share their pixels until one side changes them.
    pictures_ = source.pictures_;
    identity_colour_ = random_colour();
    // A copy is linked to no template background until a template links it; a template background owns a copy of
    // its template.
    owner_template_background_ = nullptr;
    enclosing_boundary_ = nullptr;
    // The flag came along with the copied state and would contradict the owner just cleared.
    state_.flags.clear(RegionFlag::InTemplateFrame);
    template_data_ = source.template_data_ ? std::make_unique<CTemplateData>(*source.template_data_) : nullptr;
    // The copies of the pictures in its frames sit in the copy's frames.
    if (template_data_)
        for (const auto& frame : template_data_->frames)
            if (frame->region)
                frame->region->SetTemplateBackground(this);
    // A copied plane is a plane of a new set, so that changes to the source's set leave it alone.
    if (!state_.separation.separationGroup.isNull())
        state_.separation.separationGroup = QUuid::createUuid();
    RegionShape shape = state_.shape();
    update_tiled_size(shape);
    state_.set_shape(shape);
    // Must follow set_shape, which writes the item size; a background's size replaces it.
    FitItemToBackground();
    PlaceItem();
}

QRectF Cv10Region::boundingRect() const
{
    // Splits widen the item beyond its own size. An item 8000 wide whose column splits add 750 in
    // gaps and extras is 8750 wide on the scene.
    const auto sum = [](const std::vector<PageSplit>& splits) {
        return total_split_gap(splits) + total_split_extra(splits);
    };
    // While dragged, the region is one piece: the splits are worked out anew where it lands.
    if (pointer_.dragActive)
        return {0, 0, state_.placement.itemWidth, state_.placement.itemHeight};
    return {0, 0, state_.placement.itemWidth + sum(pages_.columnSplits),
            state_.placement.itemHeight + sum(pages_.rowSplits)};
}

// The generation counts up from the region's own last value, and whatever the caller put there is
// overwritten. It therefore rises with each replacement, even when the same pictures are set
// again.
void Cv10Region::SetPictures(RegionPictures pictures)
{
    // Only the preview goes through the painter; without a painter it is kept as given.
    if (RegionPainter* painter = host_.Painter())
        pictures.preview = painter->Hold(pictures.preview);
    pictures.generation = pictures_.generation + 1;
    pictures_ = std::move(pictures);
    update();
}

void Cv10Region::SetDragActive(bool active)
{
    if (pointer_.dragActive == active)
        return;
    // boundingRect depends on the drag flag, so Qt must be told before the flag changes; otherwise
    // the scene's index would keep the old extent.
    prepareGeometryChange();
    pointer_.dragActive = active;
}

// Each handler passes its event to the host's interaction, together with the region it happened
// on. Qt's own handling runs only when the host has no interaction, so with one in place the
// built-in dragging does not take place unless the interaction sees to it.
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
    // Without a painter the region draws nothing but still takes up its place in the scene.
    if (RegionPainter* region_painter = host_.Painter())
        region_painter->Paint(*this, *painter, *option);
}

// Converts the position to scene units, so 2.5 inches becomes 2500. The outermost part decides:
// the background if there is one, else the border, else the picture itself.
void Cv10Region::PlaceItem()
{
    if (state_.flags.has(RegionFlag::Background)) {
        const CImageDescription& background = state_.framing.description;
        setPos(background.posX * 1000.0, background.posY * 1000.0);
        return;
    }
    // Both the flag and the border object are required, as the object is read through in the next
    // two lines.
    const bool bordered = state_.flags.has(RegionFlag::Border) && state_.border;
    const double x = bordered ? state_.border->geometry.positionX : state_.placement.positionX;
    const double y = bordered ? state_.border->geometry.positionY : state_.placement.positionY;
    setPos(x * 1000.0, y * 1000.0);
}

// The single path for a changed shape. Qt is told before the size changes, and the host refreshes
// last, when the final size stands. The item is not moved here; that is left to PlaceItem.
void Cv10Region::ApplyShape(const RegionShape& shape, RegionChanges changes)
{
    prepareGeometryChange();
    state_.set_shape(shape);
    FitItemToBackground();
    host_.Refresh(*this, changes);
}

// With a background the item covers the background's full extent, 8.5 inches giving 8500, and the
// size from the shape is overridden. It must therefore run after each set_shape on a region that
// may have one.
void Cv10Region::FitItemToBackground()
{
    if (!state_.flags.has(RegionFlag::Background))
        return;
    state_.placement.itemWidth = state_.framing.description.widthInches * 1000.0;
    state_.placement.itemHeight = state_.framing.description.heightInches * 1000.0;
}

} // namespace ov::app
