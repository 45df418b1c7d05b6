/*
 * Turns a page's regions and the print settings into the text of one job, its side files and its
 * cut block. The Apply functions fill a PrintContext beforehand, and WritePageJob hands it to a
 * PageWriter. PageBlocks decides which blocks the page has and in what order, Header fixes the
 * page length and the trimmed top, and the block methods then place each block relative to that,
 * in dots. The lists of blocks and records run in parallel, which the side files and the cut block
 * depend on.
 */
#include "printing/model/job_writer.h"

#include "colour/model/icc_entity.h"
#include "imaging/copy_grid.h"
#include "imaging/orientation.h"
#include "printing/model/printer_state.h"
#include "printing/records/print_setup.h"
#include "shell/records/app_preferences.h"

#include <QStringList>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace ov::app {
namespace {

// Page offsets of the regions come in thousandths of an inch and are divided by this.
constexpr double kMilsPerInchHere = 1000.0;
// The picture's source kind for which an image block also carries a page number and a page scale.
constexpr int kPdfPageKind = 3;
/// An image that reaches a little beyond its border's opening is drawn this many dots inside it.
constexpr int kOpeningSnapDots = 6;
constexpr int kOpeningInsetDots = 3;

// A gallery wrap gets no block of its own: Placement enlarges the image block instead. Together
// with HasGalleryWrap this splits the Background flag into two cases that exclude each other.
bool HasBackgroundBlock(const RegionState& state)
{
    return state.flags.has(RegionFlag::Background) &&
           state.framing.background.type != static_cast<std::int32_t>(BackgroundType::GalleryWrap);
}

bool HasGalleryWrap(const RegionState& state)
{
    return state.flags.has(RegionFlag::Background) &&
           state.framing.background.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap);
}

