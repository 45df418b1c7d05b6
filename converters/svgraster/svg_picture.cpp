#include "converters/svgraster/svg_picture.h"

#include "platform/files.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ov::converters {
namespace {

/// A length without a unit, and one in pixels, is a 72nd of an inch, as in the layout program.
constexpr double kUnitsPerInch = 72;
constexpr double kPointsPerInch = 72;
constexpr double kPicasPerInch = 6;
constexpr int kBandBytes = 32 << 20;
/// Cairo draws on surfaces of at most 32767 pixels a side, so a band is painted in tiles.
constexpr int kTileSide = 16384;
constexpr double kLongestSide = 1 << 20;

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
using Handle = std::unique_ptr<RsvgHandle, GObjectRelease>;
using File = std::unique_ptr<GFile, GObjectRelease>;

struct CairoRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

/// Inches, or 0 for a length that is relative to something outside the drawing or not given.
double length_in_inches(gboolean given, const RsvgLength& length)
{
    if (!given || length.length <= 0)
        return 0;
    switch (length.unit) {
    case RSVG_UNIT_PX:
        return length.length / kUnitsPerInch;
    case RSVG_UNIT_IN:
        return length.length;
    case RSVG_UNIT_CM:
        return length.length / kCentimetresPerInch;
    case RSVG_UNIT_MM:
        return length.length / (10 * kCentimetresPerInch);
    case RSVG_UNIT_PT:
        return length.length / kPointsPerInch;
    case RSVG_UNIT_PC:
        return length.length / kPicasPerInch;
    default:
        return 0;
    }
}

/// The size in inches of a drawing, from the root element's width, height and view box.
class Extent {
public:
    explicit Extent(RsvgHandle* handle)
    {
        gboolean has_width = false, has_height = false, has_view_box = false;
        RsvgLength width{}, height{};
        RsvgRectangle view_box{};
        rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_view_box,
                                             &view_box);
        given_ = {length_in_inches(has_width, width), length_in_inches(has_height, height)};
        if (has_view_box) {
            shown_ = {view_box.width, view_box.height};
        } else {
            // Without a view box, what the drawing shows is what it draws, from its origin on.
            const RsvgRectangle anywhere{0, 0, 1, 1};
            RsvgRectangle ink{}, logical{};
            if (rsvg_handle_get_geometry_for_layer(handle, nullptr, &anywhere, &ink, &logical, nullptr))
                shown_ = {logical.x + logical.width, logical.y + logical.height};
            if (given_[0] > 0)
                shown_[0] = given_[0] * kUnitsPerInch;
            if (given_[1] > 0)
                shown_[1] = given_[1] * kUnitsPerInch;
        }
    }

    bool empty() const { return !(shown_[0] > 0 && shown_[1] > 0); }

    /// A side that is not given follows from the other and the shape of what is shown.
    std::array<double, 2> inches() const
    {
        const auto [width, height] = given_;
        if (width > 0 && height > 0)
            return given_;
        if (width > 0)
            return {width, shown_[1] * width / shown_[0]};
        if (height > 0)
            return {shown_[0] * height / shown_[1], height};
        return {shown_[0] / kUnitsPerInch, shown_[1] / kUnitsPerInch};
    }

private:
    std::array<double, 2> given_{};
    std::array<double, 2> shown_{};
};

/// Only files in the drawing's own folder and below are drawn into it: librsvg resolves a reference against the
/// drawing's own place and refuses one that leads out of its folder, and it fetches nothing from the network.
Handle open_drawing(const std::filesystem::path& path)
{
    const File file(g_file_new_for_path(std::filesystem::absolute(path).c_str()));
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_gfile_sync(file.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!handle) {
        const std::string reason = error ? error->message : "the drawing cannot be read";
        g_clear_error(&error);
        throw StreamError(reason);
    }
    rsvg_handle_set_dpi(handle.get(), kUnitsPerInch);
    return handle;
}

