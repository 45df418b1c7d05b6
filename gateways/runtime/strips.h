// A page's dot rows in strips: the raster is read in order, screened on all processors, and handed on in order.
#pragma once

#include "gateways/ink/options.h"
#include "gateways/ink/pipeline.h"
#include "gateways/runtime/page.h"
#include "gateways/runtime/raster_input.h"
#include "platform/ordered_tasks.h"

namespace ov::gateway {

ink::InkOptions ink_options_of(const JobOptions& options);

/// The raster without what lies too far out to be printed, so that no header can claim memory beyond a page's worth.
ink::RasterFormat visible_raster(const GatewayRasterHeader& header, Inches printable);

/// Room for bytes that, unlike a vector's, is not cleared before it is filled.
class RowBuffer {
public:
    RowBuffer(int rows, std::size_t row_bytes)
        : size_(static_cast<std::size_t>(rows) * row_bytes),
          bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size_))
    {
    }

    ByteSpan bytes() const { return {bytes_.get(), size_}; }

private:
    std::size_t size_;
    std::unique_ptr<std::uint8_t[]> bytes_;
};

/// Screened rows, each as the pipeline lays it out. The pipeline must outlive the strip.
class DotStrip {
public:
    DotStrip(const ink::InkPipeline& pipeline, ink::RowRange rows, ByteView raster);

    ink::RowRange rows() const { return rows_; }
    ByteView dots() const { return dots_.bytes(); }
    /// `y` counts from the top of the image.
    ByteView row(int y) const
    {
        return dots().subspan(static_cast<std::size_t>(y - rows_.first) * row_bytes_, row_bytes_);
    }
    /// Copies one plane in one phase of a row.
    void get_dots(int y, int plane, int phase, ByteSpan out) const;

private:
    const ink::InkPipeline& pipeline_;
    ink::RowRange rows_;
    std::size_t row_bytes_;
    RowBuffer dots_;
};

/// Cuts the first `dot_rows` rows of a picture into strips, and reads the raster rows of each.
class StripReader {
public:
    struct Source {
        ink::RowRange rows;
        RowBuffer raster;
    };

    StripReader(RasterInput& input, const ink::RasterFormat& format, const ink::InkPipeline& pipeline, int dot_rows);

    const ink::InkPipeline& pipeline() const { return pipeline_; }
    /// How many strips may be under way at once.
    std::size_t window() const;
    bool at_end() const { return next_row_ >= dot_rows_; }
    Source read();

private:
    RasterInput& input_;
    std::size_t raster_row_bytes_;
    ink::InkPipeline pipeline_;
    int dot_rows_;
    int strip_rows_;
    int next_row_ = 0;
};

/// Screens ahead of its caller. `finish` runs on the pool too, and turns a strip into what the caller needs of it.
/// `Strip` is DotStrip or ink::InkStrip.
template <class Result, class Strip = DotStrip>
class ScreenedStrips {
public:
    ScreenedStrips(StripReader& reader, std::function<Result(Strip)> finish)
        : reader_(reader), finish_(std::move(finish)), tasks_(reader.window())
    {
    }

    /// Nothing after the last strip.
    std::optional<Result> next()
    {
        while (!tasks_.full() && !reader_.at_end())
            tasks_.push([this, source = reader_.read()] {
                return finish_(Strip(reader_.pipeline(), source.rows, source.raster.bytes()));
            });
        return tasks_.empty() ? std::nullopt : std::optional(tasks_.pop());
    }

private:
    StripReader& reader_;
    std::function<Result(Strip)> finish_;
    OrderedTasks<Result> tasks_;
};

} // namespace ov::gateway