// Asks for the value as well as the flag, since FitBorder and BorderBlock read `state.border`
// without a test of their own.
bool HasBorder(const RegionState& state)
{
    return state.flags.has(RegionFlag::Border) && state.border.has_value();
}

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. A block that starts left of
// the page's origin is thus rounded in the same direction as one on the page.
int Nearest(double dots)
{
    return static_cast<int>(std::floor(dots + 0.5));
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// The job is a text of lines, so a path with a line end in it would break into further lines.
bool HasLineEnd(const std::string& path)
{
    return path.find_first_of("\r\n") != std::string::npos;
}

// Each line-end character becomes one space, so the length stays the same and a pair of them
// leaves two spaces.
std::string OneLine(const std::string& name)
{
    std::string line = name;
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

// The path is shown on one line, so the message itself stays whole.
std::string LineEndMessage(const std::string& path)
{
    return fmt::format("The path \"{}\" holds a line break, so the job would carry lines it never meant. Rename the "
                       "file or folder and print again.",
                       OneLine(path));
}

/// The page-relative origin of everything the job places: the printable corner, the compensation, the offset of
/// the region's own page and the trimmed top, in inches.
struct PageOrigin {
    double left = 0;
    double top = 0;
    int dpi = 360;

    double X(double scene_x) const { return scene_x - left; }
    double Y(double scene_y) const { return scene_y - top; }
    // At 360 dpi, 0.5 in is dot 180.
    int Dots(double inches) const { return Nearest(inches * dpi); }
};

/// A rectangle in page inches.
struct InchRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Where the picture shows inside its border, worked out on a copy of the region for its blocks alone.
struct BorderFit {
    InchRect border;
    /// The border's opening, and the part of the picture in it that the border leaves visible.
    InchRect inner;
    // The opening clipped to the border. FitAxis sets its start; the size follows from the visible
    // fractions at the end of FitBorder.
    InchRect image;
    /// The visible part of the picture, in fractions of it.
    imaging::CropFractions visible;
    // Shared by both axes: FitAxis sets it and does not clear it, so clipping on one axis is
    // enough.
    bool hidden = false;
    // What the border shows on both sides of the picture together, along one axis.
    double thicknessX = 0;
    double thicknessY = 0;
};

// Clips one axis of the opening to the border. Border from 1 to 5 and opening from 0.5 to 5.5: the
// overhang at the end is 0.5, the visible start is 0.5 / 5 = 0.1, the visible size 0.8, and the
// image starts at 1 with thickness 0. An opening from 2 to 4 hides nothing and gives thickness 1 +
// 1 = 2.
void FitAxis(double border_start, double border_size, double inner_start, double inner_size, double& image_start,
             double& visible_start, double& visible_size, bool& hidden, double& thickness)
{
    image_start = inner_start;
    visible_start = 0;
    visible_size = 1;
    const double overhang_end = std::max(0.0, inner_start + inner_size - (border_start + border_size));
    // An opening without size skips both clipping cases, which divide by it. It then keeps the
    // whole picture as visible.
    if (inner_size > 0 && border_start > inner_start) {
        hidden = true;
        visible_start = (border_start - inner_start) / inner_size;
        visible_size = (inner_size - overhang_end - visible_start * inner_size) / inner_size;
        image_start = border_start;
    } else if (inner_size > 0 && overhang_end > 0) {
        hidden = true;
        visible_size = (inner_size - overhang_end) / inner_size;
    }
    const double visible_end = image_start + visible_size * inner_size;
    thickness = std::max(0.0, image_start - border_start) + std::max(0.0, border_start + border_size - visible_end);
}

// Needs a region for which HasBorder holds.
BorderFit FitBorder(const RegionState& state, const PageOrigin& origin)
{
    const RegionBorderGeometry& g = state.border->geometry;
    BorderFit fit;
    fit.border = {origin.X(g.positionX), origin.Y(g.positionY), g.width(), g.height()};
    // The window's offset and zoom are fractions of the border: a border 10 in wide with offset
    // 0.1 and zoom 0.8 has its opening 1 in from the left and 8 in wide.
    const double inner_x = fit.border.x + g.window.offsetX * fit.border.width;
    const double inner_y = fit.border.y + g.window.offsetY * fit.border.height;
    const double inner_w = g.window.zoomX * fit.border.width;
    const double inner_h = g.window.zoomY * fit.border.height;
    fit.inner = {inner_x, inner_y, inner_w, inner_h};
    FitAxis(fit.border.x, fit.border.width, inner_x, inner_w, fit.image.x, fit.visible.left, fit.visible.width,
            fit.hidden, fit.thicknessX);
    FitAxis(fit.border.y, fit.border.height, inner_y, inner_h, fit.image.y, fit.visible.top, fit.visible.height,
            fit.hidden, fit.thicknessY);
    // Has to follow both FitAxis calls, which set the visible fractions.
    fit.image.width = inner_w * fit.visible.width;
    fit.image.height = inner_h * fit.visible.height;
    return fit;
}

/// A top-to-bottom mirror with a turn is written as a left-to-right mirror and half a turn more, which shows the same
/// picture. The region keeps its own values.
struct WrittenTurn {
    int rotation = 0;
    bool flipTopBottom = false;
    bool flipLeftRight = false;
};

WrittenTurn Normalised(int rotation, bool top_bottom, bool left_right)
{
    // The mask brings every count of quarter turns into 0 to 3; -1 becomes 3.
    WrittenTurn turn{rotation & 3, top_bottom, left_right};
    if (turn.flipTopBottom && turn.rotation != 0) {
        // Turn 1 with a top-to-bottom mirror becomes turn 3 with a left-to-right one. When both
        // mirrors were set, the second is toggled off and a plain turn remains.
        turn.rotation = (turn.rotation + 2) & 3;
        turn.flipTopBottom = false;
        turn.flipLeftRight = !turn.flipLeftRight;
    }
    return turn;
}

std::optional<char> FlipLetter(const WrittenTurn& turn)
{
    if (turn.flipTopBottom)
        return JobRegionRecord::kFlipTopToBottom;
    if (turn.flipLeftRight)
        return JobRegionRecord::kFlipLeftToRight;
    return std::nullopt;
}

/// The picture's full size in pixels as the layout shows it, turned; the preview's size when the reader gave none.
imaging::Size ShownPixels(const RegionState& state)
{
    const CImageDescription& picture = state.source.description;
    if (picture.pixelColumns > 0 && picture.pixelRows > 0)
        return {picture.pixelColumns, picture.pixelRows};
    return {state.placement.pixelWidth, state.placement.pixelHeight};
}

/// The source pixels that `crop` of the shown picture covers, for the orientation as written.
JobBox CropBox(const RegionState& state, const WrittenTurn& turn, const imaging::CropFractions& crop,
               imaging::CropSpan span = {})
{
    // Built from the turn as written, so the crop fits the rotation and the flip letter that stand
    // in the same record.
    const imaging::Orientation orientation =
        imaging::Orientation::turned(turn.rotation, turn.flipLeftRight, turn.flipTopBottom);
    const imaging::Size shown = ShownPixels(state);
    // The shown size is turned, so a quarter turn swaps it back: 3000 x 2000 as shown is 2000 x
    // 3000 in the source. The region's own rotation serves as well as the written one, since
    // Normalised adds half turns only and keeps odd counts odd.
    const imaging::Size source = state.placement.rotation % 2 ? shown.transposed() : shown;
    const imaging::Area window = imaging::crop_window(crop, orientation, source, span);
    return {window.columns.begin, window.rows.begin, window.columns.size(), window.rows.size()};
}

// Applies a crop to a picture that is cropped already; `inner` counts in fractions of `outer`.
// Outer left 0.2 and width 0.5 with inner left 0.1 and width 0.8 give left 0.25 and width 0.4.
imaging::CropFractions Within(const imaging::CropFractions& outer, const imaging::CropFractions& inner)
{
    return {outer.left + inner.left * outer.width, outer.top + inner.top * outer.height, inner.width * outer.width,
            inner.height * outer.height};
}

/// The profile, toning and correction lines, and the ink limit.
void Colour(const RegionState& state, JobBlock block, const PrintContext& context, JobRegionRecord& record)
{
    ColourRecordOf(state, block, context.colour, record);
}

/// The start is the written dot over the resolution, so that the engine finds the very dot of the position line.
void SetAxis(JobTileAxis& axis, int start_dots, int dpi, double extent, double copies, double copy, double spacing)
{
    // The factor 1.0 keeps two whole numbers from being divided as integers. Extent is the length
    // of the whole run of copies, copy the length of a single one.
    axis = {static_cast<float>(1.0 * start_dots / dpi), static_cast<float>(extent), static_cast<float>(copies),
            static_cast<float>(copy), static_cast<float>(spacing)};
}

// Writes a single page. It only borrows the regions and the context, so both must outlive it.
// Write calls Header before the block methods, because OriginFor reads what Header finds out about
// trimming.
class PageWriter {
public:
    PageWriter(std::span<const JobRegionSource> regions, const PrintContext& context)
        : regions_(regions), context_(context)
    {
    }

    PageJob Write();

private:
    PageOrigin OriginFor(const JobRegionSource& source) const
    {
        // Subtracted from the origin below, so a positive compensation moves the print away from
        // the left and top edges. With a margin of 0.25 and a compensation of 0.1 the origin is
        // 0.15, and a region at 1.0 lands at 0.85. Negative margins count as 0.
        const double compensation_x = context_.useGlobalCompensation ? context_.compensationX : 0;
        const double compensation_y = context_.useGlobalCompensation ? context_.compensationY : 0;
        PageOrigin origin{.dpi = context_.dpi};
        origin.left =
            std::max(0.0f, context_.mediaMargins.left) - compensation_x + source.pageOffset.x() / kMilsPerInchHere;
        origin.top = std::max(0.0f, context_.mediaMargins.top) - compensation_y +
                     source.pageOffset.y() / kMilsPerInchHere + (trimmed_ ? topOffset_ : 0);
        return origin;
    }

    void Header(JobHeaderRecord& header, int entries);
    JobRegionRecord ImageBlock(const JobRegionSource& source, int number);
    JobRegionRecord BorderBlock(const JobRegionSource& source, int number);
    JobRegionRecord BackgroundBlock(const JobRegionSource& source, int number);
    JobRegionRecord AnnotationBlock(const JobRegionSource& source, int number);
    JobPlacement Placement(const JobRegionSource& source, const RegionState& state) const;
    void Separations(const JobRegionSource& source, JobRegionRecord& record) const;
    JobCutBlock CutBlock(const std::vector<PageBlock>& blocks, const std::vector<JobRegionRecord>& records) const;
    QByteArray SideFile(const PageBlock& block, const JobRegionRecord& record) const;

    std::span<const JobRegionSource> regions_;
    const PrintContext& context_;
    // Whether the page is shortened to its content; false again when the content's bounds are
    // unknown.
    bool trimmed_ = false;
    // Starts as the printed length and may grow by the margins within Header. Write reads the
    // final value for the driver's paper size.
    double pageLength_ = 0;
    // Where the trimmed page begins on the layout; OriginFor subtracts it from heights only while
    // `trimmed_` is set.
    double topOffset_ = 0;
};

void PageWriter::Header(JobHeaderRecord& header, int entries)
{
    const PrintContext& c = context_;
    // Two ways to a shortened page: the inked area's length, or a system driver with roll saving
    // switched on.
    trimmed_ = c.useInkedAreaLength || (c.systemDriverPrinter && c.saveRollPaper);
    pageLength_ = c.pageHeight;
    topOffset_ = 0;
    if (trimmed_) {
        // Content without a usable height leaves the page untrimmed at its full length.
        if (c.contentTop >= 0 && c.contentBottom > c.contentTop) {
            pageLength_ = c.contentBottom - c.contentTop;
            topOffset_ = c.contentTop;
            // The cutter needs the margins inside the page, so the page starts earlier and grows.
            // Content from 2 to 10 with margins of 0.5 gives length 8 and offset 2 without a
            // cutter, 9 and 1.5 with one.
            if (c.cutter) {
                pageLength_ = c.adjustedTopMargin + (c.contentBottom - c.contentTop) + c.adjustedBottomMargin;
                topOffset_ = c.contentTop - c.adjustedTopMargin;
            }
        } else {
            trimmed_ = false;
        }
    }
    // No page suffix is added here; a name that should carry one has to bring it along in the
    // context.
    header.job_name = PageJobName(c.jobName, 0, false);
    header.host_name = c.hostName;
    header.images = entries;
    // A system driver's job is written with one copy, whatever the context asks for.
    header.copies = c.systemDriverPrinter ? 1 : c.copies;
    header.printer_type = c.printerType;
    header.media_type = c.mediaType;
    header.ink_set = c.inkSet;
    header.paper_source = c.paperSource;
    if (c.printToFolder && !c.printToFolder->empty())
        header.print_to_file = *c.printToFolder;
    header.pages = {{0, 0, static_cast<float>(c.pageWidth), static_cast<float>(pageLength_)}};
    header.margins = c.mediaMargins;
    // Trimming comes before the user's choice, since the shortened length fits no listed paper. A
    // negative selection means none was made, and then a custom width and height count if both are
    // set.
    if (trimmed_)
        header.media_size = JobHeaderRecord::kCustomMediaSize;
    else if (c.paperSizeSelected >= 0)
        header.media_size = c.paperSizeSelected;
    else if (c.customWidth > 0 && c.customHeight > 0)
        header.media_size = JobHeaderRecord::kCustomMediaSize;
    else
        header.media_size.reset();
    // The media's own size stands unless the page is trimmed or the custom size is the one
    // selected.
    double custom_width = c.mediaWidth;
    double custom_length = c.mediaHeight;
    if (trimmed_) {
        // From here on the job's length holds the margins too, as the driver's paper does; the page line keeps the
        // printed length.
        if (c.systemDriverPrinter || !c.printerBorderless)
            pageLength_ += c.adjustedTopMargin + c.adjustedBottomMargin;
        // Content 8 long with margins of 0.5 at top and bottom, no cutter and a printer that is
        // not borderless: the page line says 8 and the paper length 9.
        custom_length = pageLength_;
    } else if (c.paperSizeSelected == JobHeaderRecord::kCustomMediaSize && c.customWidth > 0 && c.customHeight > 0) {
        custom_width = c.customWidth;
        custom_length = c.customHeight;
    }
    header.custom_width_in = static_cast<float>(custom_width);
    header.custom_length_in = static_cast<float>(custom_length);
    header.dpi = static_cast<float>(c.dpi);
    // One separation plane on this page sets the interpolation to 0 for the whole job; planes on
    // other pages do not count.
    const bool planes = std::ranges::any_of(regions_, [](const JobRegionSource& source) {
        return source.onPage && source.state->flags.has(RegionFlag::SeparationPlane);
    });
    header.interpolation = planes ? 0 : 2;
    // Cutting and the inked area are written for rolls only; sheet paper switches both off,
    // whatever the settings say.
    header.autocut = !c.sheetPaper && c.autoCut;
    header.cut_sheet = c.sheetPaper;
    header.inked_area = !c.sheetPaper && c.inkedArea;
    // The default name is written as empty. Any other name loses its line ends, which is allowed
    // for a name but not for a path.
    header.media_name = c.mediaName == PrintContext::kDefaultMediaName ? std::string() : OneLineName(c.mediaName);
    header.borderless = c.borderless;
    header.center_margins = c.centerMargins;
    header.crop_marks = c.cropMarks;
    header.extra_params = c.extraParameters;
}

// Four cases, and the first that fits returns: a part of a spread, a gallery wrap, a picture in a
// border, a plain picture. A spread region with a border is therefore placed as a spread. Apart
// from the spread, a crop is written only when part of the picture is cut off.
JobPlacement PageWriter::Placement(const JobRegionSource& source, const RegionState& state) const
{
    const PageOrigin origin = OriginFor(source);
    const RegionPlacement& p = state.placement;
    const WrittenTurn turn = Normalised(p.rotation, p.flipTopBottom, p.flipLeftRight);
    JobPlacement placement;
    placement.tile_mode = p.tileMode;
    placement.rotation = turn.rotation;
    const int dpi = context_.dpi;

    if (source.spread) {
        // The part of a region across pages that this page prints, its dots from one rounding in double and its
        // pixels from the picture's full size.
        const SpreadPart& part = *source.spread;
        const SizeIn copy = cropped_size(p);
        const double compensation_x = context_.useGlobalCompensation ? context_.compensationX : 0;
        // A part with a positive shift starts at that shift plus the compensation: 0.5 in with no
        // compensation is dot 180 at 360 dpi. Any other part starts where the region itself lies.
        const int left =
            part.shift > 0 ? Nearest((part.shift + compensation_x) * dpi) : origin.Dots(origin.X(p.positionX));
        const int top = origin.Dots(origin.Y(p.positionY));
        // The span is a fraction of one copy: 0.4 of a copy 20 in wide is 8 in, or 2880 dots at
        // 360 dpi. The axis below takes its lengths from this rounded width, so both agree.
        const int width = Nearest(part.span.width * copy.width * dpi);
        placement.position = {left, top, width, origin.Dots(copy.height)};
        // Written even for an uncropped region, since the page shows only a part of it.
        placement.crop = CropBox(state, turn, p.crop(), part.span);
        SetAxis(placement.across, left, dpi, 1.0 * width / dpi, p.steps, 1.0 * width / dpi, p.spacingX);
        SetAxis(placement.down, top, dpi, tiled_size(state.shape()).height, p.repeats, cropped_size(p).height,
                p.spacingY);
        return placement;
    }

    if (HasGalleryWrap(state)) {
        // The wrap lies around the region's outer extent, so the box grows by the extras on all
        // four sides. An extent 10 in wide with extras of 1 left and right becomes 12 in, which is
        // written as the size of a copy too.
        const ExtentIn outer = extent(state.shape());
        const CBackgroundSettings& b = state.framing.background;
        const InchRect rect{origin.X(outer.x - b.extraLeft), origin.Y(outer.y - b.extraTop),
                            outer.width + b.extraLeft + b.extraRight, outer.height + b.extraTop + b.extraBottom};
        placement.position = {origin.Dots(rect.x), origin.Dots(rect.y), origin.Dots(rect.width),
                              origin.Dots(rect.height)};
        SetAxis(placement.across, placement.position.left, dpi, rect.width, p.steps, rect.width, p.spacingX);
        SetAxis(placement.down, placement.position.top, dpi, rect.height, p.repeats, rect.height, p.spacingY);
        if (p.cropped)
            placement.crop = CropBox(state, turn, p.crop());
        return placement;
    }

    if (HasBorder(state)) {
        const BorderFit fit = FitBorder(state, origin);
        int left = origin.Dots(fit.image.x);
        int top = origin.Dots(fit.image.y);
        int width = origin.Dots(fit.image.width);
        int height = origin.Dots(fit.image.height);
        // The far edges are the rounded start plus the rounded size, not a rounded edge, because
        // BorderBlock writes its box from the same two numbers.
        const int border_left = origin.Dots(fit.border.x);
        const int border_top = origin.Dots(fit.border.y);
        const int border_right = border_left + origin.Dots(fit.border.width);
        const int border_bottom = border_top + origin.Dots(fit.border.height);
        // A picture that starts on the border's edge, or a few dots outside it, starts a little inside instead.
        const int inner_left = origin.Dots(fit.inner.x);
        const int inner_top = origin.Dots(fit.inner.y);
        // Border at dot 360 and opening at 355: five dots outside, so the picture starts at 363.
        // An opening at 353 is seven outside and leaves the clipped start at 360.
        if (border_left - inner_left >= 0 && border_left - inner_left <= kOpeningSnapDots)
            left = border_left + kOpeningInsetDots;
        if (border_top - inner_top >= 0 && border_top - inner_top <= kOpeningSnapDots)
            top = border_top + kOpeningInsetDots;
        // Kept to work out how many dots the next two steps take away.
        const int full_width = width;
        const int full_height = height;
        // A picture that reaches or passes the border's far edge ends three dots inside it. With
        // the border from 360 to 1800, a start at 363 and a width of 1440, the end would be 1803,
        // so the width becomes 1434.
        if (border_right <= left + width)
            width = border_right - left - kOpeningInsetDots;
        if (border_bottom <= top + height)
            height = border_bottom - top - kOpeningInsetDots;
        // Dots taken from the picture go into the gap, together with the border's thickness, so
        // that the copies keep their distance from each other. 1440 dots cut to 1434 add 6/360 in.
        const double spacing_x = (width < full_width ? 1.0 * (full_width - width) / dpi : 0) + fit.thicknessX;
        const double spacing_y = (height < full_height ? 1.0 * (full_height - height) / dpi : 0) + fit.thicknessY;
        placement.position = {left, top, width, height};
        // The border's clipping is a part of the region's own crop, so the two are combined before
        // they become pixels.
        if (p.cropped || fit.hidden)
            placement.crop = CropBox(state, turn, Within(p.crop(), fit.visible));
        const double w_in = 1.0 * width / dpi;
        const double h_in = 1.0 * height / dpi;
        const auto tiled = [](double copies, double border, double border_left, double spacing, double extra,
                              double image) {
            // Less than one copy has no gap rather than a negative one.
            const double gaps = std::max(copies - 1, 0.0);
            // Measures the run once by borders and once by pictures and takes the smaller. The
            // second counts a started copy's gap in full: 2.5 copies have 1.5 gaps, rounded up to
            // 2.
            return std::min(copies * border + border_left + gaps * spacing,
                            std::ceil(gaps) * (spacing + extra) + copies * image);
        };
        SetAxis(placement.across, left, dpi,
                tiled(p.steps, fit.border.width, fit.border.x, p.spacingX, spacing_x, w_in), p.steps, w_in,
                p.spacingX + spacing_x);
        SetAxis(placement.down, top, dpi,
                tiled(p.repeats, fit.border.height, fit.border.y, p.spacingY, spacing_y, h_in), p.repeats, h_in,
                p.spacingY + spacing_y);
        return placement;
    }

    // The position holds one copy, while the axes hold the length of the whole tiled area.
    const SizeIn copy = cropped_size(p);
    const SizeIn all = tiled_size(state.shape());
    const double x = origin.X(p.positionX);
    const double y = origin.Y(p.positionY);
    placement.position = {origin.Dots(x), origin.Dots(y), origin.Dots(copy.width), origin.Dots(copy.height)};
    if (p.cropped)
        placement.crop = CropBox(state, turn, p.crop());
    SetAxis(placement.across, placement.position.left, dpi, all.width, p.steps, copy.width, p.spacingX);
    SetAxis(placement.down, placement.position.top, dpi, all.height, p.repeats, copy.height, p.spacingY);
    return placement;
}

/// Names in the addendum stand between quotes; a quote or backslash inside is escaped, so it adds no option.
std::string Quoted(const QString& name)
{
    std::string quoted = "\"";
    // Line ends turn into spaces first, so the addendum stays on one line.
    for (const char c : OneLineName(Utf8(name))) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// One image block carries all planes of its group, because PageBlocks lets only the first plane it
// meets make a block. Names are gathered over every page, so a plane has the same index and plane
// count on each page, while entries are written only for the planes on this one.
void PageWriter::Separations(const JobRegionSource& source, JobRegionRecord& record) const
{
    const QUuid group = source.state->separation.separationGroup;
    // The group's planes in list order, on every page; those on this page print.
    std::vector<const JobRegionSource*> planes;
    QStringList names;
    for (const JobRegionSource& other : regions_)
        if (other.state->flags.has(RegionFlag::SeparationPlane) && other.state->separation.separationGroup == group) {
            names << other.state->separation.separationName;
            if (other.onPage)
                planes.push_back(&other);
        }
    // A process ink that no plane names takes its own place among them, as the converter numbers the planes.
    const QString process[] = {"Cyan", "Magenta", "Yellow", "Black"};
    // Names Orange, Black become Cyan, Magenta, Yellow, Orange, Black: the missing three go in at
    // 0, 1 and 2, and Black keeps its own place. The `min` keeps the position inside a shorter
    // list.
    for (int i = 0; i < 4; ++i)
        if (!names.contains(process[i]))
            names.insert(std::min<qsizetype>(i, names.size()), process[i]);

    for (const JobRegionSource* plane : planes) {
        const RegionSeparation& s = plane->state->separation;
        std::string addendum;
        // WhiteUC gets no option of its own, in whatever case it is written, but it still counts
        // in the index and the plane count below.
        for (const QString& name : names)
            if (name.compare("WhiteUC", Qt::CaseInsensitive) != 0)
                addendum += " -sc " + Quoted(name);
        const SWhiteUCParams& white = s.whiteUnderbaseParams;
        // The white options hang together: without names, neither the plane nor the spread is
        // written.
        if (!white.names.isEmpty()) {
            // The modes may be fewer than the names; a name without one is written with mode 0.
            for (int i = 0; i < white.names.size(); ++i)
                addendum +=
                    fmt::format(" -wuc {} {}", Quoted(white.names[i]), i < white.modes.size() ? white.modes[i] : 0);
            if (white.whitePlane != -1)
                addendum += fmt::format(" -wi {}", white.whitePlane);
            // A spread of practically zero is left out.
            if (std::abs(white.spread) > 1e-12)
                addendum += fmt::format(" -whiteUC {:g}", white.spread);
        }
        JobSeparation entry;
        entry.name = OneLineName(Utf8(s.separationName));
        entry.spot_shape = s.separationParams.dotShape;
        entry.lines_per_inch = static_cast<float>(s.separationParams.frequency);
        entry.angle_degrees = static_cast<float>(s.separationParams.angle);
        entry.addendum = addendum;
        entry.plane_count = static_cast<int>(names.size());
        // Looked up by the name as the region holds it, before line ends are replaced, since the
        // list holds the same form.
        entry.index = static_cast<int>(names.indexOf(s.separationName));
        // Each plane is placed from its own source and state, not from those of the region that
        // makes the block.
        entry.placement = Placement(*plane, *plane->state);
        record.separations.push_back(std::move(entry));
    }
}

JobRegionRecord PageWriter::ImageBlock(const JobRegionSource& source, int number)
{
    const RegionState& state = *source.state;
    const RegionFlags flags = state.flags;
    const CImageDescription& picture = state.source.description;
    JobRegionRecord record;
    record.number = number;
    const bool framed = !state.framing.drawing().isEmpty();
    const bool drawn = (flags.has(RegionFlag::TemplateBackground) || flags.has(RegionFlag::Boundary)) && framed;
    // A shape with its own data, or a vector contour with a drawing, prints that drawing even when
    // the region also names a picture file.
    const bool own_picture = !(flags.has(RegionFlag::Shape) && !state.source.shapeData.isEmpty()) &&
                             !(flags.has(RegionFlag::VectorContour) && framed);
    // The order decides: text first, then a template's or boundary's drawing, then the picture
    // file, and last a drawing written as SVG. The two marker names stand where a path would be,
    // and SideFile later delivers the bytes.
    if (flags.has(RegionFlag::Text)) {
        record.file_name = JobRegionRecord::kTextRegion;
        record.file_kind = FileKind::Pdf;
    } else if (drawn) {
        record.file_name = JobRegionRecord::kMetaRegion;
        record.file_kind = FileKind::Pdf;
    } else if (own_picture && !picture.filePath.isEmpty()) {
        record.file_name = Utf8(picture.filePath);
        record.file_kind = static_cast<FileKind>(picture.sourceKind);
    } else {
        record.file_name = JobRegionRecord::kMetaRegion;
        record.file_kind = FileKind::Svg;
    }
    const bool pdf_page = picture.sourceKind == kPdfPageKind;
    if (pdf_page)
        record.page_number = picture.pageNumber;
    if (flags.has(RegionFlag::SeparationPlane))
        Separations(source, record);
    // Crop marks belong to the outermost block of a region. The picture gives them up to a border
    // or background, the border to a background.
    if (flags.is_framed_content())
        record.in_template = true;
    else
        record.deny_crop_marks = HasBorder(state) || HasBackgroundBlock(state);
    record.placement = Placement(source, state);
    if (pdf_page)
        record.page_scale = {static_cast<float>(state.placement.scaleX), static_cast<float>(state.placement.scaleY)};
    const RegionPlacement& p = state.placement;
    // Normalised with the same three values as in Placement, so the letter fits the rotation
    // written there. Changing one without the other would mirror the picture wrongly.
    record.flip = FlipLetter(Normalised(p.rotation, p.flipTopBottom, p.flipLeftRight));
    Colour(state, JobBlock::Image, context_, record);
    // Can only add the ban on crop marks; what was set above stays.
    if (flags.has(RegionFlag::Text) || state.source.denyCropMarks)
        record.deny_crop_marks = true;
    record.use_alpha = picture.hasAlpha != 0 || flags.has(RegionFlag::Text) || flags.has(RegionFlag::Boundary) ||
                       (flags.has(RegionFlag::TemplateBackground) && framed);
    // 255 is fully opaque and gives exactly 1; 128 gives about 0.5.
    record.opacity = state.source.opacity < 255 ? state.source.opacity / 255.0f : 1.0f;
    if (HasGalleryWrap(state))
        record.gallery_wrap =
            std::array<float, 2>{state.framing.geometry.wrapRatioX, state.framing.geometry.wrapRatioY};
    record.enclosed_in_boundary = source.inBoundary;
    record.boundary = flags.has(RegionFlag::Boundary);
    if (state.corrections.sharpenOn)
        record.sharpening =
            JobSharpening{static_cast<float>(state.corrections.sharpenKernel), state.corrections.sharpenAmount};
    record.exchange_image = flags.has(RegionFlag::ExchangeImage);
    return record;
}

// Needs a region for which HasBorder holds. The box is the border's full area, from the same
// FitBorder as the picture's, so the two blocks lie on each other to the dot.
JobRegionRecord PageWriter::BorderBlock(const JobRegionSource& source, int number)
{
    const RegionState& state = *source.state;
    const RegionBorderGeometry& g = state.border->geometry;
    const CImageDescription& picture = state.border->description;
    const PageOrigin origin = OriginFor(source);
    const BorderFit fit = FitBorder(state, origin);
    const RegionPlacement& p = state.placement;
    JobRegionRecord record;
    record.number = number;
    record.file_name = Utf8(picture.filePath);
    record.file_kind = static_cast<FileKind>(picture.sourceKind);
    // In a template frame only the membership is noted. Elsewhere a background or an enclosing
    // boundary lies further out and takes the crop marks.
    if (state.flags.has(RegionFlag::InTemplateFrame))
        record.in_template = true;
    else
        record.deny_crop_marks = HasBackgroundBlock(state) || source.inBoundary;
    record.border = true;
    JobPlacement& placement = record.placement;
    placement.position = {origin.Dots(fit.border.x), origin.Dots(fit.border.y), origin.Dots(fit.border.width),
                          origin.Dots(fit.border.height)};
    // The border picture turns with its window and has no mirror, so only the turn is used.
    const WrittenTurn turn = Normalised(g.window.turns, false, false);
    placement.rotation = turn.rotation;
    placement.tile_mode = p.tileMode;
    const auto tiled = [](double copies, double size, double spacing) {
        // Three copies of 4 in with gaps of 0.5 are 13 in long. One copy or less has no gap.
        return copies * size + (copies > 1 ? copies - 1 : 0) * spacing;
    };
    SetAxis(placement.across, placement.position.left, context_.dpi, tiled(p.steps, fit.border.width, p.spacingX),
            p.steps, g.width(), p.spacingX);
    SetAxis(placement.down, placement.position.top, context_.dpi, tiled(p.repeats, fit.border.height, p.spacingY),
            p.repeats, g.height(), p.spacingY);
    Colour(state, JobBlock::Border, context_, record);
    record.use_alpha = picture.hasAlpha != 0;
    return record;
}

JobRegionRecord PageWriter::BackgroundBlock(const JobRegionSource& source, int number)
{
    const RegionState& state = *source.state;
    const CBackgroundSettings& b = state.framing.background;
    const bool image = b.type == static_cast<std::int32_t>(BackgroundType::Image);
    const PageOrigin origin = OriginFor(source);
    JobRegionRecord record;
    record.number = number;
    const bool drawn = !b.pictureData.isEmpty() || !source.backgroundPdf.isEmpty();
    // An image background names its file. A drawn one gets the marker name, and one without any
    // drawing is written with an empty name.
    if (image && !b.imagePath.isEmpty()) {
        record.file_name = Utf8(b.imagePath);
        record.file_kind = static_cast<FileKind>(state.framing.description.sourceKind);
    } else {
        record.file_name = drawn ? std::string(JobRegionRecord::kMetaRegion) : std::string();
        record.file_kind = FileKind::Pdf;
    }
    record.deny_crop_marks = source.inBoundary;
    record.background = true;
    const ExtentIn outer = extent(state.shape());
    // The area behind the region's outer extent, grown by the extras, the same way as for a
    // gallery wrap.
    const InchRect rect{origin.X(outer.x - b.extraLeft), origin.Y(outer.y - b.extraTop),
                        outer.width + b.extraLeft + b.extraRight, outer.height + b.extraTop + b.extraBottom};
    JobPlacement& placement = record.placement;
    placement.position = {origin.Dots(rect.x), origin.Dots(rect.y), origin.Dots(rect.width), origin.Dots(rect.height)};
    placement.rotation = b.rotationCount & 3;
    placement.tile_mode = 0;
    // The part of the background's picture that fills the area, as the canvas draws it.
    const BackgroundGeometry& g = state.framing.geometry;
    const imaging::CropFractions shown_part{g.pictureOffsetX, g.pictureOffsetY, g.pictureScaleX, g.pictureScaleY};
    const CImageDescription& picture = state.framing.description;
    // Written only for an image that is not shown whole. Without the picture's full pixel size the
    // preview's size stands in, and the crop then counts in preview pixels.
    if (image && shown_part != imaging::CropFractions{}) {
        const bool full_size = picture.pixelColumns > 0 && picture.pixelRows > 0;
        const imaging::Size shown = full_size ? imaging::Size{picture.pixelColumns, picture.pixelRows}
                                              : imaging::Size{picture.previewColumns, picture.previewRows};
        // The picture's size before the turn; the name hides the region source within this block.
        const imaging::Size source = placement.rotation % 2 ? shown.transposed() : shown;
        const imaging::Area window =
            imaging::crop_window(shown_part, imaging::Orientation::turned(placement.rotation), source);
        placement.crop = JobBox{window.columns.begin, window.rows.begin, window.columns.size(), window.rows.size()};
    }
    // One copy without spacing, whatever tiling the region has, as the box covers the whole area.
    SetAxis(placement.across, placement.position.left, context_.dpi, rect.width, 1, rect.width, 0);
    SetAxis(placement.down, placement.position.top, context_.dpi, rect.height, 1, rect.height, 0);
    Colour(state, JobBlock::Background, context_, record);
    record.use_alpha = !image;
    // The background's own opacity is written for images only; a drawn background keeps the
    // record's value.
    if (image && b.alpha < 255)
        record.opacity = b.alpha / 255.0f;
    return record;
}

// Places the label directly under whatever the region prints. An extent that starts at 2 and is 5
// high, a background that adds 0.5 and crop marks at a distance of 0.25 put its top at 7.75,
// before the page origin is subtracted.
JobRegionRecord PageWriter::AnnotationBlock(const JobRegionSource& source, int number)
{
    const RegionState& state = *source.state;
    const PageOrigin origin = OriginFor(source);
    const ExtentIn outer = extent(state.shape());
    double x = outer.x;
    double y = outer.y + outer.height;
    if (state.flags.has(RegionFlag::Background)) {
        const CBackgroundSettings& b = state.framing.background;
        x -= b.extraLeft;
        y += b.extraBottom;
    }
    // Leaves room for the crop marks under the region; a boundary's label does not move for them.
    if (context_.cropMarks && !state.flags.has(RegionFlag::Boundary))
        y += context_.cropMarks->distance_bottom;
    const InchRect rect{origin.X(x), origin.Y(y), source.annotationSize.width(), source.annotationSize.height()};
    JobRegionRecord record;
    record.number = number;
    record.file_name = JobRegionRecord::kMetaRegion;
    record.file_kind = FileKind::Pdf;
    record.deny_crop_marks = true;
    JobPlacement& placement = record.placement;
    placement.position = {origin.Dots(rect.x), origin.Dots(rect.y), origin.Dots(rect.width), origin.Dots(rect.height)};
    placement.rotation = 0;
    placement.tile_mode = 0;
    SetAxis(placement.across, placement.position.left, context_.dpi, rect.width, 1, rect.width, 0);
    SetAxis(placement.down, placement.position.top, context_.dpi, rect.height, 1, rect.height, 0);
    Colour(state, JobBlock::Annotation, context_, record);
    record.use_alpha = true;
    record.annotation = true;
    return record;
}

// Gives the bytes for a block that Write found to have a side file. They may be empty.
QByteArray PageWriter::SideFile(const PageBlock& block, const JobRegionRecord& record) const
{
    const JobRegionSource& source = regions_[block.region];
    switch (block.kind) {
    case JobBlock::Annotation:
        return source.annotationPdf;
    case JobBlock::Background:
        return source.backgroundPdf;
    case JobBlock::Border:
        return {};
    case JobBlock::Image:
        break;
    }
    // An overlay, when there is one, is sent even for a block marked as SVG. The rebuild tells the
    // two apart by their first bytes.
    if (record.file_kind == FileKind::Svg && source.overlayPdf.isEmpty())
        return source.state->source.shapeData;
    return source.overlayPdf;
}

/// Contours in fractions of the shown part of the picture: x from the left, y from the top.
JobContourBlock TracedBlock(const CContourSet& set, const imaging::CropFractions& visible,
                            const CutOverrides& overrides, bool relative_to_visible)
{
    JobContourBlock block;
    const double width = set.RefWidth;
    const double height = set.RefHeight;
    for (const CContourEntry& entry : set.entries) {
        // Contours that cannot be cut are left out, so the result may hold none; both callers test
        // for that.
        if (!set.IsCuttable(entry))
            continue;
        JobContour contour{.kind = JobContourKind::Traced};
        // Order of the four settings: force, hanger spacing, hanger size, closed. The overrides
        // below go by these positions.
        contour.settings = {entry.force, entry.hangerSpacing, entry.hangerSize, entry.isClosed};
        // Overrides reach the region's own contours only, and only when they are not told to keep
        // their own values. An override of -1 leaves its setting as it is.
        if (relative_to_visible && !overrides.keepOwn) {
            if (overrides.first != -1)
                contour.settings[0] = overrides.first;
            if (overrides.second != -1)
                contour.settings[2] = overrides.second;
            // Compared with a tolerance because the length is a floating-point value. A length of
            // 0.5 is written as 127.
            if (std::abs(overrides.length + 1) > 1e-12 * std::max(1.0, std::abs(overrides.length)))
                contour.settings[1] = static_cast<int>(std::lround(overrides.length * 254));
        }
        for (const CContourSegment& segment : entry.segments) {
            // The set's y grows upwards and the job's downwards, so y is turned over, and the
            // bulge changes its sign with it. Width 1000, visible from 0.2 over 0.5: x 450 gives
            // (450 - 200) / 500 = 0.5. Height 800, visible from 0.25 over 0.5: y 400 gives (600 -
            // 400) / 400 = 0.5.
            if (relative_to_visible)
                contour.points.push_back({(segment.x1 - visible.left * width) / (visible.width * width),
                                          ((1 - visible.top) * height - segment.y1) / (visible.height * height),
                                          -segment.bulge});
            else
                contour.points.push_back({segment.x1 / width, (height - segment.y1) / height, -segment.bulge});
        }
        block.contours.push_back(std::move(contour));
    }
    return block;
}

/// A vector contour's paths in fractions of their bounds, turned as the region's contour is turned.
std::optional<JobContourBlock> PathBlock(const RegionCutData& cut)
{
    double low_x = 0, low_y = 0, high_x = 0, high_y = 0;
    // Lets the first point set all four bounds, so the zeros above do not count as a point. Still
    // true after the loops, it means that there is no point at all.
    bool first = true;
    for (const svg::OutlineShape& shape : cut.svgContour)
        for (const svg::OutlinePath& path : shape.paths)
            for (const svg::OutlinePoint& point : path.points) {
                low_x = first ? point.x : std::min(low_x, point.x);
                low_y = first ? point.y : std::min(low_y, point.y);
                high_x = first ? point.x : std::max(high_x, point.x);
                high_y = first ? point.y : std::max(high_y, point.y);
                first = false;
            }
    if (first)
        return std::nullopt;
    // A frame with a positive size replaces the bounds, so a path keeps its margin inside the
    // frame instead of being stretched to fill it.
    if (const svg::OutlinePoint frame = cut.svgContourFrame; frame.x > 0 && frame.y > 0) {
        low_x = low_y = 0;
        high_x = frame.x;
        high_y = frame.y;
    }
    const double bw = high_x - low_x;
    const double bh = high_y - low_y;
    // A straight horizontal or vertical line has no size on one axis; its points get 0 there
    // instead of a division by zero.
    const auto fraction = [](double offset, double size) { return size > 0 ? offset / size : 0.0; };
    JobContourBlock block;
    for (const svg::OutlineShape& shape : cut.svgContour)
        for (const svg::OutlinePath& path : shape.paths) {
            // Closed means that the last point repeats the first exactly; a single point does not
            // count.
            const bool closed = path.points.size() > 1 && path.points.front().x == path.points.back().x &&
                                path.points.front().y == path.points.back().y;
            JobContour contour{.kind = JobContourKind::Path, .settings = {-1, -1, -1, closed ? 1 : 0}};
            for (const svg::OutlinePoint& p : path.points) {
                const double x = fraction(p.x - low_x, bw);
                const double y = fraction(p.y - low_y, bh);
                const double right = fraction(low_x + bw - p.x, bw);
                const double bottom = fraction(low_y + bh - p.y, bh);
                // The point 0.25, 0.1 becomes 0.1, 0.75 after one turn, 0.75, 0.9 after two and
                // 0.9, 0.25 after three.
                switch (cut.contourRotated) {
                case 0:
                    contour.points.push_back({x, y, 0});
                    break;
                case 1:
                    contour.points.push_back({y, right, 0});
                    break;
                case 2:
                    contour.points.push_back({right, bottom, 0});
                    break;
                case 3:
                    contour.points.push_back({bottom, x, 0});
                    break;
                default:
                    contour.points.push_back({0, 0, 0});
                }
            }
            block.contours.push_back(std::move(contour));
        }
    return block;
}

// The first kind that exists is used: traced contours, then a vector contour's paths, then an SVG
// file. A vector contour without points gives nothing and does not fall back to the file.
std::optional<JobContourBlock> RegionContours(const RegionState& state)
{
    const RegionCutData& cut = state.cut;
    const imaging::CropFractions visible = state.placement.crop();
    JobContourBlock traced = TracedBlock(cut.contours, visible, cut.cutOverrides, true);
    if (!traced.contours.empty())
        return traced;
    if (state.flags.has(RegionFlag::VectorContour))
        return PathBlock(cut);
    if (!cut.svgContourPath.isEmpty()) {
        JobContour svg{.kind = JobContourKind::Svg};
        // The file goes into the job by its path, so Write checks this path for line ends along
        // with the others.
        svg.svg_path = Utf8(cut.svgContourPath);
        svg.svg_turns = cut.contourRotated;
        return JobContourBlock{{svg}};
    }
    return std::nullopt;
}

// Needs `context_.cutter`, and `records` must run parallel to `blocks`. Only image blocks are
// counted, as they stand for the copies that are printed and cut. Contours are collected first and
// mapped to copies afterwards, since the mapping needs the total.
JobCutBlock PageWriter::CutBlock(const std::vector<PageBlock>& blocks,
                                 const std::vector<JobRegionRecord>& records) const
{
    const JobCutterSettings& settings = *context_.cutter;
    // Links a set of contours to its copies: how many copies came before, how many it has, and its
    // place in `cut.blocks`.
    struct Remembered {
        int base = 0;
        int copies = 0;
        int block = 0;
    };
    JobCutBlock cut;
    std::vector<Remembered> remembered;
    int base = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].kind != JobBlock::Image)
            continue;
        const RegionState& state = *regions_[blocks[i].region].state;
        const JobPlacement& placement = records[i].placement;
        const auto axis = [](const JobTileAxis& a) {
            return imaging::CopyAxis{a.start, a.extent, a.copies, a.copy_size, a.spacing};
        };
        const JobBox& first = placement.position;
        // The copies the engine prints and cuts, one entry each.
        const int copies =
            imaging::printed_copy_count(axis(placement.across), axis(placement.down),
                                        {{first.left, first.left + first.width}, {first.top, first.top + first.height}},
                                        placement.tile_mode, context_.dpi);
        if (HasBorder(state)) {
            // A border's contours are taken over its whole picture, with no crop and no overrides.
            JobContourBlock border = TracedBlock(state.cut.borderContours, {}, {}, false);
            if (!border.contours.empty()) {
                // The index is read before the push, so it is that of the block about to be added.
                // The border and the picture's own contours share one base, as they belong to the
                // same copies.
                remembered.push_back({base, copies, static_cast<int>(cut.blocks.size())});
                cut.blocks.push_back(std::move(border));
            }
        }
        if (std::optional<JobContourBlock> own = RegionContours(state)) {
            remembered.push_back({base, copies, static_cast<int>(cut.blocks.size())});
            cut.blocks.push_back(std::move(*own));
        }
        // Grows for pictures without contours too, otherwise the numbers of later copies would be
        // off.
        base += copies;
    }
    const int total = base;
    // Copies are numbered from the far end. Two copies in the first block and three in the second
    // make 5: the first gets 4 and 3, the second 2, 1 and 0.
    for (const Remembered& r : remembered)
        for (int copy = 0; copy < r.copies; ++copy)
            cut.map.push_back({total - r.base - 1 - copy, r.block});
    cut.contour_sets = static_cast<int>(cut.blocks.size());
    const bool contours = cut.contour_sets > 0;
    // Shape 2 is written as 0 once there are contours; every other value goes through unchanged.
    cut.type = settings.cutOutShape == 2 && contours ? 0 : settings.cutOutShape;
    cut.model = settings.model;
    cut.connection = OneLineName(settings.connection);
    cut.spread = static_cast<float>(settings.spaceBetweenCutAndImage);
    cut.radius = static_cast<float>(settings.cutOutRadius);
    cut.hanger_spacing = static_cast<float>(settings.hangerSpacing);
    cut.hanger_size = static_cast<float>(settings.hangerSize);
    cut.cut_boundaries_and_contours = settings.boundariesAndContours;
    cut.no_contour_sort = settings.noSorting;
    // Contours force the standard move, even with image protection switched on.
    cut.standard_move = contours || !settings.imageProtection;
    cut.registration_off = settings.blindMode;
    return cut;
}

