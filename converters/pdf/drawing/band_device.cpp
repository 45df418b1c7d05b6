#include "converters/pdf/drawing/band_device.h"

#include "converters/pdf/colour/poppler_colours.h"
#include "converters/pdf/drawing/path_shape.h"

#include <GfxFont.h>
#include <fmt/core.h>
#include <goo/gmem.h>
#include <splash/Splash.h>
#include <splash/SplashBitmap.h>
#include <splash/SplashClip.h>
#include <splash/SplashFont.h>
#include <splash/SplashGlyphBitmap.h>
#include <splash/SplashPath.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace ov::pdf {
namespace {

static_assert(splashMaxColorComps == kPlateChannels);

/// Poppler makes a bitmap of a whole glyph or stencil, even when the band holds a sliver of it. Up to these sizes
/// that is cheap and gives the better picture.
constexpr double kLargestBitmapGlyphPx = 256;
constexpr double kLargestBitmapStencilPixels = 256 * 256;
/// Just within what Poppler loads at the 72 dpi that it is told.
constexpr double kOutlineFontPx = 1400;
/// Patterns are drawn cell by cell, which is exact, unless their cells are both small and too many for the page.
constexpr double kSmallCellPixels = 16 * 16;
constexpr double kMostSmallCellsOnPage = 1 << 19;

// Only a damaged number leads beyond these, and Poppler would work on it for hours.
constexpr double kMostCellsInBand = 1 << 22;
constexpr double kMostDashesInPath = 1 << 20;
constexpr double kMostSamplesInGlyph = 1 << 26;

/// The text rendering modes of PDF are one of these, plus kTextClips.
enum TextPaint { kTextFill, kTextStroke, kTextFillAndStroke, kTextInvisible };
constexpr int kTextClips = 4;

SplashColorMode bitmap_mode(int channels)
{
    switch (channels) {
    case kGray:
        return splashModeMono8;
    case kRgb:
        return splashModeRGB8;
    case kCmyk:
        return splashModeCMYK8;
    default:
        return splashModeDeviceN8;
    }
}

double area_scale(const double* matrix)
{
    return std::abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]);
}

/// The mode in which Poppler makes the bitmaps of a new page or group. It lets that follow the bitmap that a group
/// ends into, which inside a Type 3 glyph is the glyph's: without a mend, the rest of the page and the next band would
/// be made in the glyph's mode. The member is not open to devices, and an explicit instantiation may name it.
struct ColourModeOfDevice {
    using Member = SplashColorMode SplashOutputDev::*;
    friend Member member(ColourModeOfDevice);
};

template <class Tag, typename Tag::Member Pointer>
struct MemberOpener {
    friend typename Tag::Member member(Tag) { return Pointer; }
};

template struct MemberOpener<ColourModeOfDevice, &SplashOutputDev::colorMode>;

/// Poppler loads the font for the next glyph when this is set; the font that it holds until then is out of date.
struct FontUpdateOfDevice {
    using Member = bool SplashOutputDev::*;
    friend Member member(FontUpdateOfDevice);
};

template struct MemberOpener<FontUpdateOfDevice, &SplashOutputDev::needFontUpdate>;

/// What Poppler sets before it fills a glyph, and what later glyphs of a Type 3 font are drawn with.
struct OverprintMaskOfDevice {
    using Member = void (SplashOutputDev::*)(GfxColorSpace*, bool, int, const GfxColor*, bool);
    friend Member member(OverprintMaskOfDevice);
};

template struct MemberOpener<OverprintMaskOfDevice, &SplashOutputDev::setOverprintMask>;

/// Whether a font makes smoothed glyphs, which it settles when it is made.
struct SmoothingOfFont {
    using Member = bool SplashFont::*;
    friend Member member(SmoothingOfFont);
};

template struct MemberOpener<SmoothingOfFont, &SplashFont::aa>;

/// Beyond this the glyphs that a device keeps are dropped, to be made again as they come.
constexpr std::size_t kMostKeptGlyphBytes = 8 << 20;
/// Further from the bitmap than any glyph that Poppler would place.
constexpr double kFarPx = 1 << 28;