/// Cairo's pixels are words of alpha, red, green and blue, with the colours multiplied by alpha.
void unpremultiply(const std::uint32_t* pixels, int count, ByteSpan row)
{
    for (int x = 0; x < count; ++x) {
        const std::uint32_t pixel = pixels[x];
        const unsigned alpha = pixel >> 24;
        const auto straight = [alpha](unsigned colour) {
            return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255u, (colour * 255 + alpha / 2) / alpha));
        };
        row[4 * x] = static_cast<std::uint8_t>(alpha);
        row[4 * x + 1] = straight(pixel >> 16 & 0xFF);
        row[4 * x + 2] = straight(pixel >> 8 & 0xFF);
        row[4 * x + 3] = straight(pixel & 0xFF);
    }
}

class SvgPicture : public Picture {
public:
    SvgPicture(const ConverterOptions& options, Handle handle) : handle_(std::move(handle))
    {
        const Extent extent(handle_.get());
        if (extent.empty())
            throw StreamError("the drawing is empty");
        const auto [width_in, height_in] = extent.inches();
        const double columns = width_in * options.dpi, rows = height_in * options.dpi;
        if (!(columns <= kLongestSide && rows <= kLongestSide))
            throw UnsupportedPicture("the drawing is too large.\n");
        const auto whole_pixels = [](double pixels) { return std::max(static_cast<int>(std::lround(pixels)), 1); };
        format_ = {.rows = whole_pixels(rows), .columns = whole_pixels(columns), .colour_samples = 3, .alpha = true};
        format_.x_resolution = format_.columns / width_in;
        format_.y_resolution = format_.rows / height_in;
    }

    const PictureFormat& format() const override { return format_; }

    void read_row(ByteSpan row) override
    {
        if (next_row_ == band_top_ + band_rows_)
            paint_band();
        const std::size_t words = band_.size() / band_rows_;
        unpremultiply(&band_[(next_row_++ - band_top_) * words], format_.columns, row);
    }

private:
    void paint_band()
    {
        if (band_.empty()) {
            band_rows_ = std::clamp(kBandBytes / (4 * format_.columns), 1, std::min(kTileSide, format_.rows));
            band_.resize(static_cast<std::size_t>(band_rows_) * format_.columns);
        }
        band_top_ = next_row_;
        std::fill(band_.begin(), band_.end(), 0);
        const int stride = 4 * format_.columns;
        // The drawing fills the picture; its own view box and aspect ratio place it there.
        const RsvgRectangle whole{0, 0, static_cast<double>(format_.columns), static_cast<double>(format_.rows)};
        for (int left = 0; left < format_.columns; left += kTileSide) {
            auto* pixels = reinterpret_cast<unsigned char*>(&band_[left]);
            const std::unique_ptr<cairo_surface_t, CairoRelease> tile(cairo_image_surface_create_for_data(
                pixels, CAIRO_FORMAT_ARGB32, std::min(kTileSide, format_.columns - left), band_rows_, stride));
            const std::unique_ptr<cairo_t, CairoRelease> cairo(cairo_create(tile.get()));
            cairo_translate(cairo.get(), -left, -band_top_);
            GError* error = nullptr;
            if (!rsvg_handle_render_document(handle_.get(), cairo.get(), &whole, &error)) {
                const std::string reason = error ? error->message : "the drawing cannot be drawn";
                g_clear_error(&error);
                throw StreamError(reason);
            }
            cairo_surface_flush(tile.get());
        }
    }

    Handle handle_;
    PictureFormat format_;
    std::vector<std::uint32_t> band_;
    int band_rows_ = 0;
    int band_top_ = 0;
    int next_row_ = 0;
};

/// Converters are tried on every file, so only a file whose root element is an SVG one is taken.
bool looks_like_svg(const std::filesystem::path& path)
{
    constexpr std::size_t kHeadBytes = 4096;
    const Fd file = open_file(path);
    std::string head(kHeadBytes, '\0');
    head.resize(read_at(file.get(), 0, writable_bytes_of(head)));
    return head.find("<svg") != std::string::npos;
}

} // namespace

std::unique_ptr<Picture> open_svg(const ConverterOptions& options)
{
    if (!looks_like_svg(options.input))
        throw ForeignFile();
    return std::make_unique<SvgPicture>(options, open_drawing(options.input));
}

} // namespace ov::converters
