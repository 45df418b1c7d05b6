/*
 * Turns the strips of a page into bands and sends them down the page. send_single_rows encodes
 * each strip by itself. send_passes asks for one pass after another, keeps the strips that the
 * head still covers, and encodes each pass as a task that shares them; passes are sent oldest
 * first, the feed and then the band. Strips are read forwards only, so the passes must move down
 * the page.
 */
#include "gateways/escp/page_encoders.h"

#include "gateways/escp/page_commands.h"
#include "gateways/ink/ink_strip.h"

#include <algorithm>

namespace ov::escp {
namespace {

using gateway::DotStrip;

template <class Strip>
using Strips = std::vector<std::shared_ptr<const Strip>>;

/// Few, because a pass is large.
constexpr std::size_t kPassesUnderWay = 4;
/// Each pass under way keeps the rows of a head's height, so on the widest paper fewer are.
constexpr std::size_t kHeadBytesUnderWay = 16 << 20;

Bytes encode_single_rows(const DotStrip& strip, const ink::InkPipeline& pipeline, const BandFormat& format)
{
    Bytes out;
    out.reserve(strip.dots().size());
    for (int y = strip.rows().first; y < strip.rows().end(); ++y) {
        const ByteView row = strip.row(y);
        append_band(out, format, 0,
                    [&](int plane) { return row.subspan(pipeline.plane_offset(plane), format.row_bytes); });
        append_vertical_move(out, 1);
    }
    return out;
}

/// The strips that lie under the head. A pass that is being encoded shares those that it needs.
template <class Strip>
class StripsUnderHead {
public:
    explicit StripsUnderHead(gateway::StripReader& reader) : source_(reader, [](Strip strip) { return strip; }) {}