/// The box of a glyph's outline, a few pixels larger than the glyph, as Poppler takes it before it makes the glyph.
struct OutlineBox {
    /// False when the font has no glyph for the code, and Poppler draws nothing for it wherever it falls.
    bool exists = false;
    /// Around the glyph's origin at the left top corner of the pixel (0, 0).
    Window box;
};

/// Empty when Poppler would not tell without drawing the glyph.
std::optional<OutlineBox> outline_box(SplashFont& font, CharCode code, SplashClip& clip)
{
    // So far from the bitmap Poppler only takes the box, and finds that it lies outside.
    constexpr int kFar = -static_cast<int>(kFarPx);
    SplashGlyphBitmap glyph{};
    SplashClipResult where = splashClipPartial;
    if (!font.makeGlyph(static_cast<int>(code), 0, 0, &glyph, kFar, kFar, &clip, &where))
        return OutlineBox{};
    if (glyph.freeData)
        gfree(glyph.data);
    if (where != splashClipAllOutside)
        return std::nullopt;
    return OutlineBox{.exists = true, .box = {.left = -glyph.x, .top = -glyph.y, .columns = glyph.w, .rows = glyph.h}};
}

} // namespace

BandDevice::BandDevice(Source& source, const DeviceSetup& setup)
    : PlacedDevice(bitmap_mode(setup.channels), 1, false, nullptr, true, splashThinLineDefault, setup.overprint),
      source_(source), setup_(setup)
{
    setFontAntialias(setup.smooth);
    setVectorAntialias(setup.smooth);
    startDoc(&source.document());
}

const SplashBitmap& BandDevice::draw(const View& view, const ColourTarget& target)
{
    view_ = view;
    page_target_ = &target;
    source_.draw(*this, view);
    const SplashBitmap& bitmap = *getBitmap();
    // Poppler falls back to a bitmap of one pixel when memory runs out.
    if (bitmap.getWidth() == 1 && bitmap.getHeight() == 1 && view.window.columns * view.window.rows > 1)
        throw std::bad_alloc();
    if (bitmap.getWidth() != view.window.columns || bitmap.getHeight() != view.window.rows ||
        bitmap.getMode() != bitmap_mode(setup_.channels) || !bitmap.getAlphaPtr())
        throw PdfError(fmt::format("the band was drawn as {} by {} pixels of mode {}, not {} by {} of mode {}",
                                   bitmap.getWidth(), bitmap.getHeight(), static_cast<int>(bitmap.getMode()),
                                   view.window.columns, view.window.rows,
                                   static_cast<int>(bitmap_mode(setup_.channels))));
    return bitmap;
}

void BandDevice::startPage(int page, GfxState* state, XRef* xref)
{
    this->*member(ColourModeOfDevice{}) = bitmap_mode(setup_.channels);
    SplashOutputDev::startPage(page, state, xref);
    if (setup_.opaque_paper)
        getSplash()->clear(Pixel{}.data(), 255);
    const Window& window = view_.window;
    getSplash()->clipToRect(-window.left, -window.top, view_.width - window.left, view_.height - window.top);
}

const ColourTarget& BandDevice::target()
{
    const SplashColorMode mode = getBitmap()->getMode();
    if (!groups_.in_soft_mask() && mode == bitmap_mode(setup_.channels))
        return *page_target_;
    if (mode == splashModeMono1 || mode == splashModeMono8)
        return setup_.shared->gray_mask;
    return mode == splashModeRGB8 ? setup_.shared->rgb_mask : setup_.shared->cmyk_mask;
}

Pixel BandDevice::solid_colour(GfxColorSpace& space, const GfxColor& colour)
{
    if (space.getMode() == csPattern)
        return {};
    set_overprinted_channels(space, target());
    return map_colour(make_colour_map(space, target()), colour, space.getNComps());
}

