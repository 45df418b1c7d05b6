#include "gateways/escp/page_encoders.h"

#include "gateways/escp/page_commands.h"

#include <algorithm>

namespace ov::escp {
namespace {

using gateway::DotStrip;
using Strips = std::vector<std::shared_ptr<const DotStrip>>;

/// A pass is quick to encode beside the screening of its rows, and large.
constexpr std::size_t kPassesUnderWay = 4;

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
class StripsUnderHead {
public:
    explicit StripsUnderHead(gateway::StripReader& reader) : source_(reader, [](DotStrip strip) { return strip; }) {}

    const Strips& move_to(int top_row, int bottom_row)
    {
        std::erase_if(strips_, [&](const auto& strip) { return strip->rows().end() <= top_row; });
        while (screened_rows_ <= bottom_row) {
            std::optional<DotStrip> strip = source_.next();
            if (!strip)
                break;
            screened_rows_ = strip->rows().end();
            strips_.push_back(std::make_shared<const DotStrip>(std::move(*strip)));
        }
        return strips_;
    }

private:
    gateway::ScreenedStrips<DotStrip> source_;
    Strips strips_;
    int screened_rows_ = 0;
};

/// Empty for a row that none of the strips has.
ByteView find_row(const Strips& strips, int row)
{
    const auto found = std::partition_point(strips.begin(), strips.end(),
                                            [&](const auto& strip) { return strip->rows().end() <= row; });
    return found == strips.end() || row < (*found)->rows().first ? ByteView() : (*found)->row(row);
}

void gather_plane(ByteSpan band, const Pass& pass, const Strips& strips, const ink::InkPipeline& pipeline, int plane,
                  int stagger)
{
    const std::size_t bytes = pipeline.plane_bytes();
    auto to = band.begin();
    for (const Pass::Nozzle& nozzle : pass.nozzles) {
        const ByteView row = find_row(strips, nozzle.row - stagger);
        const ByteView dots = row.empty() ? row : row.subspan(pipeline.plane_offset(plane, pass.column), bytes);
        if (dots.empty())
            to = std::fill_n(to, bytes, 0);
        else if (nozzle.share.empty())
            to = std::copy(dots.begin(), dots.end(), to);
        else
            to = std::transform(dots.begin(), dots.end(), nozzle.share.begin(), to, std::bit_and<std::uint8_t>());
    }
}

struct EncodedPass {
    int feed = 0;
    Bytes band;
};

EncodedPass encode_pass(const Pass& pass, const Strips& strips, const ink::InkPipeline& pipeline,
                        const BandFormat& format, const Stagger& stagger)
{
    Bytes rows(pass.nozzles.size() * format.row_bytes);
    EncodedPass encoded{pass.feed};
    encoded.band.reserve(rows.size() * static_cast<std::size_t>(format.planes));
    append_band(encoded.band, format, pass.column, [&](int plane) {
        gather_plane(rows, pass, strips, pipeline, plane, stagger[static_cast<std::size_t>(plane)]);
        return ByteView(rows);
    });
    return encoded;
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
                 const PassSource& next_pass, const Stagger& stagger)
{
    const int largest_stagger = *std::max_element(stagger.begin(), stagger.end());
    StripsUnderHead head(strips);
    OrderedTasks<EncodedPass> passes(kPassesUnderWay);
    const auto send_oldest = [&] {
        const EncodedPass encoded = passes.pop();
        set_vertical_position(job, encoded.feed);
        send_band(job, encoded.band);
    };
    while (const auto pass = next_pass()) {
        const int bottom_row = pass->nozzles.empty() ? pass->top_row : pass->nozzles.back().row;
        passes.push(
            [&, pass = *pass, under_head = head.move_to(pass->top_row - largest_stagger, bottom_row)]() mutable {
                // The task outlives its run, and the strips must not.
                return encode_pass(pass, std::exchange(under_head, {}), strips.pipeline(), format, stagger);
            });
        if (passes.full())
            send_oldest();
    }
    while (!passes.empty())
        send_oldest();
}

} // namespace ov::escp
