// Inside the library: one walk of a filter down a range of columns. Areas and row stages are both made of such walks,
// which is why they give the same pixels.
#pragma once

#include "imaging/raster.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace ov::imaging {

class Scaler;
class Sharpener;

/// Gives the needed columns of a source row, until the next call. Rows are asked for top to bottom, none twice.
using RowReader = std::function<std::span<const std::uint16_t>(int y)>;

/// Samples of either size are held in 16 bits here.
class RowPass {
public:
    virtual ~RowPass() = default;
    /// After the first call, `y` is always the next row.
    virtual void render(int y, const RowReader& source, std::span<std::uint16_t> out) = 0;
};

/// The filter must outlive the pass. Results are kept within 0 and `max_sample`.
std::unique_ptr<RowPass> make_pass(const Scaler& scaler, Range columns, int max_sample);
std::unique_ptr<RowPass> make_pass(const Sharpener& sharpener, Range columns, int max_sample);
std::unique_ptr<RowPass> make_copy_pass();

/// Change the size of the samples and keep their values.
void copy_samples(std::span<const std::uint8_t> in, std::span<std::uint16_t> out);
void copy_samples(std::span<const std::uint16_t> in, std::span<std::uint8_t> out);

/// Runs a Scaler or a Sharpener, whose whole output is `format`, over an area.
template <class Filter, class In, class Out>
void render_area(const Filter& filter, const RasterFormat& format, Window<const In> source, Window<Out> output)
{
    if (output.area.empty())
        return;
    if (!format.area().contains(output.area) || output.channels != format.channels)
        throw std::out_of_range("an area to be filled lies outside its picture");
    const Area needed = filter.source_of(output.area);
    if (!source.area.contains(needed) || source.channels != format.channels)
        throw std::out_of_range("a window lacks pixels that a filter needs");

    std::vector<std::uint16_t> in_row(sizeof(In) == 1 ? source.row(needed.rows.begin, needed.columns).size() : 0);
    const RowReader reader = [&](int y) -> std::span<const std::uint16_t> {
        if constexpr (sizeof(In) == 2)
            return source.row(y, needed.columns);
        else if constexpr (sizeof(Out) == 2)
            widen_samples(source.row(y, needed.columns), in_row);
        else
            copy_samples(source.row(y, needed.columns), in_row);
        return in_row;
    };

    const auto pass = make_pass(filter, output.area.columns, std::numeric_limits<Out>::max());
    std::vector<std::uint16_t> out_row(sizeof(Out) == 1 ? output.row(output.area.rows.begin).size() : 0);
    for (int y = output.area.rows.begin; y < output.area.rows.end; ++y) {
        if constexpr (sizeof(Out) == 2) {
            pass->render(y, reader, output.row(y));
        } else {
            pass->render(y, reader, out_row);
            copy_samples(out_row, output.row(y));
        }
    }
}

} // namespace ov::imaging
