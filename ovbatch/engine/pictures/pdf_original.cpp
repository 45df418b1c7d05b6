#include "ovbatch/engine/pictures/pdf_original.h"

#include "jobcolour/film_options.h"
#include "ovbatch/engine/failure.h"

namespace ov::engine {
namespace {

/// The converter keeps its resolution within these; the scale makes up the rest.
constexpr double kLowestDpi = 50;
constexpr double kHighestDpi = 1440;
/// The header gives whole pixels. With this many, an enlarged page still comes out at the very size asked for.
constexpr double kMeasuringScale = 4;

template <class Value>
void add(std::vector<std::string>& options, std::string_view name, const Value& value)
{
    options.emplace_back(name);
    options.push_back(fmt::format("{}", value));
}

/// Along one axis of the turned page: how long the whole page is rendered, and which stretch of that is wanted.
struct Rendering {
    int length;
    Range window;
};

/// `crop` of the `source_length` pixels becomes `size` dots, of which `window` is wanted.
Rendering render_axis(int source_length, Range crop, int size, Range window)
{
    constexpr double kBeyondAnyConverter = 1 << 30;
    const double scale = std::min(static_cast<double>(size) / crop.size(), kBeyondAnyConverter / source_length);
    const int length = std::max(to_dots(source_length, scale), size);
    return {length, shifted(window, std::min(to_dots(crop.begin, scale), length - size))};
}

} // namespace

PdfOriginal::PdfOriginal(const PictureRequest& request, const OriginalContext& context) : Original(request, context)
{
    const ConverterRasterHeader measured = decode(page_options(kHighestDpi, kMeasuringScale, kMeasuringScale)).header;
    width_in_ = measured.data_columns / (kHighestDpi * kMeasuringScale);
    height_in_ = measured.data_rows / (kHighestDpi * kMeasuringScale);
    source_ = {std::max(to_dots(width_in_, context.dpi), 1), std::max(to_dots(height_in_, context.dpi), 1)};
    crop_ = crop_of(source_);
}

Size PdfOriginal::natural_size() const
{
    // The scales are those of the turned page.
    const auto [across, down] = request_.region.page_scale;
    return orientation().transposed ? turned_dots(crop_, down, across) : turned_dots(crop_, across, down);
}

Decoding PdfOriginal::decode(const Options& options) const
{
    const ConverterCall call = context_.converters.call(FileKind::Pdf, options, request_.file);
    return {.call = call, .header = context_.converters.header_of(call)};
}

PdfOriginal::Options PdfOriginal::page_options(double dpi, double x_scale, double y_scale) const
{
    Options options = {"-tn", "0", "-contoursOff"};
    add(options, "-page", request_.region.has_side_file() ? 0 : request_.region.page_number);
    add(options, "-dpi", dpi);
    add(options, "-xs", x_scale);
    add(options, "-ys", y_scale);
    return options;
}

PdfOriginal::Options PdfOriginal::geometry_options(int quarter_turns, Size size, Area window) const
{
    const Orientation turn = Orientation::turned(quarter_turns);
    const Size page = turn.applied_to(source_);
    const Area crop = turn.result_of(crop_, source_);
    const Rendering x = render_axis(page.width, crop.columns, size.width, window.columns);
    const Rendering y = render_axis(page.height, crop.rows, size.height, window.rows);

    // The converter's scales belong to the unturned page, its window to the turned one, and it turns clockwise.
    const Size unturned = turn.applied_to({x.length, y.length});
    const double dpi = std::clamp<double>(context_.dpi, kLowestDpi, kHighestDpi);
    Options options = page_options(dpi, unturned.width / (width_in_ * dpi), unturned.height / (height_in_ * dpi));
    add(options, "-rot", (4 - quarter_turns) % 4);
    add(options, "-cl", 1.0 * x.window.begin / x.length);
    add(options, "-ct", 1.0 * y.window.begin / y.length);
    add(options, "-cw", 1.0 * x.window.size() / x.length);
    add(options, "-ch", 1.0 * y.window.size() / y.length);
    return options;
}

Picture PdfOriginal::plan(Size size, Area shown) const
{
    // A mirror from top to bottom is a half turn and a mirror from left to right, which can be done row by row.
    const std::optional<char> flip = request_.region.flip;
    const bool upside_down = flip == JobRegionRecord::kFlipTopToBottom;
    const Orientation left_to_us{.mirror_x = upside_down || flip == JobRegionRecord::kFlipLeftToRight};
    const int quarter_turns = (request_.placement.rotation + (upside_down ? 2 : 0)) % 4;

    // The rendering may miss the size by a dot, and interpolating for that would blur the whole page.
    Picture picture{
        .orientation = left_to_us, .fills = shown, .shown = shown, .scale_mode = imaging::ScaleMode::Nearest};
    Options options = geometry_options(quarter_turns, size, left_to_us.source_of(shown, size));
    if (request_.plane)
        plan_film(picture, std::move(options));
    else
        plan_page(picture, std::move(options));
    picture.crop = picture.decoding.format().area();
    return picture;
}

void PdfOriginal::plan_page(Picture& picture, Options options) const
{
    const JobRegionRecord& region = request_.region;
    const bool is_drawn = region.has_side_file();
    if (!is_drawn) {
        // The converter may take the page straight to the printer, which keeps its CMYK as it is, but only our own
        // transform knows a gray ink set's tints, and only our own chain from the profile that the page is rendered
        // in lifts its shadows by the block's shadow point, as the layout program shows the page. With a shadow
        // point the page comes in that profile, the built-in sRGB unless a proofer or output intent is used.
        const NamedProfile* printer = context_.colours.printer_of(region);
        const bool converts = printer && !printer->profile.has_gray_data() && region.toning.black_point == 0;
        jobcolour::add_profile_options(options, region.profiles, context_.colours, region.profiles.proofer.name,
                                       converts ? printer->path.string() : "");
        jobcolour::add_output_intent(options, region.profiles);
    }
    if (is_drawn || region.use_alpha) {
        options.emplace_back("-getAlpha");
        picture.alpha = AlphaUse::OverPaper;
    }
    picture.decoding = decode(options);
    finish_in_colour(picture, is_drawn ? PictureSamples::Drawn : PictureSamples::PdfPage, !is_drawn);
}

void PdfOriginal::plan_film(Picture& picture, Options options) const
{
    const JobSeparation& plane = *request_.plane;
    const jobcolour::FilmOptions film = jobcolour::film_options(request_.region, plane, context_.colours);
    options.insert(options.end(), film.options.begin(), film.options.end());
    picture.decoding = decode(options);
    if (film.plane)
        picture.decoding.plane = Decoding::Plane{.index = film.plane->index, .count = film.plane->count};
    else if (picture.decoding.space() != imaging::ColourSpace::Gray)
        fail("the profile {} does not turn {} gray.", jobcolour::gray_profile_name(request_.region, context_.colours),
             request_.file.string());
    picture.finish =
        ScreenSettings{dot_shape(plane.spot_shape), 1.0 * plane.lines_per_inch / context_.dpi, plane.angle_degrees};
}

} // namespace ov::engine
