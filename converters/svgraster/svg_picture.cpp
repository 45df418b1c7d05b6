#include "converters/svgraster/svg_picture.h"

#include "platform/fd.h"
#include "platform/files.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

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

/// Memory that a child process fills for its parent.
class SharedWords {
public:
    SharedWords() = default;
    explicit SharedWords(std::size_t count) : count_(count)
    {
        void* memory = ::mmap(nullptr, bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        words_ = static_cast<std::uint32_t*>(memory);
    }
    SharedWords(SharedWords&& other) noexcept
        : words_(std::exchange(other.words_, nullptr)), count_(std::exchange(other.count_, 0))
    {
    }
    SharedWords& operator=(SharedWords&& other) noexcept
    {
        std::swap(words_, other.words_);
        std::swap(count_, other.count_);
        return *this;
    }
    ~SharedWords()
    {
        if (words_)
            ::munmap(words_, bytes());
    }

    std::uint32_t* data() const { return words_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    std::size_t bytes() const { return count_ * sizeof(std::uint32_t); }

    std::uint32_t* words_ = nullptr;
    std::size_t count_ = 0;
};

/// The status of a child, once it has ended.
int wait_for_child(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw_errno("waitpid");
    return status;
}

/// librsvg ends the whole process on some drawings that it cannot measure or draw, such as one with a filter whose
/// region is empty. So it works in child processes, and the converter outlives them and says what became of the
/// drawing.
class Helper {
public:
    /// Runs `work` in a child process. What it returns reaches `result`; what it throws is thrown there again.
    Helper(std::filesystem::path path, const std::function<std::string()>& work) : path_(std::move(path))
    {
        Pipe answer = make_pipe();
        child_ = ::fork();
        if (child_ < 0)
            throw_errno("fork");
        if (child_ == 0) {
            answer.read_end = {};
            int code = 0;
            std::string said;
            try {
                said = kDone + work();
            } catch (const std::exception& error) {
                said = error.what();
                code = 1;
            } catch (...) {
                code = 1;
            }
            try {
                write_all(answer.write_end.get(), std::string_view(said));
            } catch (...) {
                code = 1;
            }
            ::_exit(code);
        }
        answer_ = std::move(answer.read_end);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    ~Helper()
    {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            wait_for_child(child_);
        }
    }

    std::string result()
    {
        std::string said;
        std::array<std::uint8_t, 4096> chunk;
        while (const std::size_t count = read_some(answer_.get(), chunk))
            said += text_of(chunk).substr(0, count);
        const int status = wait_for_child(std::exchange(child_, 0));
        if (WIFSIGNALED(status))
            throw StreamError(fmt::format("couldn't draw {}: the drawing library ended on signal {} ({})",
                                          path_.string(), WTERMSIG(status), ::strsignal(WTERMSIG(status))));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !said.starts_with(kDone))
            throw StreamError(said.empty() ? "the drawing cannot be drawn" : said);
        return said.substr(1);
    }

private:
    static constexpr char kDone = 'o';

    std::filesystem::path path_;
    pid_t child_ = 0;
    Fd answer_;
};

/// The size in inches of a drawing, from the root element's width, height and view box.
class Extent {
public:
    Extent(const std::filesystem::path& path, RsvgHandle* handle)
    {
        gboolean has_width = false, has_height = false, has_view_box = false;
        RsvgLength width{}, height{};
        RsvgRectangle view_box{};
        rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_view_box,
                                             &view_box);
        given_ = {length_in_inches(has_width, width), length_in_inches(has_height, height)};
        // A side of no length, or less, turns the drawing off.
        none_ = (has_width && width.length <= 0) || (has_height && height.length <= 0);
        if (has_view_box) {
            shown_ = {view_box.width, view_box.height};
        } else {
            // Without a view box, what the drawing shows is what it draws, from its origin on. Measuring that runs
            // its filters too.
            if (!(given_[0] > 0 && given_[1] > 0)) {
                const std::string measured =
                    Helper(path, [&] {
                        const RsvgRectangle anywhere{0, 0, 1, 1};
                        RsvgRectangle ink{}, logical{};
                        std::array<double, 2> extent{};
                        if (rsvg_handle_get_geometry_for_layer(handle, nullptr, &anywhere, &ink, &logical, nullptr))
                            extent = {logical.x + logical.width, logical.y + logical.height};
                        return std::string(text_of(bytes_of(extent)));
                    }).result();
                std::memcpy(shown_.data(), measured.data(), std::min(measured.size(), sizeof(shown_)));
            }
            if (given_[0] > 0)
                shown_[0] = given_[0] * kUnitsPerInch;
            if (given_[1] > 0)
                shown_[1] = given_[1] * kUnitsPerInch;
        }
    }