void BandDevice::updateFont(GfxState* state)
{
    SplashOutputDev::updateFont(state);
    // A font that the file does not carry is drawn with one that the machine has, which may look quite different;
    // only the fourteen standard fonts have faithful stand-ins by name.
    const GfxFont* font = state->getFont().get();
    Ref embedded;
    if (!font || font->getType() == fontType3 ||
        (font->getEmbeddedFontID(&embedded) && source_.document().getXRef()->fetch(embedded).isStream()))
        return;
    const std::string name = font->getName().value_or("");
    static constexpr std::string_view kStandardFonts[] = {"Courier", "Helvetica", "Times", "Symbol", "ZapfDingbats"};
    const std::string_view family = std::string_view(name).substr(name.find('+') == 6 ? 7 : 0);
    if (std::none_of(std::begin(kStandardFonts), std::end(kStandardFonts),
                     [&](std::string_view standard) { return family.starts_with(standard); }))
        report_note(fmt::format("the font '{}' is not in the file, and a font of this machine stands in for it",
                                name.empty() ? "without a name" : name));
}

void BandDevice::updateFillColor(GfxState* state)
{
    const Pixel pixel = solid_colour(*state->getFillColorSpace(), *state->getFillColor());
    getSplash()->setFillPattern(new SplashSolidColor(pixel.data()));
}

void BandDevice::updateStrokeColor(GfxState* state)
{
    const Pixel pixel = solid_colour(*state->getStrokeColorSpace(), *state->getStrokeColor());
    getSplash()->setStrokePattern(new SplashSolidColor(pixel.data()));
}

unsigned BandDevice::channels_to_fill(GfxState& state, GfxColorSpace& space, const GfxColor* colour)
{
    if (!setup_.overprint || !state.getFillOverprint())
        return kNoOverprint;
    unsigned channels = overprinted_channels(space, target());
    if (colour && state.getOverprintMode() != 0 && space.getMode() == csDeviceCMYK)
        for (int ink = 0; ink < kCmyk; ++ink)
            if (colour->c[ink] == 0)
                channels &= ~(1u << ink);
    return channels;
}

bool BandDevice::hides_stroke(GfxState& state) const
{
    return !view_.paint_cut_lines && cut_colour_name(*state.getStrokeColorSpace());
}

void BandDevice::stroke(GfxState* state)
{
    if (!hides_stroke(*state) && !stroke_misses_rows(*state, getBitmapHeight()) && check_dashes(*state))
        SplashOutputDev::stroke(state);
}

void BandDevice::clipToStrokePath(GfxState* state)
{
    if (check_dashes(*state))
        SplashOutputDev::clipToStrokePath(state);
}

bool BandDevice::check_dashes(GfxState& state)
{
    if (dash_count(state) > kMostDashesInPath)
        report_damage("a line has too many dashes");
    return !failure;
}

// Pattern cells and the strips of a flattened picture abut. Smoothed clip edges would show as a grid between them.
bool BandDevice::clip_to_whole_pixels(const GfxState& state)
{
    constexpr double kSlackPx = 0.01;
    const auto box = upright_rectangle(state);
    if (!box)
        return false;
    const auto [left, top, right, bottom] = *box;
    getSplash()->clipToRect(std::floor(left + kSlackPx), std::floor(top + kSlackPx), std::ceil(right - kSlackPx),
                            std::ceil(bottom - kSlackPx));
    return true;
}

void BandDevice::clip(GfxState* state)
{
    if (!clip_to_whole_pixels(*state))
        SplashOutputDev::clip(state);
}

void BandDevice::eoClip(GfxState* state)
{
    if (!clip_to_whole_pixels(*state))
        SplashOutputDev::eoClip(state);
}

void BandDevice::drawChar(GfxState* state, double x, double y, double dx, double dy, double origin_x, double origin_y,
                          CharCode code, int code_bytes, const Unicode* text, int text_length)
{
    const int mode = state->getRender();
    int paint = mode & ~kTextClips;
    if ((paint == kTextStroke || paint == kTextFillAndStroke) && hides_stroke(*state))
        paint = paint == kTextStroke ? kTextInvisible : kTextFill;
    if (state->getTransformedFontSize() > kLargestBitmapGlyphPx) {
        load_outline_font(*state);
        if (paint == kTextFill) {
            fill_glyph_outline(*state, x - origin_x, y - origin_y, code);
            paint = kTextInvisible;
        }
    }
    if (paint == kTextFill && !(mode & kTextClips) && fill_kept_glyph(*state, x - origin_x, y - origin_y, code))
        return;
    state->setRender(paint | (mode & kTextClips));
    SplashOutputDev::drawChar(state, x, y, dx, dy, origin_x, origin_y, code, code_bytes, text, text_length);
    state->setRender(mode);
}

