/*
 * Runs a page through Poppler with a device that paints nothing, and collects the spot colours and
 * cutter lines that it meets. Poppler's callbacks pass colour spaces to note_spots, while stroke
 * turns paths in a cutting colour into cut paths by way of cut_subpath. Both add to one survey,
 * which is moved out once the page has been drawn. What belongs to a soft mask is left out, since
 * it shapes opacity and is not seen as ink.
 */
#include "converters/pdf/survey.h"

#include "converters/pdf/colour/colour_map.h"
#include "converters/pdf/drawing/source.h"

#include <OutputDev.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace ov::pdf {
namespace {

/// The side of the square that the page is mapped to. Poppler takes much smaller transforms for singular.
constexpr int kSurveySide = 1 << 14;

// Writes the subpath as cubic curves only: a start point, then three points for each segment.
// Straight lines therefore need two control points of their own. Values alternate x and y.
CutSubpath cut_subpath(const GfxSubpath& subpath, const GfxState& state)
{
    CutSubpath cut{.closed = subpath.isClosed()};
    const auto append = [&](double x, double y) {
        // The path is in user space; the state's matrix takes it to the survey square. There 8192
        // of 16384 becomes 0.5.
        state.transform(x, y, &x, &y);
        cut.values.push_back(static_cast<float>(x / kSurveySide));
        cut.values.push_back(static_cast<float>(y / kSurveySide));
    };
    for (int i = 0; i < subpath.getNumPoints(); ++i) {
        // Poppler flags the control points of a curve, not its end points. Two unflagged
        // neighbours are thus the ends of a straight line, whereas the end of a curve follows a
        // flagged point.
        const bool ends_line = i > 0 && !subpath.getCurve(i) && !subpath.getCurve(i - 1);
        if (ends_line) {
            // A line from 0 to 9 gets control points at 3 and 6, which as a cubic is the same line
            // at even speed.
            for (const double share : {1 / 3.0, 2 / 3.0})
                append(std::lerp(subpath.getX(i - 1), subpath.getX(i), share),
                       std::lerp(subpath.getY(i - 1), subpath.getY(i), share));
        }
        append(subpath.getX(i), subpath.getY(i));
    }
    return cut;
}

/// Follows the page's drawing without painting anything.
class SurveyDevice : public PlacedDevice<OutputDev> {
public:
    SurveyDevice(const Document& document, const ColourSettings& colours)
        : manager_(colours, [&document](ObjectId object) { return document.stream(object.number, object.generation); })
    {
    }

    // Leaves the survey moved from, so it is to be called once, after the drawing.
    PageSurvey take() { return std::move(survey_); }

    // Puts the origin at the top left, which is why cut paths count from the top edge.
    bool upsideDown() override { return true; }
    bool useDrawChar() override { return true; }
    // Has the glyph procedures of Type 3 fonts run, so that colours set inside them are seen too.
    bool interpretType3Chars() override { return true; }
    bool useTilingPatternFill() override { return true; }
    bool useShadedFills(int) override { return true; }

    // Poppler announces the colour space of a shading or an uncoloured pattern here too.
    void updateFillColorSpace(GfxState* state) override { note_spots(*state->getFillColorSpace()); }
    void updateStrokeColorSpace(GfxState* state) override { note_spots(*state->getStrokeColorSpace()); }

    // The shading callbacks return true to tell Poppler that the fill is done; otherwise it would
    // go on to break the shading into many small fills.
    bool functionShadedFill(GfxState*, GfxFunctionShading* shading) override { return note_shading(*shading); }
    bool axialShadedFill(GfxState*, GfxAxialShading* shading, double, double) override
    {
        return note_shading(*shading);
    }
    bool radialShadedFill(GfxState*, GfxRadialShading* shading, double, double) override
    {
        return note_shading(*shading);
    }
    bool gouraudTriangleShadedFill(GfxState*, GfxGouraudTriangleShading* shading) override
    {
        return note_shading(*shading);
    }
    bool patchMeshShadedFill(GfxState*, GfxPatchMeshShading* shading) override { return note_shading(*shading); }

    /// Images with masks arrive here as well.
    void drawImage(GfxState*, Object*, Stream* stream, int width, int height, GfxImageColorMap* colours, bool,
                   const int*, bool is_inline) override
    {
        note_spots(*colours->getColorSpace());
        skip_image(*stream, is_inline, width, height, colours->getNumPixelComps() * colours->getBits());
    }
    void drawImageMask(GfxState*, Object*, Stream* stream, int width, int height, bool, bool, bool is_inline) override
    {
        skip_image(*stream, is_inline, width, height, 1);
    }

    /// One cell shows all the colours of a pattern.
    bool tilingPatternFill(GfxState*, Gfx* gfx, Catalog*, GfxTilingPattern* pattern, const double* matrix, int, int,
                           int, int, double, double) override
    {
        // A counter rather than a flag, because a cell may itself be filled with a pattern. While
        // it is above zero, strokes are not taken for cutter lines, but spot colours are still
        // noted.
        ++pattern_depth_;
        gfx->drawForm(pattern->getContentStream(), pattern->getResDict(), matrix, pattern->getBBox());
        --pattern_depth_;
        return true;
    }

    void beginTransparencyGroup(GfxState*, const double*, GfxColorSpace*, bool, bool, bool for_soft_mask) override
    {
        groups_.begin(for_soft_mask);
    }
    void endTransparencyGroup(GfxState*) override { groups_.end(); }

    void stroke(GfxState* state) override
    {
        const std::optional<std::string> name = cut_colour_name(*state->getStrokeColorSpace());
        if (!name || pattern_depth_ > 0 || groups_.in_soft_mask())
            return;
        CutPath cut{.name = *name};
        const GfxPath& path = *state->getPath();
        // A subpath of a single point has no length to cut and is dropped.
        for (int i = 0; i < path.getNumSubpaths(); ++i)
            if (path.getSubpath(i)->getNumPoints() > 1)
                cut.subpaths.push_back(cut_subpath(*path.getSubpath(i), *state));
        survey_.cut_paths.push_back(std::move(cut));
    }

private:
    bool note_shading(GfxShading& shading)
    {
        note_spots(*shading.getColorSpace());
        return true;
    }

    void note_spots(GfxColorSpace& space)
    {
        if (groups_.in_soft_mask())
            return;
        GfxColorSpace& base = base_space(space);
        const std::vector<std::string> names = colorant_names(base);
        // The set is asked only about spot names, and its insertion succeeds once for each name.
        // That keeps the list free of duplicates and in order of first use. The index `i` selects
        // the colorant within its space.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (is_spot_name(names[i]) && known_.insert(names[i]).second)
                survey_.spots.push_back({names[i], colorant_lab(base, i, manager_)});
    }

    ColourManager manager_;
    PageSurvey survey_;
    std::set<std::string> known_;
    GroupStack groups_;
    int pattern_depth_ = 0;
};

} // namespace

PageSurvey survey_page(const Document& document, int page, int quarter_turns, const ColourSettings& colours)
{
    SurveyDevice device(document, colours);
    // Width and height are equal whatever the page's shape, so both axes are stretched separately.
    // Dividing by the side then gives fractions of the turned page.
    document.source().draw(device, {.page = page,
                                    .quarter_turns = quarter_turns,
                                    .width = kSurveySide,
                                    .height = kSurveySide,
                                    .window = {0, 0, kSurveySide, kSurveySide}});
    return device.take();
}

} // namespace ov::pdf