PageJob PageWriter::Write()
{
    PageJob job;
    const std::vector<PageBlock> blocks = PageBlocks(regions_);
    // A page with nothing to print gives an empty job with neither text nor failure.
    if (blocks.empty())
        return job;
    JobDescription& description = job.description;
    // Goes before the blocks, since it decides on the trimming that their positions depend on.
    Header(description.header, static_cast<int>(blocks.size()));
    for (const PageBlock& block : blocks) {
        const JobRegionSource& source = regions_[block.region];
        // Equal to the block's index, because each pass adds exactly one record. The loops that
        // pair `blocks` with `description.regions` rely on that.
        const int number = static_cast<int>(description.regions.size());
        switch (block.kind) {
        case JobBlock::Border:
            description.regions.push_back(BorderBlock(source, number));
            break;
        case JobBlock::Image:
            description.regions.push_back(ImageBlock(source, number));
            break;
        case JobBlock::Background:
            description.regions.push_back(BackgroundBlock(source, number));
            break;
        case JobBlock::Annotation:
            description.regions.push_back(AnnotationBlock(source, number));
            break;
        }
    }
    if (context_.systemDriverPrinter && context_.printerContext) {
        // A copy, so that the custom paper of a trimmed page does not change the caller's printer
        // context.
        CPrinterContext printer = *context_.printerContext;
        if (trimmed_)
            printer.SetCustomPaperSize(context_.pageWidth, pageLength_);
        description.printer_context = printer.ToBlock();
    }
    description.extra_xml = context_.extraXml;
    // One entry for each block that has a side file, in block order and even when empty, because a
    // rebuild finds these files by their running number.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (description.regions[i].has_side_file())
            job.sideFiles.push_back(SideFile(blocks[i], description.regions[i]));
    job.imageFiles = image_files(description);
    std::ranges::reverse(job.imageFiles);
    std::optional<JobCutBlock> cut;
    if (context_.cutter)
        cut = CutBlock(blocks, description.regions);
    // Checked before anything is written. A name can have its line ends replaced, but a changed
    // path would point to another file, so the job is refused instead.
    job.failure = PathWithLineEndFailure(description);
    // Looks at the cutter's SVG paths only while no failure is known, so the first one found is
    // the one reported.
    if (job.failure.empty() && cut)
        for (const JobContourBlock& block : cut->blocks)
            for (const JobContour& contour : block.contours)
                if (job.failure.empty() && contour.kind == JobContourKind::Svg && HasLineEnd(contour.svg_path))
                    job.failure = LineEndMessage(contour.svg_path);
    // Text and cut block stay empty, while the description and the side files are already filled;
    // a caller has to test `failure`.
    if (!job.failure.empty())
        return job;
    try {
        // The cut block is written first, since it becomes a part of the job's text.
        if (cut)
            job.cutBlock = write_cut_block(*cut);
        job.text = write_job(description, job.cutBlock);
    } catch (const std::invalid_argument& error) {
        // A value from the settings that would add lines of its own.
        job.cutBlock.clear();
        // Both texts are cleared, so a failure does not leave half a job behind.
        job.text.clear();
        job.failure = fmt::format("The job could not be written: {}.", error.what());
    }
    return job;
}