std::size_t BandDevice::GlyphKeyHash::operator()(const GlyphKey& key) const noexcept
{
    // The fractions and the smoothing take the low bits that a code leaves free.
    std::uint64_t hash = (static_cast<std::uint64_t>(key.code) << 5) ^ (key.x_fraction << 3) ^ (key.y_fraction << 1) ^
                         static_cast<std::uint64_t>(key.smooth);
    for (const std::uint64_t word :
         {static_cast<std::uint64_t>(key.font_number), static_cast<std::uint64_t>(key.font_generation), key.matrix[0],
          key.matrix[1], key.matrix[2], key.matrix[3]})
        hash = (hash ^ word) * 0x9e3779b97f4a7c15;
    return hash ^ (hash >> 29);
}

// The same steps as Poppler's own for a filled glyph, to the same bits: the glyph that it would make for the quarter of
// a pixel where the origin falls, from the same font, filled at the same pixel.
bool BandDevice::fill_kept_glyph(GfxState& state, double x, double y, CharCode code)
{
    const GfxFont* page_font = state.getFont().get();
    if (!page_font || page_font->getType() == fontType3 || state.getFillColorSpace()->isNonMarking())
        return false;
    if (this->*member(FontUpdateOfDevice{}))
        doUpdateFont(&state);
    SplashFont* font = getCurrentFont();
    Splash& splash = *getSplash();
    SplashClip& clip = *splash.getClip();
    const SplashCoord* m = splash.getMatrix();
    const SplashCoord origin_x = x * m[0] + y * m[2] + m[4];
    const SplashCoord origin_y = x * m[1] + y * m[3] + m[5];
    if (!font || !(std::abs(origin_x) < kFarPx && std::abs(origin_y) < kFarPx) || clip.getXMinI() > clip.getXMaxI() ||
        clip.getYMinI() > clip.getYMaxI())
        return false;
    const auto fraction = [](SplashCoord at) {
        return static_cast<int>(std::floor((at - std::floor(at)) * splashFontFraction));
    };
    const SplashCoord* size = font->getMatrix();
    const GlyphKey key{.font_number = page_font->getID()->num,
                       .font_generation = page_font->getID()->gen,
                       .matrix = {std::bit_cast<std::uint64_t>(size[0]), std::bit_cast<std::uint64_t>(size[1]),
                                  std::bit_cast<std::uint64_t>(size[2]), std::bit_cast<std::uint64_t>(size[3])},
                       .smooth = font->*member(SmoothingOfFont{}),
                       .code = code,
                       .x_fraction = fraction(origin_x),
                       .y_fraction = fraction(origin_y)};

    auto kept = kept_glyphs_.find(key);
    if (kept == kept_glyphs_.end()) {
        // Poppler makes a glyph only where some of it may show, so it is made in the middle of the clip.
        const std::optional<OutlineBox> outline = outline_box(*font, code, clip);
        if (!outline)
            return false;
        const Window& box = outline->box;
        SplashGlyphBitmap glyph{};
        SplashClipResult where = splashClipAllOutside;
        const bool made = outline->exists &&
                          font->getGlyph(static_cast<int>(code), key.x_fraction, key.y_fraction, &glyph,
                                         (clip.getXMinI() + clip.getXMaxI() - box.columns) / 2 - box.left,
                                         (clip.getYMinI() + clip.getYMaxI() - box.rows) / 2 - box.top, &clip, &where);
        if (made && where == splashClipAllOutside)
            return false;
        if (kept_glyph_bytes_ > kMostKeptGlyphBytes) {
            kept_glyphs_.clear();
            kept_glyph_bytes_ = 0;
        }
        std::optional<KeptGlyph> entry;
        if (made) {
            const std::size_t row_bytes = glyph.aa ? glyph.w : (glyph.w + 7) / 8;
            entry.emplace(KeptGlyph{glyph, Bytes(glyph.data, glyph.data + row_bytes * glyph.h)});
            if (glyph.freeData)
                gfree(glyph.data);
            entry->bitmap.data = entry->pixels.data();
            entry->bitmap.freeData = false;
            kept_glyph_bytes_ += entry->pixels.size();
        }
        kept = kept_glyphs_.emplace(key, std::move(entry)).first;
    }

    (this->*member(OverprintMaskOfDevice{}))(state.getFillColorSpace(), state.getFillOverprint(),
                                             state.getOverprintMode(), state.getFillColor(), false);
    if (kept->second)
        splash.fillGlyph(x, y, &kept->second->bitmap);
    return true;
}