    // Drops the strips that end above `top_row`, then reads until `bottom_row` is covered or the
    // reader runs out. With strips of 64 rows, a call for rows 130 to 200 drops those ending at 64
    // and 128 and reads up to row 255. A dropped strip doesn't come back, so no later call may
    // need a row above `top_row`.
    const Strips<Strip>& move_to(int top_row, int bottom_row)
    {
        std::erase_if(strips_, [&](const auto& strip) { return strip->rows().end() <= top_row; });
        while (rows_read_ <= bottom_row) {
            std::optional<Strip> strip = source_.next();
            if (!strip)
                break;
            rows_read_ = strip->rows().end();
            strips_.push_back(std::make_shared<const Strip>(std::move(*strip)));
        }
        return strips_;
    }

private:
    gateway::ScreenedStrips<Strip, Strip> source_;
    Strips<Strip> strips_;
    int rows_read_ = 0;
};

/// Null for a row that none of the strips has.
template <class Strip>
const Strip* find_strip(const Strips<Strip>& strips, int row)
{
    // The strips are in row order, so a binary search finds the first that reaches past the row.
    // An idle nozzle's -1, or a row that the stagger lifts above the image, lies before that strip
    // and gives null.
    const auto found = std::partition_point(strips.begin(), strips.end(),
                                            [&](const auto& strip) { return strip->rows().end() <= row; });
    return found == strips.end() || row < (*found)->rows().first ? nullptr : found->get();
}

// Fills `band` with one plane, `row_bytes` for each nozzle. The buffer still holds the plane
// before, so a row without a strip has to be cleared.
template <class Strip>
void gather_plane(ByteSpan band, std::size_t row_bytes, const Pass& pass, const Strips<Strip>& strips, int plane,
                  int stagger)
{
    for (const Pass::Nozzle& nozzle : pass.nozzles) {
        const ByteSpan dots = band.first(row_bytes);
        band = band.subspan(row_bytes);
        const int row = nozzle.row - stagger;
        if (const Strip* strip = find_strip(strips, row))
            strip->get_dots(row, plane, pass.column, dots);
        else
            std::fill(dots.begin(), dots.end(), 0);
        // A share must be at least `row_bytes` long, since it is read for the whole row.
        if (!nozzle.share.empty())
            std::transform(dots.begin(), dots.end(), nozzle.share.begin(), dots.begin(), std::bit_and<std::uint8_t>());
    }
}

struct EncodedPass {
    int feed = 0;
    Bytes band;
};

template <class Strip>
EncodedPass encode_pass(const Pass& pass, const Strips<Strip>& strips, const BandFormat& format, const Stagger& stagger)
{
    Bytes rows(pass.nozzles.size() * format.row_bytes);
    EncodedPass encoded{pass.feed};
    encoded.band.reserve(rows.size() * static_cast<std::size_t>(format.planes));
    // The planes take turns in one buffer, so a view is good only until the next plane is
    // gathered.
    append_band(encoded.band, format, pass.column, [&](int plane) {
        gather_plane(rows, format.row_bytes, pass, strips, plane, stagger[static_cast<std::size_t>(plane)]);
        return ByteView(rows);
    });
    return encoded;
}

std::size_t passes_under_way(const ink::InkPipeline& pipeline, int nozzles)
{
    // A picture cut to nothing across still has its passes, each of empty rows.
    const std::size_t head_bytes =
        static_cast<std::size_t>(std::max(nozzles, 1)) * std::max<std::size_t>(pipeline.row_bytes(), 1);
    // With 180 nozzles and 40000 bytes a row, a head takes 7.2 million bytes, and 16 MiB has room
    // for two passes. One is allowed however large the head is.
    return nozzles == 0 ? kPassesUnderWay
                        : std::clamp<std::size_t>(kHeadBytesUnderWay / head_bytes, 1, kPassesUnderWay);
}

template <class Strip>
void send_passes_of(gateway::PrintJob& job, gateway::StripReader& strips, const BandFormat& format,
                    const PassSource& next_pass, const Stagger& stagger, int nozzles)
{
    const int largest_stagger = *std::max_element(stagger.begin(), stagger.end());
    StripsUnderHead<Strip> head(strips);
    OrderedTasks<EncodedPass> passes(passes_under_way(strips.pipeline(), nozzles));
    const auto send_oldest = [&] {
        const EncodedPass encoded = passes.pop();
        set_vertical_position(job, encoded.feed);
        send_band(job, encoded.band);
    };
    while (const auto pass = next_pass()) {
        // Rows grow along the head, so the last nozzle that prints has the lowest row. A pass
        // without one reads no further than `top_row`.
        const auto printing = std::find_if(pass->nozzles.rbegin(), pass->nozzles.rend(),
                                           [](const Pass::Nozzle& nozzle) { return nozzle.row != Pass::kIdle; });
        const int bottom_row = printing == pass->nozzles.rend() ? pass->top_row : printing->row;
        // The capture copies the list of shared strips, so a later move_to can drop strips that
        // this pass still uses. The largest stagger is taken off because the plane that has it
        // prints from that many rows higher.
        passes.push(
            [&, pass = *pass, under_head = head.move_to(pass->top_row - largest_stagger, bottom_row)]() mutable {
                // The task outlives its run, and the strips must not.
                return encode_pass(pass, std::exchange(under_head, {}), format, stagger);
            });
        if (passes.full())
            send_oldest();
    }
    // The last passes are still waiting here, and their tasks refer to `format` and `stagger`.
    while (!passes.empty())
        send_oldest();
}

} // namespace

BandFormat band_format_of(const ink::InkPipeline& pipeline, int x_dots)
{
    return {.planes = pipeline.planes(),
            .bits_per_dot = pipeline.bits_per_dot(),
            .row_bytes = pipeline.plane_bytes(),
            .x_dots = x_dots};
}

void send_single_rows(gateway::PrintJob& job, gateway::StripReader& strips, const BandFormat& format)
{
    gateway::ScreenedStrips<Bytes> encoded(
        strips, [&](const DotStrip& strip) { return encode_single_rows(strip, strips.pipeline(), format); });
    while (const auto bands = encoded.next())
        send_band(job, *bands);
}

void send_passes(gateway::PrintJob& job, gateway::StripReader& strips, const BandFormat& format,
                 const PassSource& next_pass, const Stagger& stagger, int nozzles)
{
    if (strips.pipeline().inks_are_smaller_than_dots())
        send_passes_of<ink::InkStrip>(job, strips, format, next_pass, stagger, nozzles);
    else
        send_passes_of<DotStrip>(job, strips, format, next_pass, stagger, nozzles);
}

} // namespace ov::escp
