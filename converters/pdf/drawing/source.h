// One opening of a PDF file in Poppler, and the running of a page's description into an output device.
#pragma once

#include "converters/pdf/document.h"
#include "converters/pdf/view.h"

#include <Gfx.h>
#include <GlobalParams.h>
#include <PDFDoc.h>

#include <algorithm>
#include <array>
#include <exception>

namespace ov::pdf {

/// a, b, c, d, e, f of x' = a x + c y + e and y' = b x + d y + f.
using Affine = std::array<double, 6>;

/// Edges often run exactly between two pixels. A nudge of the page's transform in an odd direction decides such ties,
/// the same way in every band. It goes up and left because Poppler samples a gradient at that corner of a pixel.
inline constexpr std::array<double, 2> kPageNudge = {-1e-4, -0.618e-4};

/// What an output device and the source that draws into it tell each other.
struct DrawingRun {
    Affine page_to_window{};
    /// Exceptions must not unwind through Poppler: a device leaves the first one here, which ends the run.
    std::exception_ptr failure;
    /// What Poppler drew otherwise than the page says, such as text in a font that stands in for a missing one.
    std::vector<std::string> notes;

    void report_damage(std::string_view what);
    void report_note(std::string_view what);
};

/// Adds a note to the run that this thread is drawing, if any.
void note_on_this_page(std::string_view what);

/// The data of an inline image lies in the page description, so it must be read even when it is not needed.
void skip_image(Stream& stream, bool is_inline, int columns, int rows, int bits_per_pixel);

/// A Poppler output device whose page transform is ours. Poppler's own, which it derives from a resolution and a
/// box in points, rounds differently from band to band.
template <class Base>
class PlacedDevice : public Base, public DrawingRun {
public:
    using Base::Base;

    void initGfxState(GfxState* state) override
    {
        // The interpreters of pattern cells come here as well, and keep their transform.
        if (std::exchange(placed_, true))
            return;
        const Affine& m = page_to_window;
        state->setCTM(m[0], m[1], m[2], m[3], m[4], m[5]);
    }
    void endPage() override { placed_ = false; }

private:
    bool placed_ = false;
};

/// Follows the nesting of transparency groups, to tell when the drawing makes a mask and not ink.
class GroupStack {
public:
    void begin(bool for_soft_mask)
    {
        in_mask_.push_back(for_soft_mask || in_soft_mask());
        deepest_ = std::max(deepest_, static_cast<int>(in_mask_.size()));
    }
    void end() { in_mask_.pop_back(); }
    bool in_soft_mask() const { return !in_mask_.empty() && in_mask_.back(); }
    int deepest() const { return deepest_; }

private:
    std::vector<bool> in_mask_;
    int deepest_ = 0;
};

class Source {
public:
    explicit Source(const std::filesystem::path& path);

    PDFDoc& document() { return *document_; }
    PageSize page_size(int page);
    Object page_dictionary(int page);

    /// Throws PdfError when part of the page's content is lost.
    template <class Base>
    void draw(PlacedDevice<Base>& device, const View& view)
    {
        draw(device, device, view);
    }

private:
    Page& load_page(int page);
    void draw(OutputDev& device, DrawingRun& run, const View& view);

    GlobalParamsIniter library_;
    std::unique_ptr<PDFDoc> document_;
    bool lacks_end_mark_ = false;
    std::size_t before_header_ = 0;
};

} // namespace ov::pdf
