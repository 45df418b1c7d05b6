/*
 * Builds chains of picture stages that are pulled row by row from the last one. get_scanline()
 * counts and checks the rows, then produce() fills one: a memory source copies it from its pixels,
 * while a filter stage runs a RowPass that fetches the rows it needs from the stage before. Each
 * stage thus moves forward only, and a filter stage owns its source.
 */
#include "imaging/row_stages.h"

#include "imaging/row_pass.h"
#include "platform/stream.h"

#include <cstring>

namespace ov::imaging {

namespace {

/// The part of a stage that knows where it is, and when the picture has ended.
class CountingSource : public RowSource {
public:
    explicit CountingSource(const RasterFormat& format) : format_(format) {}

    const RasterFormat& format() const final { return format_; }

    void get_scanline(ByteSpan row) final
    {
        if (next_row_ >= format_.height)
            throw StreamError("a row beyond the end of the picture was asked for");
        if (row.size() < format_.row_bytes())
            throw std::out_of_range("a row does not fit its buffer");
        produce(next_row_, row.first(format_.row_bytes()));
        // Counted only after produce() returns, so a row that throws doesn't advance the position.
        ++next_row_;
    }

private:
    virtual void produce(int y, ByteSpan row) = 0;

    RasterFormat format_;
    int next_row_ = 0;
};

class MemorySource final : public CountingSource {
public:
    MemorySource(ByteView pixels, const RasterFormat& format, PixelPacking packing)
        : CountingSource(format), pixels_(pixels), packing_(packing)
    {
    }

private:
    static constexpr std::size_t kScreenPixelBytes = 4;
    static constexpr std::size_t kScreenSamples = 3;

    void produce(int y, ByteSpan row) override
    {
        const std::size_t width = format().width;
        // Rows of screen pixels are longer in memory than in the output: a width of 100 takes 400
        // bytes here and gives 300.
        const std::size_t stride = packing_ == PixelPacking::Packed ? row.size() : width * kScreenPixelBytes;
        // A whole stored row must be there, including the unused fourth byte of its last pixel.
        if ((y + 1) * stride > pixels_.size())
            throw StreamError("the picture ends early");
        const std::uint8_t* const stored = pixels_.data() + y * stride;
        if (packing_ == PixelPacking::Packed)
            std::copy_n(stored, row.size(), row.begin());
        else
            for (std::size_t x = 0; x < width; ++x)
                std::copy_n(stored + x * kScreenPixelBytes, kScreenSamples, &row[x * kScreenSamples]);
    }

    ByteView pixels_;
    PixelPacking packing_;
};

// Works in 16-bit rows whatever the sample size. Samples of 8 bits keep their values of 0 to 255
// instead of being widened, and the pass is told the matching maximum.
template <class Filter>
class FilterStage final : public CountingSource {
public:
    FilterStage(std::unique_ptr<RowSource> source, Filter filter, const RasterFormat& format)
        : CountingSource(format), source_(std::move(source)), filter_(std::move(filter)),
          narrow_(format.bytes_per_sample == 1),
          pass_(make_pass(filter_, format.area().columns, narrow_ ? UINT8_MAX : UINT16_MAX)),
          skipped_samples_(static_cast<std::size_t>(filter_.source_of(format.area()).columns.begin) * format.channels),
          in_row_(source_->format().row_samples()), narrow_row_(narrow_ ? in_row_.size() : 0),
          out_row_(format.row_samples())
    {
    }

private:
    void produce(int y, ByteSpan row) override
    {
        pass_->render(y, std::bind_front(&FilterStage::pull, this), out_row_);
        if (narrow_)
            copy_samples(out_row_, row);
        else
            std::memcpy(row.data(), out_row_.data(), row.size());
    }

    // Serves the pass with row `y`. The span points into `in_row_`, so the next call overwrites
    // it.
    std::span<const std::uint16_t> pull(int y)
    {
        // Sources can't skip, so rows that the filter passes over are read and overwritten: with
        // two rows fetched, asking for row 5 reads rows 2 to 5 and keeps the last. An earlier row
        // can't be had again.
        for (; rows_fetched_ <= y; ++rows_fetched_)
            source_->get_scanline(narrow_ ? ByteSpan(narrow_row_) : writable_bytes_of(in_row_));
        if (narrow_)
            copy_samples(narrow_row_, in_row_);
        return std::span(in_row_).subspan(skipped_samples_);
    }

    // The order of these members matters, as each is initialised from those above it: `pass_`
    // needs `narrow_` and works on `filter_` itself, not on the moved-from parameter, and is
    // destroyed before it. The buffers take their sizes from `source_`.
    std::unique_ptr<RowSource> source_;
    Filter filter_;
    bool narrow_;
    std::unique_ptr<RowPass> pass_;
    // The pass expects its first needed column at index 0, while `in_row_` holds the full source
    // row. If the filter starts at column 3 of an RGB picture, 9 samples are left out.
    std::size_t skipped_samples_;
    std::vector<std::uint16_t> in_row_;
    Bytes narrow_row_;
    std::vector<std::uint16_t> out_row_;
    int rows_fetched_ = 0;
};

} // namespace

std::unique_ptr<RowSource> InitRowPassThrough(ByteView pixels, const RasterFormat& format, PixelPacking packing)
{
    // MemorySource writes three bytes for each pixel in this packing, so another format would not
    // match its row size.
    if (packing == PixelPacking::ThreeOfFourBytes && (format.channels != 3 || format.bytes_per_sample != 1))
        throw ImagingError("a screen image has three samples of 8 bits");
    return std::make_unique<MemorySource>(pixels, format, packing);
}

std::unique_ptr<RowSource> make_s2f(std::unique_ptr<RowSource>&& source, ScaleParams params)
{
    const RasterFormat in = source->format();
    if (in.bytes_per_sample != 1 && in.bytes_per_sample != 2)
        throw ImagingError("only samples of 8 and 16 bits can be scaled");
    // The input sizes and the channels always come from the source; what the caller put there is
    // overwritten.
    params.x.input_size = in.width;
    params.y.input_size = in.height;
    params.channels = in.channels;
    Scaler scaler(params);
    const RasterFormat out{params.x.output_size, params.y.output_size, in.channels, in.bytes_per_sample};
    // The source is moved only here, so if an earlier step throws, the caller still has it.
    return std::make_unique<FilterStage<Scaler>>(std::move(source), std::move(scaler), out);
}

std::unique_ptr<RowSource> newhp(std::unique_ptr<RowSource>&& source, float strength, int kernel_size)
{
    const Sharpener sharpener(source->format(), strength, kernel_size);
    // The stage gets its own copy of the sharpener, which its pass can refer to after this local
    // one is gone.
    return std::make_unique<FilterStage<Sharpener>>(std::move(source), sharpener, sharpener.format());
}

} // namespace ov::imaging
