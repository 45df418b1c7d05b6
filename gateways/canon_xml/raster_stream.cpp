#include "gateways/canon_xml/raster_stream.h"

#include "platform/ordered_tasks.h"

#include <algorithm>
#include <cstring>
#include <fmt/core.h>

namespace ov::canon {
namespace {

constexpr char kEsc = '\x1b';
constexpr int kColourMode = 2;
constexpr int kComponents = 3;
constexpr int kCompressionMethod = 4;
constexpr int kMostRowsPerStrip = 32;
/// What the rows read ahead may hold.
constexpr std::size_t kBytesInFlight = 32u << 20;
constexpr std::size_t kLargestWindow = 8;
constexpr std::size_t kSmallestCompressedRow = 32;
/// ESC "*b", ten digits and the letter.
constexpr std::size_t kLongestRowCommand = 14;

std::string esc(std::string_view text)
{
    return std::string(1, kEsc).append(text);
}

bool blank(ByteView planes)
{
    return std::all_of(planes.begin(), planes.end(), [](std::uint8_t b) { return b == 0xFF; });
}

} // namespace

/// A strip of rows on its way: read on the sending thread, converted and compressed on the pool, then sent.
struct RasterStream::StripBuffers {
    int rows = 0;
    std::size_t raster_row_bytes = 0;
    /// The raster row before the first, unconverted, or the planes of the row sent before: a row is compressed
    /// against the one before it unless that was blank.
    enum class Lead { None, Raster, Planes } lead = Lead::None;
    Bytes lead_raster;
    Bytes lead_planes;
    Bytes raster;
    Bytes planes;
    /// The commands and compressed planes of the rows that are not blank, one after the other.
    Bytes commands;
    /// Where each row's commands end; a blank row has none.
    std::vector<std::size_t> ends;
    Bytes compressed;
};

void RowConversion::convert(ByteSpan raster_row, ByteSpan planes) const
{
    const auto samples = static_cast<std::size_t>(columns) * 3;
    if (bytes_per_sample == 2) {
        if (lab)
            lab->convert(std::span(reinterpret_cast<std::uint16_t*>(raster_row.data()), samples));
    } else if (lab) {
        // Gray bytes go through the 16-bit arithmetic and keep its high byte.
        const ByteSpan narrow = raster_row.first(samples);
        std::vector<std::uint16_t> wide(narrow.begin(), narrow.end());
        for (std::uint16_t& sample : wide)
            sample = static_cast<std::uint16_t>(sample * 257);
        lab->convert(std::span(wide));
        for (std::size_t at = 0; at < samples; ++at)
            narrow[at] = static_cast<std::uint8_t>(wide[at] >> 8);
    }
    // The channel tables are applied as the samples are split into planes.
    const auto width = static_cast<std::size_t>(columns);
    const auto mark = static_cast<std::uint16_t>(0xFFFFu << bits);
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const int c = static_cast<int>(channel);
        if (bytes_per_sample == 1) {
            const std::span<const std::uint8_t, 256> table = tables->narrow_table(c);
            const std::uint8_t* in = raster_row.data() + channel;
            if (bits == 8) {
                std::uint8_t* out = planes.data() + channel * width;
                for (std::size_t x = 0; x < width; ++x)
                    out[x] = table[in[3 * x]];
                continue;
            }
            std::uint8_t* high = planes.data() + 2 * channel * width;
            std::uint8_t* low = high + width;
            for (std::size_t x = 0; x < width; ++x) {
                const auto value = static_cast<std::uint16_t>((table[in[3 * x]] << (bits - 8)) | mark);
                high[x] = static_cast<std::uint8_t>(value >> 8);
                low[x] = static_cast<std::uint8_t>(value);
            }
            continue;
        }
        const std::span<const std::uint16_t> table = tables->table(c);
        const std::uint8_t* in = raster_row.data() + 2 * channel;
        if (bits == 8) {
            std::uint8_t* out = planes.data() + channel * width;
            for (std::size_t x = 0; x < width; ++x)
                out[x] = static_cast<std::uint8_t>(table[in[6 * x] | in[6 * x + 1] << 8] >> 8);
            continue;
        }
        std::uint8_t* high = planes.data() + 2 * channel * width;
        std::uint8_t* low = high + width;
        for (std::size_t x = 0; x < width; ++x) {
            const auto value =
                static_cast<std::uint16_t>((table[in[6 * x] | in[6 * x + 1] << 8] >> (16 - bits)) | mark);
            high[x] = static_cast<std::uint8_t>(value >> 8);
            low[x] = static_cast<std::uint8_t>(value);
        }
    }
}

