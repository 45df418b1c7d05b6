/*
 * Gives layers the rows that converters deliver. The constructor counts the layers that share a
 * decoding and encloses their crops in one area. open counts down again, and either streams from
 * the converter or stores that area once in a work picture for all who still wait. Each layer may
 * therefore be opened just once.
 */
#include "ovbatch/engine/render/sources.h"

#include "ovbatch/engine/render/work_picture.h"

#include <deque>

namespace ov::engine {
namespace {

using SharedBytes = std::shared_ptr<std::uint8_t[]>;

SharedBytes allocate(std::size_t size)
{
    // The bytes start out unset, as a converter or a work picture fills them.
    return std::make_unique_for_overwrite<std::uint8_t[]>(size);
}

int pixel_bytes(const Decoding& decoding)
{
    return decoding.format().channels * decoding.format().bytes_per_sample;
}

/// Keeps the rows that the next band may share with the last.
class StreamedSource : public Source {
public:
    StreamedSource(const Decoding& decoding, Wait wait)
        : run_(decoding.call, wait), row_bytes_(decoding.format().row_bytes()), pixel_bytes_(pixel_bytes(decoding))
    {
        run_.begin_rows(decoding);
    }

    std::function<SourceRows()> reserve(Area area) override
    {
        // Areas must come with first rows that don't go back, as dropped rows can't be read again.
        // Afterwards kept_[0] is the area's first row.
        advance_to(area.rows);
        SourceRows rows;
        for (int row = 0; row < area.rows.size(); ++row)
            rows.emplace_back(kept_[row], &kept_[row][area.columns.begin * pixel_bytes_]);
        // Each entry shares ownership of its whole row but points at the first column asked for. A
        // row dropped from kept_ thus lives until the last job lets go of it.
        return [rows = std::move(rows)] { return rows; };
    }

private:
    void advance_to(Range rows)
    {
        // With rows 10 to 19 kept, a request for 15 to 24 drops five, skips none and reads five. A
        // request from row 30 empties the queue at 20 and skips ten.
        for (; first_kept_ < rows.begin && !kept_.empty(); ++first_kept_)
            kept_.pop_front();
        run_.skip_rows(rows.begin - first_kept_);
        first_kept_ = rows.begin;
        while (std::ssize(kept_) < rows.size())
            run_.read_row({kept_.emplace_back(allocate(row_bytes_)).get(), row_bytes_});
    }

    ConverterRun run_;
    std::size_t row_bytes_;
    std::size_t pixel_bytes_;
    std::deque<SharedBytes> kept_;
    // The row at the front of kept_, or the next one the converter will give when kept_ is empty.
    int first_kept_ = 0;
};

class StoredSource : public Source {
public:
    StoredSource(std::shared_ptr<const WorkPicture> picture, int pixel_bytes)
        : picture_(std::move(picture)), pixel_bytes_(pixel_bytes)
    {
    }

    std::function<SourceRows()> reserve(Area area) override
    {
        // Nothing is read until the returned function runs, so the file access falls to the
        // rendering thread. The captured share keeps the work picture alive without this source.
        return [area, picture = picture_, pixel_bytes = pixel_bytes_] {
            const SharedBytes memory = allocate(pixel_count(area) * pixel_bytes);
            const auto window = Window<std::uint8_t>::packed(memory.get(), area, pixel_bytes);
            picture->read(window);
            SourceRows rows;
            for (int row = area.rows.begin; row < area.rows.end; ++row)
                rows.emplace_back(memory, window.row(row).data());
            return rows;
        };
    }

private:
    std::shared_ptr<const WorkPicture> picture_;
    int pixel_bytes_;
};

} // namespace

Sources::Sources(const Page& page, const JobControl& control, Progress& progress)
    : control_(control), progress_(progress)
{
    for (const Layer& layer : page.layers) {
        if (!layer.picture)
            continue;
        Demand& demand = demands_[layer.picture->decoding];
        ++demand.waiting;
        // Crops of rows 0 to 100 and 50 to 300 make one area from 0 to 300, so one stored picture
        // serves both layers.
        demand.area = enclosing(demand.area, layer.picture->crop);
    }
}

std::shared_ptr<Source> Sources::open(const Layer& layer, bool in_order)
{
    const Picture& picture = *layer.picture;
    Demand& demand = demands_.at(picture.decoding);
    const bool is_last = --demand.waiting == 0;
    if (!demand.stored) {
        // Streaming needs a sole remaining user who reads downwards. A transposed or vertically
        // mirrored picture needs its first page rows from elsewhere in the stream.
        if (is_last && in_order && !picture.orientation.transposed && !picture.orientation.mirror_y)
            return std::make_shared<StreamedSource>(picture.decoding, control_.wait());
        demand.stored = store(layer, demand.area);
    }
    // The last user takes the share away, so the stored picture goes when that user is done, not
    // when the page ends.
    return is_last ? std::move(demand.stored) : demand.stored;
}

std::shared_ptr<Source> Sources::store(const Layer& layer, Area area)
{
    const Decoding& decoding = layer.picture->decoding;
    const std::size_t pixel = pixel_bytes(decoding);
    ConverterRun run(decoding.call, control_.wait());
    run.begin_rows(decoding);
    run.skip_rows(area.rows.begin);

    auto picture = std::make_shared<WorkPicture>(area, pixel);
    Bytes row(decoding.format().row_bytes());
    for (int done = 1; done <= area.rows.size(); ++done) {
        run.read_row(row);
        // Rows arrive whole and are cut to the area: at 3 bytes a pixel, columns 100 to 300 are
        // the 600 bytes from byte 300.
        picture->append(ByteView(row).subspan(area.columns.begin * pixel, area.columns.size() * pixel));
        progress_.processing(static_cast<double>(done) / area.rows.size(), *layer.block + 1);
    }
    return std::make_shared<StoredSource>(std::move(picture), pixel);
}

} // namespace ov::engine