// Takes an unsigned char, so that bytes from 0x80 up, as in UTF-8 letters, are not negative and do
// not count as controls.
bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

} // namespace

std::vector<PageBlock> PageBlocks(std::span<const JobRegionSource> regions)
{
    std::vector<PageBlock> blocks;
    std::set<QUuid> groups;
    // From the last region to the first, so the topmost comes first in the job. The test before
    // the decrement ends the loop at 0 without passing below it.
    for (std::size_t i = regions.size(); i-- > 0;) {
        const JobRegionSource& source = regions[i];
        if (!source.onPage || source.emptyTemplate || source.emptyBoundary)
            continue;
        const RegionState& state = *source.state;
        // The topmost plane on this page stands for its whole group. Planes on other pages were
        // skipped above and cannot claim the group, and a plane without a group makes a block of
        // its own.
        if (state.flags.has(RegionFlag::SeparationPlane) && !state.separation.separationGroup.isNull() &&
            !groups.insert(state.separation.separationGroup).second)
            continue;
        // Within a region too, what lies on top comes first: border, picture, background. The
        // rebuild counts on the border standing right before its picture.
        if (HasBorder(state))
            blocks.push_back({i, JobBlock::Border});
        blocks.push_back({i, JobBlock::Image});
        if (HasBackgroundBlock(state))
            blocks.push_back({i, JobBlock::Background});
        if (!source.annotationPdf.isEmpty())
            blocks.push_back({i, JobBlock::Annotation});
    }
    return blocks;
}