    bool empty() const { return none_ || !(shown_[0] > 0 && shown_[1] > 0); }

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
    bool none_ = false;
};

/// Undoes the %XX escapes of a reference.
std::string unescaped(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::sscanf(std::string(text.substr(i + 1, 2)).c_str(), "%2x", &value) == 1) {
            result += static_cast<char>(value);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

/// Whether librsvg takes what `reference` names: data within the drawing, or a file in its folder or below it.
bool drawn_from(std::string_view reference, const std::filesystem::path& folder)
{
    const std::size_t start = reference.find_first_not_of(" \t\r\n");
    reference.remove_prefix(std::min(start, reference.size()));
    if (reference.empty() || reference.starts_with('#'))
        return true;
    std::string location(reference.substr(0, reference.find_first_of("#?")));
    const std::size_t colon = location.find(':');
    const bool has_scheme = colon != std::string::npos && colon > 0 && location.find_first_of("/") > colon &&
                            std::all_of(location.begin(), location.begin() + colon, [](unsigned char c) {
                                return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                            });
    if (has_scheme) {
        std::string scheme = location.substr(0, colon);
        std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
        if (scheme == "data")
            return true;
        if (scheme != "file")
            return false;
        location.erase(0, colon + 1);
        if (location.starts_with("//")) {
            const std::size_t path_start = location.find('/', 2);
            const std::string host = location.substr(2, path_start - 2);
            if (!host.empty() && host != "localhost")
                return false;
            location.erase(0, path_start == std::string::npos ? location.size() : path_start);
        }
    }
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(folder / unescaped(location), error);
    const auto [inside, _] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    return error || inside == folder.end();
}

/// The references of a style text: each `url(...)`, and each `@import` of a quoted name, which librsvg follows as it
/// follows an `href`.
std::vector<std::string> style_references(std::string_view text)
{
    std::vector<std::string> references;
    const auto quoted = [&](std::size_t& at) {
        const char quote = text[at];
        const std::size_t end = text.find(quote, at + 1);
        std::string value(text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
        at = end == std::string_view::npos ? text.size() : end + 1;
        return value;
    };
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t url = text.find("url(", at);
        const std::size_t import = text.find("@import", at);
        if (url == std::string_view::npos && import == std::string_view::npos)
            break;
        if (url < import) {
            at = url + 4;
            while (at < text.size() && blank(text[at]))
                ++at;
            if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
                references.push_back(quoted(at));
            } else {
                const std::size_t end = std::min(text.find(')', at), text.size());
                std::string_view value = text.substr(at, end - at);
                while (!value.empty() && blank(value.back()))
                    value.remove_suffix(1);
                references.emplace_back(value);
                at = end;
            }
        } else {
            at = import + 7;
            while (at < text.size() && blank(text[at]))
                ++at;
            if (at < text.size() && (text[at] == '"' || text[at] == '\''))
                references.push_back(quoted(at));
        }
    }
    return references;
}