// Poppler silently leaves out the letters of a banner as too large. Outlines come in the page's own coordinates,
// so the font can be loaded as if the page were smaller.
void BandDevice::load_outline_font(GfxState& state)
{
    const auto set_transform = [&](Affine m) {
        state.setCTM(m[0], m[1], m[2], m[3], m[4], m[5]);
        getSplash()->setMatrix(m.data());
    };
    Affine actual;
    std::copy_n(state.getCTM(), actual.size(), actual.begin());
    Affine scaled = actual;
    for (double& value : scaled)
        value *= kOutlineFontPx / state.getTransformedFontSize();
    set_transform(scaled);
    doUpdateFont(&state);
    set_transform(actual);
}

void BandDevice::fill_glyph_outline(GfxState& state, double x, double y, CharCode code)
{
    if (!getCurrentFont() || state.getFillColorSpace()->isNonMarking())
        return;
    const std::unique_ptr<SplashPath> outline(getCurrentFont()->getGlyphPath(static_cast<int>(code)));
    if (!outline)
        return;
    outline->offset(x, y);
    getSplash()->setOverprintMask(channels_to_fill(state, *state.getFillColorSpace(), state.getFillColor()), false);
    getSplash()->fill(outline.get(), false);
}

// Poppler's short cut paints one cell and stretches copies of it over the band, a little differently in each band.
bool BandDevice::tilingPatternFill(GfxState* state, Gfx* gfx, Catalog* catalog, GfxTilingPattern* pattern,
                                   const double* matrix, int x0, int y0, int x1, int y1, double x_step, double y_step)
{
    const double cell_pixels = std::abs(x_step * y_step) * area_scale(matrix) * area_scale(state->getCTM());
    if (cell_pixels < std::min(kSmallCellPixels, 1.0 * view_.width * view_.height / kMostSmallCellsOnPage) &&
        SplashOutputDev::tilingPatternFill(state, gfx, catalog, pattern, matrix, x0, y0, x1, y1, x_step, y_step))
        return true;
    if ((1.0 * x1 - x0) * (1.0 * y1 - y0) > kMostCellsInBand)
        report_damage("a pattern has too many cells");
    return failure != nullptr;
}

bool BandDevice::functionShadedFill(GfxState* state, GfxFunctionShading* shading)
{
    const ShadingColours colours(*shading, target());
    return SplashOutputDev::functionShadedFill(state, shading);
}

bool BandDevice::axialShadedFill(GfxState* state, GfxAxialShading* shading, double t_min, double t_max)
{
    const ShadingColours colours(*shading, target());
    return SplashOutputDev::axialShadedFill(state, shading, t_min, t_max);
}

bool BandDevice::radialShadedFill(GfxState* state, GfxRadialShading* shading, double t_min, double t_max)
{
    const ShadingColours colours(*shading, target());
    return SplashOutputDev::radialShadedFill(state, shading, t_min, t_max);
}

bool BandDevice::gouraudTriangleShadedFill(GfxState* state, GfxGouraudTriangleShading* shading)
{
    const ShadingColours colours(*shading, target());
    return SplashOutputDev::gouraudTriangleShadedFill(state, shading);
}