PageJob WritePageJob(std::span<const JobRegionSource> regions, const PrintContext& context)
{
    return PageWriter(regions, context).Write();
}

std::string CleanJobName(const std::string& name)
{
    // `My file-v1.2` becomes `Myfile_v1_2`.
    std::string cleaned;
    for (const char c : name) {
        if (c == ' ')
            continue;
        cleaned += c == '.' || c == '-' ? '_' : c;
    }
    return cleaned;
}

std::string PageJobName(const std::string& cleaned, int page_index, bool page_suffix)
{
    constexpr std::size_t kLongest = 255;
    constexpr std::size_t kLongestBeforeSuffix = 240;
    constexpr std::size_t kCutBeforeSuffix = 239;
    // Lengths are counted in bytes. A name of up to 240 stays whole before a suffix; a longer one
    // is cut to 239, which leaves 16 bytes for the suffix within the 255.
    std::string name = cleaned.substr(0, kLongest);
    if (page_suffix) {
        if (name.size() > kLongestBeforeSuffix)
            name.resize(kCutBeforeSuffix);
        // The index counts from 0 and the suffix from 1, so the first page ends in `_pg1`.
        name += fmt::format("_pg{}", page_index + 1);
    }
    // Runs last and swaps single bytes, so the length no longer changes. Line ends are among the
    // controls, which keeps the name on one line.
    for (char& c : name)
        if (c == ' ' || c == '"' || c == '#' || c == '\'' || c == '-' || IsControl(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

std::string OneLineName(const std::string& name)
{
    return OneLine(name);
}

// Gives a message for the first such path, the output folder before the regions, or an empty
// string when there is none.
std::string PathWithLineEndFailure(const JobDescription& job)
{
    if (job.header.print_to_file && HasLineEnd(*job.header.print_to_file))
        return LineEndMessage(*job.header.print_to_file);
    for (const JobRegionRecord& region : job.regions) {
        for (const std::string* path :
             {&region.file_name, &region.profiles.printer, &region.profiles.input.name, &region.profiles.rgb.name,
              &region.profiles.cmyk.name, &region.profiles.gray.name, &region.profiles.proofer.name,
              &region.profiles.colorize_profile})
            if (HasLineEnd(*path))
                return LineEndMessage(*path);
    }
    return {};
}

void ApplyPrintSetup(const CPrintSetup& setup, PrintContext& context)
{
    context.sheetPaper = setup.SheetPaper;
    context.borderless = setup.Borderless;
    context.centerMargins = setup.CenterMargins;
    context.saveRollPaper = setup.VOKSaveRollPaper;
    context.mediaName = Utf8(setup.MediaName);
    // Cleared first, so a context that is used again does not keep an earlier folder. Printing to
    // a file needs both the switch and a folder.
    context.printToFolder.reset();
    if (setup.DoPrintToFile && !setup.PrintToFolder.isEmpty())
        context.printToFolder = Utf8(setup.PrintToFolder);
    context.paperSizeSelected = setup.PaperSizeSelected;
    context.customWidth = setup.CustomSizeWidthSelected;
    context.customHeight = setup.CustomSizeHeightSelected;
    context.extraParameters = Utf8(setup.ExtraParameters);
    context.extraXml = Utf8(setup.ExtraXML);
    context.useGlobalCompensation = setup.DoUseGlobalCompensation != 0;
    context.compensationX = setup.GlobalCompensationX;
    context.compensationY = setup.GlobalCompensationY;
    // A limit that was never set leaves the ink as it is.
    context.colour.inkLimit = setup.InkLimit > 0 ? setup.InkLimit : 100;
}

// Both optional parts are cleared first, so a preference that was switched off also takes effect
// on a context used before. Whether the cutter is set decides later on the margins of a trimmed
// page and on whether a cut block is written.
void ApplyPreferences(const SAppPreferences& preferences, PrintContext& context)
{
    context.cropMarks.reset();
    // The six values are given by position, so their order has to match the members of
    // JobCropMarks.
    if (preferences.DoPrintCropMarks)
        context.cropMarks = JobCropMarks{
            static_cast<float>(preferences.CropDistance),       static_cast<float>(preferences.CropThickness),
            static_cast<float>(preferences.CropLength),         static_cast<float>(preferences.CropCut),
            static_cast<float>(preferences.CropDistanceBottom), static_cast<float>(preferences.CropDistanceLeftRight)};
    context.cutter.reset();
    if (preferences.EngageCutter)
        context.cutter = JobCutterSettings{.model = preferences.CutterModel,
                                           .connection = Utf8(preferences.CutterConnection),
                                           .cutOutShape = preferences.CutOutShape,
                                           .cutOutRadius = preferences.CutOutRadius,
                                           .spaceBetweenCutAndImage = preferences.SpaceBetweenCutAndImage,
                                           .hangerSpacing = preferences.CutHangerSpacing,
                                           .hangerSize = preferences.CutHangerSize,
                                           .imageProtection = preferences.CutImageProtection,
                                           .blindMode = preferences.CutBlindMode,
                                           .boundariesAndContours = preferences.CutBoundariesAndContours,
                                           .noSorting = preferences.CutNoSorting};
}

void ApplyPageSize(const LayoutPageSize& size, PrintContext& context)
{
    context.mediaWidth = size.page.width;
    context.mediaHeight = size.page.length;
    // Given in the order left, right, top, bottom.
    context.mediaMargins = {size.printerMargins.left, size.printerMargins.right, size.printerMargins.top,
                            size.printerMargins.bottom};
    context.pageWidth = size.page.width;
    context.pageHeight = size.page.length;
    context.adjustedTopMargin = size.page.top;
    context.adjustedBottomMargin = size.page.bottom;
}

void ApplyPrinter(const PrinterState& printer, PrintContext& context)
{
    context.printerType = static_cast<int>(printer.PrinterTypeWord());
    // A printer without a resolution gets the start value, as the writer divides by this number.
    context.dpi = printer.CurrentDpi() > 0 ? printer.CurrentDpi() : PrinterState::kStartDpi;
    context.systemDriverPrinter = printer.IsOSDriverPrinter();
    context.printerBorderless = printer.IsBorderless();
    // Reads `context.inkedArea`, which therefore has to be set before this call.
    context.useInkedAreaLength = printer.UseInkedAreaLength(context.inkedArea);
    context.colour.systemDriverPrinter = context.systemDriverPrinter;
    context.colour.catalogueListsMedia = printer.Catalogue().Kind() == CatalogueKind::Latex;
}

void ApplyProfileCatalogue(const CICCEntity& profiles, PrintContext& context)
{
    // Each entry is cleared before its lookup, so a profile that is not found leaves none rather
    // than the one from an earlier catalogue.
    context.colour.wellKnownRgb.reset();
    if (CProfileInfo rgb = profiles.FindWellKnownRGBProfile(); rgb.valid)
        context.colour.wellKnownRgb = std::move(rgb);
    context.colour.annotationInput.reset();
    if (CProfileInfo srgb = profiles.FindProfileByPath(profiles.GetDefaultSRGBProfile()); srgb.valid)
        context.colour.annotationInput = std::move(srgb);
    context.colour.grayPrinterProfiles.clear();
    // Names without a valid profile are skipped, so the list may be shorter than the names.
    for (const QString& name : profiles.GetGrayPrinterProfileNames())
        if (CProfileInfo gray = profiles.FindProfileByName(name); gray.valid)
            context.colour.grayPrinterProfiles.push_back(std::move(gray));
}

} // namespace ov::app