/// librsvg leaves out, without a word, what a drawing links from outside its folder (see `open_drawing`): pictures and
/// drawings by `href`, paints, masks, filters and markers by `url()`, style sheets by `@import` or by the
/// `xml-stylesheet` instruction. A print that lacks any of them must say so.
void note_what_is_left_out(const std::filesystem::path& path)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        return;
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::canonical(std::filesystem::absolute(path), error).parent_path();
    if (error)
        return;
    std::vector<std::string> noted;
    const auto note = [&](const std::string& reference) {
        if (drawn_from(reference, folder) || std::find(noted.begin(), noted.end(), reference) != noted.end())
            return;
        noted.push_back(reference);
        std::fputs(fmt::format("svgraster: {}: '{}' lies outside the drawing's folder, and is left out.\n",
                               path.string(), reference)
                       .c_str(),
                   stderr);
    };
    const auto note_style = [&](std::string_view text) {
        for (const std::string& reference : style_references(text))
            note(reference);
    };
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        const tinyxml2::XMLDeclaration* instruction = node->ToDeclaration();
        if (!instruction || !instruction->Value())
            continue;
        const std::string_view text = instruction->Value();
        const std::size_t href = text.find("href");
        const std::size_t quote = text.find_first_of("\"'", href);
        if (text.starts_with("xml-stylesheet") && href != std::string_view::npos && quote != std::string_view::npos) {
            const std::size_t end = text.find(text[quote], quote + 1);
            if (end != std::string_view::npos)
                note(std::string(text.substr(quote + 1, end - quote - 1)));
        }
    }
    // tinyxml2 reads elements no deeper than a few hundred.
    const std::function<void(const tinyxml2::XMLElement&)> look_at = [&](const tinyxml2::XMLElement& element) {
        for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute;
             attribute = attribute->Next()) {
            const std::string_view name = attribute->Name();
            if (name == "href" || name.ends_with(":href"))
                note(attribute->Value());
            else
                note_style(attribute->Value());
        }
        if (const std::string_view element_name = element.Name();
            element_name == "style" || element_name.ends_with(":style"))
            for (const tinyxml2::XMLNode* child = element.FirstChild(); child; child = child->NextSibling())
                if (const tinyxml2::XMLText* text = child->ToText())
                    note_style(text->Value());
        for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement())
            look_at(*child);
    };
    if (const tinyxml2::XMLElement* root = document.RootElement())
        look_at(*root);
}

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
    SvgPicture(const ConverterOptions& options, Handle handle) : path_(options.input), handle_(std::move(handle))
    {
        const Extent extent(path_, handle_.get());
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
        const std::size_t words = bands_[0].size() / band_rows_;
        unpremultiply(bands_[0].data() + (next_row_++ - band_top_) * words, format_.columns, row);
    }

private:
    /// While the rows of one band go out, a child draws the next into the other buffer.
    void paint_band()
    {
        if (bands_[0].empty()) {
            band_rows_ = std::clamp(kBandBytes / (4 * format_.columns), 1, std::min(kTileSide, format_.rows));
            for (SharedWords& band : bands_)
                band = SharedWords(static_cast<std::size_t>(band_rows_) * format_.columns);
        }
        if (!next_band_ || next_top_ != next_row_)
            draw_ahead(next_row_);
        band_top_ = next_row_;
        std::swap(bands_[0], bands_[1]);
        std::exchange(next_band_, nullptr)->result();
        if (band_top_ + band_rows_ < format_.rows)
            draw_ahead(band_top_ + band_rows_);
    }

    /// Starts drawing the band from `top` into the second buffer.
    void draw_ahead(int top)
    {
        next_band_.reset();
        next_top_ = top;
        next_band_ = std::make_unique<Helper>(path_, [this, top] {
            draw_band(bands_[1], top);
            return std::string();
        });
    }

    void draw_band(const SharedWords& band, int top)
    {
        std::fill_n(band.data(), band.size(), 0);
        const int stride = 4 * format_.columns;
        // The drawing fills the picture; its own view box and aspect ratio place it there.
        const RsvgRectangle whole{0, 0, static_cast<double>(format_.columns), static_cast<double>(format_.rows)};
        for (int left = 0; left < format_.columns; left += kTileSide) {
            auto* pixels = reinterpret_cast<unsigned char*>(band.data() + left);
            const std::unique_ptr<cairo_surface_t, CairoRelease> tile(cairo_image_surface_create_for_data(
                pixels, CAIRO_FORMAT_ARGB32, std::min(kTileSide, format_.columns - left), band_rows_, stride));
            const std::unique_ptr<cairo_t, CairoRelease> cairo(cairo_create(tile.get()));
            cairo_translate(cairo.get(), -left, -top);
            GError* error = nullptr;
            if (!rsvg_handle_render_document(handle_.get(), cairo.get(), &whole, &error)) {
                const std::string reason = error ? error->message : "the drawing cannot be drawn";
                g_clear_error(&error);
                throw StreamError(reason);
            }
            cairo_surface_flush(tile.get());
        }
    }

    std::filesystem::path path_;
    Handle handle_;
    PictureFormat format_;
    /// The band whose rows go out, and the one that is drawn ahead.
    std::array<SharedWords, 2> bands_;
    std::unique_ptr<Helper> next_band_;
    int next_top_ = 0;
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
    Handle handle = open_drawing(options.input);
    note_what_is_left_out(options.input);
    return std::make_unique<SvgPicture>(options, std::move(handle));
}

} // namespace ov::converters