// Poppler puts a glyph's bitmap on the whole pixel below its origin, which the nudge of the page's transform moves
// one over wherever the origin lies on a pixel's edge. The glyph goes where the page puts it, and Poppler restores
// the transform after the glyph.
bool BandDevice::beginType3Char(GfxState* state, double x, double y, double dx, double dy, CharCode code,
                                const Unicode* text, int text_length)
{
    const double* m = state->getCTM();
    state->setCTM(m[0], m[1], m[2], m[3], m[4] - kPageNudge[0], m[5] - kPageNudge[1]);
    updateCTM(state, 0, 0, 0, 0, 0, 0);
    return SplashOutputDev::beginType3Char(state, x, y, dx, dy, code, text, text_length);
}

void BandDevice::endType3Char(GfxState* state)
{
    SplashOutputDev::endType3Char(state);
    this->*member(ColourModeOfDevice{}) = getBitmap()->getMode();
}

void BandDevice::beginTransparencyGroup(GfxState* state, const double* box, GfxColorSpace* blending_space,
                                        bool isolated, bool knockout, bool for_soft_mask)
{
    SplashOutputDev::beginTransparencyGroup(state, box, blending_space, isolated, knockout, for_soft_mask);
    groups_.begin(for_soft_mask);
    if (for_soft_mask) {
        updateFillColor(state);
        updateStrokeColor(state);
    }
}

void BandDevice::endTransparencyGroup(GfxState* state)
{
    SplashOutputDev::endTransparencyGroup(state);
    groups_.end();
}

bool BandDevice::paint_image(Splash& splash, GfxState& state, const Object* ref, unsigned channels,
                             const std::function<void(ImagePainter&)>& prepare)
{
    try {
        ImagePainter painter(splash, state, ref, setup_.shared->images, setup_.smooth);
        if (!painter.visible() || failure || splash.getBitmap()->getMode() == splashModeMono1)
            return false;
        prepare(painter);
        painter.paint(channels);
    } catch (...) {
        failure = std::current_exception();
    }
    return true;
}

// For a stencil that is filled with a pattern. The pattern is painted into a group of its own, background and all,
// which goes onto the page through the stencil once: painting each through it would let the background show through
// the stencil's soft edges under the shading.
void BandDevice::setSoftMaskFromImageMask(GfxState* state, Object* ref, Stream* stream, int width, int height,
                                          bool invert, bool is_inline, double* base_matrix)
{
    auto mask = std::make_unique<SplashBitmap>(getBitmapWidth(), getBitmapHeight(), 1, splashModeMono8, false);
    const ByteSpan levels(mask->getDataPtr(), static_cast<std::size_t>(mask->getRowSize()) * mask->getHeight());
    std::fill(levels.begin(), levels.end(), 0);
    Splash on_mask(mask.get(), false);
    const auto prepare = [&](ImagePainter& painter) {
        painter.set_solid_colour({255});
        painter.set_mask({stream, width, height}, stencil_samples(invert));
    };
    if (!paint_image(on_mask, *state, ref, kNoOverprint, prepare))
        skip_image(*stream, is_inline, width, height, 1);

    if (const SplashBitmap* outer = getSplash()->getSoftMask())
        std::transform(levels.begin(), levels.end(), outer->getDataPtr(), levels.begin(),
                       [](int level, int outer_level) { return level * outer_level / 255; });
    // The unit square is where the stencil lies.
    constexpr double kStencilBox[] = {0, 0, 1, 1};
    const double left = state->getCTM()[4], top = state->getCTM()[5];
    beginTransparencyGroup(state, kStencilBox, nullptr, true, false, false);
    // The group's bitmap begins at the stencil, and the page transform moved with it. The pattern goes by the
    // transform that the page began with, which must move too.
    const std::array<double, 2> shift{left - state->getCTM()[4], top - state->getCTM()[5]};
    base_matrix[4] -= shift[0];
    base_matrix[5] -= shift[1];
    stencils_.push_back({std::move(mask), shift});
}