RasterStream::RasterStream(gateway::PrintJob& job, const Documents& documents, const RowCompressor& compressor,
                           const RowConversion& conversion, const Head& head)
    : job_(job), documents_(documents), conversion_(conversion), head_(head),
      compressors_(compressor, std::min<std::size_t>(thread_count(), kLargestWindow)),
      document_room_(documents.send_data(kBlockBytes, false).size())
{
    block_.resize(document_room_ + kBlockBytes);
    const auto width = static_cast<std::size_t>(conversion_.columns);
    previous_.resize(width * static_cast<std::size_t>(conversion_.byte_rows()));
}

void RasterStream::send_bytes(ByteView bytes)
{
    while (!bytes.empty()) {
        const std::size_t taken = std::min(bytes.size(), kBlockBytes - block_bytes_);
        std::memcpy(block_.data() + document_room_ + block_bytes_, bytes.data(), taken);
        block_bytes_ += taken;
        bytes = bytes.subspan(taken);
        if (block_bytes_ == kBlockBytes)
            flush_block(true);
    }
}

void RasterStream::flush_block(bool more)
{
    if (block_bytes_ == 0)
        return;
    // The document goes just before the data, so that both leave in one write without being copied together.
    const std::string document = documents_.send_data(block_bytes_, more);
    std::uint8_t* const first = block_.data() + document_room_ - document.size();
    std::memcpy(first, document.data(), document.size());
    job_.write_port(ByteView(first, document.size() + block_bytes_));
    block_bytes_ = 0;
}

void RasterStream::start()
{
    started_ = true;
    send_text(esc("%-12345X") + esc("%0A") + esc("E"));
    const int bits = conversion_.bits;
    const std::string depths{kEsc,
                             '$',
                             'v',
                             '8',
                             'W',
                             static_cast<char>(kColourMode),
                             static_cast<char>(kComponents),
                             2,
                             static_cast<char>(bits),
                             3,
                             static_cast<char>(bits),
                             4,
                             static_cast<char>(bits)};
    send_text(depths);
    if (head_.x_resolution == head_.y_resolution)
        send_text(esc(fmt::format("*t{}R", head_.x_resolution)));
    else
        send_text(esc(fmt::format("$r{}X", head_.x_resolution)) + esc(fmt::format("$r{}Y", head_.y_resolution)));
    send_text(esc(fmt::format("*p{}X", head_.x_offset)) + esc(fmt::format("*p{}Y", head_.y_offset)));
    send_text(esc("*r1A") + esc(fmt::format("*b{}M", kCompressionMethod)));
}

void RasterStream::make_strip(StripBuffers& strip) const
{
    const std::size_t raster_bytes = strip.raster_row_bytes;
    const std::size_t plane_bytes = previous_.size();
    const auto planes_of = [&](int row) {
        return ByteSpan(strip.planes).subspan(plane_bytes * static_cast<std::size_t>(row), plane_bytes);
    };
    for (int row = 0; row < strip.rows; ++row)
        conversion_.convert(ByteSpan(strip.raster).subspan(raster_bytes * static_cast<std::size_t>(row), raster_bytes),
                            planes_of(row));
    const std::uint8_t* seed = nullptr;
    if (strip.lead == StripBuffers::Lead::Raster) {
        conversion_.convert(strip.lead_raster, strip.lead_planes);
        seed = blank(strip.lead_planes) ? nullptr : strip.lead_planes.data();
    } else if (strip.lead == StripBuffers::Lead::Planes) {
        seed = strip.lead_planes.data();
    }

    const RowCompressors::Lease compressor = compressors_.take();
    const auto width = static_cast<std::size_t>(conversion_.columns);
    const int count = conversion_.byte_rows();
    strip.commands.clear();
    strip.ends.clear();
    for (int row = 0; row < strip.rows; ++row) {
        const ByteView planes = planes_of(row);
        if (blank(planes)) {
            // The row after a skip is compressed on its own.
            strip.ends.push_back(strip.commands.size());
            seed = nullptr;
            continue;
        }
        for (int plane = 0; plane < count; ++plane) {
            const std::size_t at = static_cast<std::size_t>(plane) * width;
            const std::size_t size =
                compressor->compress(strip.compressed, seed ? seed + at : nullptr, planes.subspan(at, width));
            char command[kLongestRowCommand + 1];
            const auto written =
                fmt::format_to_n(command, sizeof command, "\x1b*b{}{}", size, plane + 1 == count ? 'W' : 'V');
            strip.commands.insert(strip.commands.end(), command, written.out);
            strip.commands.insert(strip.commands.end(), strip.compressed.begin(),
                                  strip.compressed.begin() + static_cast<std::ptrdiff_t>(size));
        }
        strip.ends.push_back(strip.commands.size());
        seed = planes.data();
    }
}

