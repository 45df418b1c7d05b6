#include "gateways/canon_xml/raster_stream.h"

#include "platform/ordered_tasks.h"

#include <algorithm>
#include <fmt/core.h>

namespace ov::canon {
namespace {

constexpr char kEsc = '\x1b';
constexpr int kColourMode = 2;
constexpr int kComponents = 3;
constexpr int kCompressionMethod = 4;
constexpr int kRowsPerStrip = 32;
/// What the rows read ahead may hold.
constexpr std::size_t kBytesInFlight = 32u << 20;
constexpr std::size_t kLargestWindow = 8;
constexpr std::size_t kSmallestCompressedRow = 32;

std::string esc(std::string_view text)
{
    return std::string(1, kEsc).append(text);
}

/// Whole rows of the raster, as planes.
struct Strip {
    int rows = 0;
    const Bytes* planes = nullptr;
};

} // namespace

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
    : job_(job), documents_(documents), compressor_(compressor), conversion_(conversion), head_(head)
{
    block_.reserve(kBlockBytes);
    const auto width = static_cast<std::size_t>(conversion_.columns);
    previous_.resize(width * static_cast<std::size_t>(conversion_.byte_rows()));
    compressed_.resize(std::max(2 * width, kSmallestCompressedRow));
}

void RasterStream::send_bytes(ByteView bytes)
{
    while (!bytes.empty()) {
        const std::size_t taken = std::min(bytes.size(), kBlockBytes - block_.size());
        block_.insert(block_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
        bytes = bytes.subspan(taken);
        if (block_.size() == kBlockBytes)
            flush_block(true);
    }
}

void RasterStream::flush_block(bool more)
{
    if (block_.empty())
        return;
    const std::string document = documents_.send_data(block_.size(), more);
    Bytes whole(document.begin(), document.end());
    whole.insert(whole.end(), block_.begin(), block_.end());
    job_.write_port(whole);
    block_.clear();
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

void RasterStream::send_row(ByteView planes)
{
    if (std::all_of(planes.begin(), planes.end(), [](std::uint8_t b) { return b == 0xFF; })) {
        ++skipped_rows_;
        return;
    }
    if (skipped_rows_ > 0) {
        send_text(esc(fmt::format("*b{}Y", skipped_rows_)));
        skipped_rows_ = 0;
        seed_valid_ = false;
    }
    const auto width = static_cast<std::size_t>(conversion_.columns);
    const int count = conversion_.byte_rows();
    for (int plane = 0; plane < count; ++plane) {
        const ByteView row = planes.subspan(static_cast<std::size_t>(plane) * width, width);
        const std::uint8_t* seed = seed_valid_ ? &previous_[static_cast<std::size_t>(plane) * width] : nullptr;
        const std::size_t size = compressor_.compress(compressed_, seed, row);
        send_text(esc(fmt::format("*b{}{}", size, plane + 1 == count ? 'W' : 'V')));
        send_bytes(ByteView(compressed_).first(size));
    }
    std::copy(planes.begin(), planes.end(), previous_.begin());
    seed_valid_ = true;
}

void RasterStream::send_rows(gateway::RasterInput& input, int rows)
{
    if (!started_)
        start();
    const std::size_t raster_bytes = input.header().row_bytes();
    const std::size_t plane_bytes = previous_.size();
    bool ended_early = false;
    int next_row = 0;
    // Enough strips to keep the pool busy, but no more than the budget holds, however many processors there are.
    // Converting a strip takes less than sending one, so a few strips ahead are enough; more would only be memory
    // touched for the first time.
    const std::size_t strip_bytes = (raster_bytes + plane_bytes) * kRowsPerStrip;
    const std::size_t window = std::clamp<std::size_t>(kBytesInFlight / std::max<std::size_t>(strip_bytes, 1), 2,
                                                       std::min<std::size_t>(thread_count() + 2, kLargestWindow));
    // A strip's buffers are taken again once the strip has been sent: while strip n is read, at most `window` later
    // ones wait, so strip n - window - 1 is gone. They outlive the tasks, which the window's end waits for.
    std::vector<Bytes> raster_ring(window + 1);
    std::vector<Bytes> plane_ring(window + 1);
    std::size_t strips_read = 0;
    OrderedTasks<Strip> strips(window);
    const auto read_strip = [&] {
        const int wanted = std::min(kRowsPerStrip, rows - next_row);
        const std::size_t slot = strips_read++ % raster_ring.size();
        Bytes& raster = raster_ring[slot];
        Bytes& planes = plane_ring[slot];
        raster.resize(raster_bytes * static_cast<std::size_t>(kRowsPerStrip));
        planes.resize(plane_bytes * static_cast<std::size_t>(kRowsPerStrip));
        const std::uint64_t first = input.rows_read();
        try {
            input.get_scanlines(wanted, ByteSpan(raster).first(raster_bytes * static_cast<std::size_t>(wanted)));
        } catch (const gateway::ShortRaster&) {
            ended_early = true;
        }
        const int whole = static_cast<int>(input.rows_read() - first);
        next_row += wanted;
        strips.push([this, &raster, &planes, whole, plane_bytes, raster_bytes] {
            for (int row = 0; row < whole; ++row)
                conversion_.convert(
                    ByteSpan(raster).subspan(raster_bytes * static_cast<std::size_t>(row), raster_bytes),
                    ByteSpan(planes).subspan(plane_bytes * static_cast<std::size_t>(row), plane_bytes));
            return Strip{whole, &planes};
        });
    };
    while (true) {
        while (!strips.full() && next_row < rows && !ended_early)
            read_strip();
        if (strips.empty())
            break;
        const Strip strip = strips.pop();
        for (int row = 0; row < strip.rows; ++row) {
            job_.cancel().check();
            send_row(ByteView(*strip.planes).subspan(plane_bytes * static_cast<std::size_t>(row), plane_bytes));
        }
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