void BandDevice::unsetSoftMaskFromImageMask(GfxState* state, double* base_matrix)
{
    // Poppler leaves the stencil's outline behind, and the next fill would paint it.
    state->clearPath();
    if (stencils_.empty())
        return;
    base_matrix[4] += stencils_.back().shift[0];
    base_matrix[5] += stencils_.back().shift[1];
    endTransparencyGroup(state);
    Splash& page = *getSplash();
    page.saveState();
    page.setSoftMask(stencils_.back().levels.release());
    stencils_.pop_back();
    constexpr double kStencilBox[] = {0, 0, 1, 1};
    paintTransparencyGroup(state, kStencilBox);
    page.restoreState();
}

void BandDevice::drawImageMask(GfxState* state, Object* ref, Stream* stream, int width, int height, bool invert,
                               bool interpolate, bool is_inline)
{
    GfxColorSpace& space = *state->getFillColorSpace();
    const bool small = std::max(area_scale(state->getCTM()), 1.0 * width * height) <= kLargestBitmapStencilPixels;
    // A bitmap without alpha is the cached glyph of a font that is made of stencils.
    const bool in_glyph = !getBitmap()->getAlphaPtr();
    if (in_glyph && 1.0 * width * height > kMostSamplesInGlyph)
        return report_damage("a letter has an impossible size");
    if (small || in_glyph)
        return SplashOutputDev::drawImageMask(state, ref, stream, width, height, invert, interpolate, is_inline);

    const auto prepare = [&](ImagePainter& painter) {
        painter.set_solid_colour(solid_colour(space, *state->getFillColor()));
        painter.set_mask({stream, width, height, interpolate}, stencil_samples(invert));
    };
    if (space.isNonMarking() ||
        !paint_image(*getSplash(), *state, ref, channels_to_fill(*state, space, state->getFillColor()), prepare))
        skip_image(*stream, is_inline, width, height, 1);
}

void BandDevice::drawImage(GfxState* state, Object* ref, Stream* stream, int width, int height,
                           GfxImageColorMap* colours, bool interpolate, const int* colour_key, bool is_inline)
{
    GfxColorSpace& space = *colours->getColorSpace();
    const auto prepare = [&](ImagePainter& painter) {
        const ImageSource source{stream, width, height, interpolate};
        painter.set_colours(source, *colours, target());
        if (colour_key && !is_inline)
            painter.set_mask(source, colour_key_samples(*colours, colour_key));
    };
    if (base_space(space).isNonMarking() ||
        !paint_image(*getSplash(), *state, ref, channels_to_fill(*state, space, nullptr), prepare))
        skip_image(*stream, is_inline, width, height, colours->getNumPixelComps() * colours->getBits());
}

void BandDevice::drawMaskedImage(GfxState* state, Object* ref, Stream* stream, int width, int height,
                                 GfxImageColorMap* colours, bool interpolate, Stream* mask, int mask_width,
                                 int mask_height, bool mask_invert, bool mask_interpolate)
{
    paint_image(*getSplash(), *state, ref, channels_to_fill(*state, *colours->getColorSpace(), nullptr),
                [&](ImagePainter& painter) {
                    painter.set_colours({stream, width, height, interpolate}, *colours, target());
                    painter.set_mask({mask, mask_width, mask_height, mask_interpolate}, stencil_samples(mask_invert));
                });
}

void BandDevice::drawSoftMaskedImage(GfxState* state, Object* ref, Stream* stream, int width, int height,
                                     GfxImageColorMap* colours, bool interpolate, Stream* mask, int mask_width,
                                     int mask_height, GfxImageColorMap* mask_levels, bool mask_interpolate)
{
    GfxColorSpace& space = *colours->getColorSpace();
    // An image's own soft mask takes the place of the one that the graphics state holds.
    Splash& splash = *getSplash();
    splash.saveState();
    splash.setSoftMask(nullptr);
    paint_image(splash, *state, ref, channels_to_fill(*state, space, nullptr), [&](ImagePainter& painter) {
        painter.set_colours({stream, width, height, interpolate}, *colours, target());
        painter.set_mask({mask, mask_width, mask_height, mask_interpolate}, soft_mask_samples(*mask_levels));
        if (const GfxColor* matte = mask_levels->getMatteColor())
            painter.set_matte(solid_colour(space, *matte));
    });
    splash.restoreState();
}

} // namespace ov::pdf