void RasterStream::send_strip(const StripBuffers& strip)
{
    std::size_t begin = 0;
    for (const std::size_t end : strip.ends) {
        job_.cancel().check();
        if (end == begin) {
            ++skipped_rows_;
            seed_valid_ = false;
            continue;
        }
        if (skipped_rows_ > 0) {
            send_text(esc(fmt::format("*b{}Y", skipped_rows_)));
            skipped_rows_ = 0;
        }
        send_bytes(ByteView(strip.commands).subspan(begin, end - begin));
        begin = end;
        seed_valid_ = true;
    }
    if (seed_valid_ && strip.rows > 0)
        std::copy_n(strip.planes.begin() + static_cast<std::ptrdiff_t>(previous_.size()) * (strip.rows - 1),
                    previous_.size(), previous_.begin());
}

void RasterStream::send_rows(gateway::RasterInput& input, int rows)
{
    if (!started_)
        start();
    const std::size_t raster_bytes = input.header().row_bytes();
    const std::size_t plane_bytes = previous_.size();
    const std::size_t compressed_bytes =
        std::max(2 * static_cast<std::size_t>(conversion_.columns), kSmallestCompressedRow);
    const std::size_t command_bytes =
        static_cast<std::size_t>(conversion_.byte_rows()) * (kLongestRowCommand + compressed_bytes);
    bool ended_early = false;
    int next_row = 0;
    // Enough strips to keep the pool busy, but no more than the budget holds, however many processors there are.
    // Compressing a strip takes longer than sending it, so the pool needs a strip ahead for each of its threads; more
    // would only be memory touched for the first time. A row holds its raster, its planes and about as many bytes of
    // commands; wide rows go in shorter strips, so that as many strips fit.
    const std::size_t row_held = std::max<std::size_t>(raster_bytes + 2 * plane_bytes, 1);
    const int rows_per_strip =
        static_cast<int>(std::clamp<std::size_t>(kBytesInFlight / (kLargestWindow * row_held), 1, kMostRowsPerStrip));
    const auto strip_rows = static_cast<std::size_t>(rows_per_strip);
    const std::size_t window = std::clamp<std::size_t>(kBytesInFlight / (row_held * strip_rows), 2,
                                                       std::min<std::size_t>(thread_count() + 2, kLargestWindow));
    // A strip's buffers are taken again once the strip has been sent: while strip n is read, at most `window` later
    // ones wait, so strip n - window - 1 is gone. They outlive the tasks, which the window's end waits for.
    std::vector<StripBuffers> ring(window + 1);
    std::size_t strips_read = 0;
    OrderedTasks<const StripBuffers*> strips(window);
    const auto read_strip = [&] {
        const int wanted = std::min(rows_per_strip, rows - next_row);
        StripBuffers& strip = ring[strips_read % ring.size()];
        StripBuffers& after = ring[(strips_read + 1) % ring.size()];
        if (strips_read++ == 0) {
            strip.lead = seed_valid_ ? StripBuffers::Lead::Planes : StripBuffers::Lead::None;
            strip.lead_planes = previous_;
        }
        strip.raster_row_bytes = raster_bytes;
        strip.raster.resize(raster_bytes * strip_rows);
        strip.planes.resize(plane_bytes * strip_rows);
        strip.compressed.resize(compressed_bytes);
        strip.commands.reserve(command_bytes * strip_rows);
        const std::uint64_t first = input.rows_read();
        try {
            input.get_scanlines(wanted, ByteSpan(strip.raster).first(raster_bytes * static_cast<std::size_t>(wanted)));
        } catch (const gateway::ShortRaster&) {
            ended_early = true;
        }
        strip.rows = static_cast<int>(input.rows_read() - first);
        next_row += wanted;
        // The next strip compresses its first row against this one's last, which the conversion may change in
        // place, so the raster row goes along as it came.
        if (strip.rows > 0) {
            const auto last = strip.raster.begin() + static_cast<std::ptrdiff_t>(raster_bytes) * (strip.rows - 1);
            after.lead = StripBuffers::Lead::Raster;
            after.lead_raster.assign(last, last + static_cast<std::ptrdiff_t>(raster_bytes));
            after.lead_planes.resize(plane_bytes);
        }
        strips.push([this, &strip] {
            make_strip(strip);
            return &strip;
        });
    };
    while (true) {
        while (!strips.full() && next_row < rows && !ended_early)
            read_strip();
        if (strips.empty())
            break;
        send_strip(*strips.pop());
    }
    if (ended_early)
        throw gateway::ShortRaster();
}

void RasterStream::finish()
{
    if (!started_)
        start();
    finished_ = true;
    // Blank rows at the end need no announcement: the page ends there.
    send_text(esc("*rC") + esc("$E"));
    flush_block(true);
    send_text(esc("%-12345X"));
    flush_block(false);
}

} // namespace ov::canon
