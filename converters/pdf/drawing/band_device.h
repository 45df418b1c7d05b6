// The output device that paints a band: Poppler's rasteriser, with our own colours and images, and without the
// steps whose memory grows with the size of the page.
#pragma once

#include "converters/pdf/drawing/source.h"
#include "converters/pdf/images/image_painter.h"

#include <SplashOutputDev.h>
#include <splash/SplashGlyphBitmap.h>

#include <unordered_map>

namespace ov::pdf {

/// What all devices of one rendering share.
struct SharedResources {
    ImageStore images;
    /// Soft masks are not ink, so no profile may touch them. A mask can be drawn in any of the three spaces.
    ColourManager plain_gray{{.components = kGray}};
    ColourManager plain_rgb{{.components = kRgb}};
    ColourManager plain_cmyk{{.components = kCmyk}};
    ColourTarget gray_mask{.manager = &plain_gray};
    ColourTarget rgb_mask{.manager = &plain_rgb};
    ColourTarget cmyk_mask{.manager = &plain_cmyk};
};

struct DeviceSetup {
    SharedResources* shared = nullptr;
    /// kGray, kRgb, kCmyk or kPlateChannels.
    int channels = 0;
    bool smooth = true;
    bool overprint = false;
    /// Start from blank CMYK paper instead of transparency. Poppler overprints translucent ink rightly only then.
    bool opaque_paper = false;
};

class BandDevice : public PlacedDevice<SplashOutputDev> {
public:
    BandDevice(Source& source, const DeviceSetup& setup);

    /// The view's window, with rows that have no padding and colours that are not multiplied by their alpha.
    /// The bitmap is valid until the next call.
    const SplashBitmap& draw(const View& view, const ColourTarget& target);
    /// The most transparency groups that were open at once.
    int deepest_nesting() const { return groups_.deepest(); }

    void startPage(int page, GfxState* state, XRef* xref) override;

    void updateFont(GfxState* state) override;
    void updateFillColorSpace(GfxState*) override {}
    void updateStrokeColorSpace(GfxState*) override {}
    void updateFillColor(GfxState* state) override;
    void updateStrokeColor(GfxState* state) override;

    void stroke(GfxState* state) override;
    void clipToStrokePath(GfxState* state) override;
    void clip(GfxState* state) override;
    void eoClip(GfxState* state) override;
    void drawChar(GfxState* state, double x, double y, double dx, double dy, double origin_x, double origin_y,
                  CharCode code, int code_bytes, const Unicode* text, int text_length) override;

    bool tilingPatternFill(GfxState* state, Gfx* gfx, Catalog* catalog, GfxTilingPattern* pattern, const double* matrix,
                           int x0, int y0, int x1, int y1, double x_step, double y_step) override;
    bool functionShadedFill(GfxState* state, GfxFunctionShading* shading) override;
    bool axialShadedFill(GfxState* state, GfxAxialShading* shading, double t_min, double t_max) override;
    bool radialShadedFill(GfxState* state, GfxRadialShading* shading, double t_min, double t_max) override;
    bool gouraudTriangleShadedFill(GfxState* state, GfxGouraudTriangleShading* shading) override;

    bool beginType3Char(GfxState* state, double x, double y, double dx, double dy, CharCode code, const Unicode* text,
                        int text_length) override;
    void endType3Char(GfxState* state) override;

    void beginTransparencyGroup(GfxState* state, const double* box, GfxColorSpace* blending_space, bool isolated,
                                bool knockout, bool for_soft_mask) override;
    void endTransparencyGroup(GfxState* state) override;

    void setSoftMaskFromImageMask(GfxState* state, Object* ref, Stream* stream, int width, int height, bool invert,
                                  bool is_inline, double* base_matrix) override;
    void unsetSoftMaskFromImageMask(GfxState* state, double* base_matrix) override;
    void drawImageMask(GfxState* state, Object* ref, Stream* stream, int width, int height, bool invert,
                       bool interpolate, bool is_inline) override;
    void drawImage(GfxState* state, Object* ref, Stream* stream, int width, int height, GfxImageColorMap* colours,
                   bool interpolate, const int* colour_key, bool is_inline) override;
    void drawMaskedImage(GfxState* state, Object* ref, Stream* stream, int width, int height, GfxImageColorMap* colours,
                         bool interpolate, Stream* mask, int mask_width, int mask_height, bool mask_invert,
                         bool mask_interpolate) override;
    void drawSoftMaskedImage(GfxState* state, Object* ref, Stream* stream, int width, int height,
                             GfxImageColorMap* colours, bool interpolate, Stream* mask, int mask_width, int mask_height,
                             GfxImageColorMap* mask_levels, bool mask_interpolate) override;

private:
    /// What the channels of the bitmap that is now being painted mean.
    const ColourTarget& target();
    Pixel solid_colour(GfxColorSpace& space, const GfxColor& colour);
    /// For a fill in `space`; `colour` is given when the fill has only one.
    unsigned channels_to_fill(GfxState& state, GfxColorSpace& space, const GfxColor* colour);
    bool hides_stroke(GfxState& state) const;
    /// False when the run has failed, now or before.
    bool check_dashes(GfxState& state);
    bool clip_to_whole_pixels(const GfxState& state);
    /// Fills the glyph at (x, y) as Poppler would, from glyphs that this device keeps; false when Poppler must.
    bool fill_kept_glyph(GfxState& state, double x, double y, CharCode code);
    void load_outline_font(GfxState& state);
    void fill_glyph_outline(GfxState& state, double x, double y, CharCode code);
    /// Lets `prepare` give the painter its layers and paints, unless the image misses the band: then it is false.
    bool paint_image(Splash& splash, GfxState& state, const Object* ref, unsigned channels,
                     const std::function<void(ImagePainter&)>& prepare);

    Source& source_;
    DeviceSetup setup_;
    View view_;
    const ColourTarget* page_target_ = nullptr;
    GroupStack groups_;
    /// Of the stencils that patterns are filling, innermost last: each one's level at every pixel of the bitmap, and
    /// how far its group's bitmap lies from the one below.
    struct Stencil {
        std::unique_ptr<SplashBitmap> levels;
        std::array<double, 2> shift;
    };
    std::vector<Stencil> stencils_;
    /// Of a letter of a font at one size and slant, at a quarter of a pixel. Fonts are known by their object, which is
    /// how Poppler finds their files, and by their matrix, as the bits of its numbers.
    struct GlyphKey {
        int font_number = 0;
        int font_generation = 0;
        std::array<std::uint64_t, 4> matrix{};
        bool smooth = false;
        CharCode code = 0;
        int x_fraction = 0;
        int y_fraction = 0;

        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const noexcept;
    };
    /// A glyph as Poppler makes it, with its pixels.
    struct KeptGlyph {
        SplashGlyphBitmap bitmap{};
        Bytes pixels;
    };
    /// Every band reads the whole page, and Poppler's own store holds a few glyphs of a size: it would make most
    /// letters anew, in every band, if only to find that they fall elsewhere. Empty where Poppler has no glyph for the
    /// code.
    std::unordered_map<GlyphKey, std::optional<KeptGlyph>, GlyphKeyHash> kept_glyphs_;
    std::size_t kept_glyph_bytes_ = 0;
};

} // namespace ov::pdf
