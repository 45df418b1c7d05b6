#include "gateways/legacy/designjet/page.h"

#include "formats/packbits.h"
#include "gateways/legacy/designjet/colour.h"
#include "gateways/legacy/designjet/halftone.h"
#include "gateways/runtime/exit_code.h"
#include "platform/ordered_tasks.h"
#include "platform/program.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ov::designjet {
namespace {

constexpr int kCursorStep = 32;
constexpr gateway::WriteFailure kPlaneFailure{gateway::ExitCode::PortFailure, "Error: couldn't send black plane.\n"};
/// The order in which a row's planes go out: black, cyan, magenta, yellow, light cyan, light magenta.
constexpr int kSentInks[] = {ink::Black, ink::Cyan, ink::Magenta, ink::Yellow, ink::LightCyan, ink::LightMagenta};

int scaled(int value, int to, int from)
{
    return static_cast<int>(static_cast<std::int64_t>(value) * to / from);
}

/// A row's twelve transfers, compressed, as one piece.
class RowEncoder {
public:
    explicit RowEncoder(std::size_t plane_bytes) : packed_(packed_size_limit(plane_bytes)) {}

    ByteView encode(const RowPlanes& planes)
    {
        out_.clear();
        for (const int ink : kSentInks)
            for (int bit = 0; bit < 2; ++bit) {
                const ByteView plane = planes.plane(ink, bit);
                const std::size_t count = pack_row(packed_, plane);
                const bool last = ink == kSentInks[kInks - 1] && bit == 1;
                const std::string command = fmt::format("\x1b*b{}{}", count, last ? 'W' : 'V');
                out_.insert(out_.end(), command.begin(), command.end());
                out_.insert(out_.end(), packed_.begin(), packed_.begin() + static_cast<std::ptrdiff_t>(count));
            }
        return out_;
    }

private:
    Bytes packed_;
    Bytes out_;
};

/// Printed rows that are halftoned together, with their inks.
struct RowBatch {
    int first = 0;
    std::vector<ink::PlanarRow> inks;
    Bytes planes;
};

/// Some megabytes of inks in each batch, and no more than a few dozen in flight.
constexpr std::size_t kBatchBytes = 1 << 20;
constexpr std::size_t kBytesInFlight = 48 << 20;

/// Each value is repeated as often as its pixel covers dots.
void repeat_across(std::span<const std::uint16_t> in, int from, int to, std::span<std::uint16_t> out)
{
    std::size_t column = 0;
    int accumulator = 0;
    for (std::size_t x = 0; x < out.size() && column < in.size(); ++x) {
        out[x] = in[column];
        accumulator += from;
        if (accumulator >= to) {
            accumulator -= to;
            ++column;
        }
    }
}

} // namespace

/// From the coarsest that the query reply offers to the finest that the printer prints. A raster beyond them would
/// print at a size that nobody asked for: one of 1 pixel an inch, 100 inches long.
constexpr int kCoarsestRaster = 150;
constexpr int kFinestRaster = 1200;

ImagePlacement place_image(const JobSettings& settings, const GatewayRasterHeader& header)
{
    if (header.x_resolution < kCoarsestRaster || header.x_resolution > kFinestRaster)
        throw ProgramError(
            gateway::ExitCode::Unsupported,
            fmt::format("Error: the printer does not print a raster of {} pixels an inch.\n", header.x_resolution));
    const int resolution = settings.quality.resolution;
    ImagePlacement image{.x = std::max(header.x_offset, 0),
                         .columns = header.columns,
                         .rows = header.rows,
                         .x_resolution = header.x_resolution,
                         // The raster's resolution across is its resolution down as well.
                         .y_resolution = header.x_resolution};
    const int max_columns = scaled(settings.max_dots_across(), image.x_resolution, resolution);
    // A page narrower than its margins, such as the sheet models' first size, has room for no column at all.
    if (max_columns < 1)
        throw ProgramError(gateway::ExitCode::Unsupported, "Error: the page leaves no printable width.\n");
    if (image.x + image.columns > max_columns)
        image.x = max_columns - image.columns;
    if (image.x < 0) {
        image.x = 0;
        image.columns = max_columns;
    }

    image.y = header.y_offset;
    if (settings.options.centre_margins)
        image.y +=
            static_cast<int>(std::floor((settings.margins.bottom - settings.margins.top) * image.y_resolution + 0.5));
    image.y = std::max(image.y, 0);
    const int max_rows = scaled(settings.max_dots_down(), image.y_resolution, resolution);
    if (image.y + image.rows > max_rows)
        image.y = std::max(max_rows - image.rows, 0);
    // What does not fit on the page is left out; the input is read to its end all the same.
    image.rows = std::clamp(max_rows - image.y, 0, image.rows);
    return image;
}

void scale_row(ByteView raw, int samples, int bytes_per_sample, int from, int to, std::span<std::uint16_t> out)
{
    const std::size_t columns = raw.size() / static_cast<std::size_t>(samples * bytes_per_sample);
    const auto sample = [&](std::size_t column, int s) -> std::uint32_t {
        const std::size_t at = (column * samples + s) * bytes_per_sample;
        return bytes_per_sample == 1 ? raw[at] : static_cast<std::uint32_t>(raw[at] | raw[at + 1] << 8);
    };
    const std::size_t pixels = out.size() / samples;
    if (from <= to) {
        // Each pixel is repeated as often as it covers dots.
        std::size_t column = 0;
        int accumulator = 0;
        for (std::size_t x = 0; x < pixels && column < columns; ++x) {
            for (int s = 0; s < samples; ++s)
                out[x * samples + s] = static_cast<std::uint16_t>(sample(column, s));
            accumulator += from;
            if (accumulator >= to) {
                accumulator -= to;
                ++column;
            }
        }
        return;
    }
    // Each dot is the mean of the pixels that it covers.
    for (std::size_t x = 0; x < pixels; ++x) {
        const std::size_t first = x * from / to;
        const std::size_t end = std::min(std::max((x + 1) * from / to, first + 1), columns);
        for (int s = 0; s < samples; ++s) {
            std::uint32_t sum = 0;
            for (std::size_t column = first; column < end; ++column)
                sum += sample(column, s);
            out[x * samples + s] = static_cast<std::uint16_t>((sum + (end - first) / 2) / (end - first));
        }
    }
}

void screen_page(const JobSettings& settings, gateway::RasterInput& input,
                 const std::function<void(const PagePlacement&)>& start,
                 const std::function<void(const RowPlanes&)>& on_row)
{
    const GatewayRasterHeader& header = input.header();
    const PixelLayout layout{header.samples_per_pixel, header.bytes_per_sample};
    check_layout(settings, layout);
    const ImagePlacement image = place_image(settings, header);
    const int resolution = settings.quality.resolution;

    const int x_dots = scaled(image.x, resolution, image.x_resolution);
    const int y_dots = scaled(image.y, resolution, image.y_resolution);
    const int lead = x_dots % kCursorStep;
    const int image_dots = scaled(image.columns, resolution, image.x_resolution);
    const int printed_rows = scaled(image.rows, resolution, image.y_resolution);
    const int width = lead + image_dots;

    const float length_in = settings.options.trim_to_image ? static_cast<float>(y_dots) / resolution +
                                                                 static_cast<float>(image.rows) / image.y_resolution
                                                           : settings.paper.length;
    const ink::Separation separation = make_separation(settings, layout);
    start({.x_dots = x_dots, .y_dots = y_dots, .length_in = length_in});

    const Halftone halftone(width, halftone_levels(settings), resolution);
    const std::size_t ink_row_bytes = kInks * sizeof(std::uint16_t) * static_cast<std::size_t>(width) + 1;
    const int batch_rows = static_cast<int>(std::max<std::size_t>(1, kBatchBytes / ink_row_bytes));
    const std::size_t window =
        std::clamp<std::size_t>(kBytesInFlight / (ink_row_bytes * batch_rows), 1, thread_count() + 2);
    OrderedTasks<std::shared_ptr<RowBatch>> tasks(window);
    const auto hand_on = [&](const RowBatch& batch) {
        for (std::size_t row = 0; row < batch.inks.size(); ++row)
            on_row(RowPlanes(ByteView(batch.planes).subspan(row * halftone.row_bytes(), halftone.row_bytes()),
                             halftone.plane_bytes()));
    };
    auto batch = std::make_shared<RowBatch>();
    const auto send_batch = [&] {
        if (batch->inks.empty())
            return;
        if (tasks.full())
            hand_on(*tasks.pop());
        tasks.push([&halftone, batch] {
            batch->planes.resize(batch->inks.size() * halftone.row_bytes());
            for (std::size_t row = 0; row < batch->inks.size(); ++row)
                halftone.dither_row(batch->inks[row], batch->first + static_cast<int>(row),
                                    ByteSpan(batch->planes).subspan(row * halftone.row_bytes(), halftone.row_bytes()));
            return batch;
        });
        batch = std::make_shared<RowBatch>();
        // Rows go out as soon as they are ready, so that the printer can start.
        while (tasks.ready())
            hand_on(*tasks.pop());
    };
    int rows_printed = 0;

    Bytes raw(static_cast<std::size_t>(image.columns) * header.pixel_bytes());
    // Colours that depend on the pixel alone are converted before they are repeated across, which is the same and
    // takes less work.
    const bool convert_first = layout.samples != 7 && image.x_resolution < resolution;
    const int converted = convert_first ? image.columns : image_dots;
    std::vector<std::uint16_t> scaled_row(static_cast<std::size_t>(converted) * layout.samples);
    ink::Separation::Row converter(separation, static_cast<std::size_t>(converted));
    ink::PlanarRow ink_row(kInks, static_cast<std::size_t>(width));
    const auto read_row = [&](int number) {
        input.get_scanline(raw);
        scale_row(raw, layout.samples, layout.bytes_per_sample, image.x_resolution,
                  convert_first ? image.x_resolution : resolution, scaled_row);
        const ink::PlanarRow& inks = converter.convert(scaled_row, number);
        for (int k = 0; k < kInks; ++k) {
            const std::span<std::uint16_t> out = ink_row[k].subspan(static_cast<std::size_t>(lead));
            if (convert_first)
                repeat_across(inks[k], image.x_resolution, resolution, out);
            else
                std::copy(inks[k].begin(), inks[k].end(), out.begin());
        }
    };

    // Rows are repeated or dropped as the two resolutions down demand, by an accumulator of their difference.
    const int in = image.y_resolution;
    const int out = resolution;
    const int larger = std::max(in, out);
    const int smaller = std::min(in, out);
    const int passes = std::max(image.rows, printed_rows);
    int accumulator = larger - smaller;
    int rows_read = 0;
    for (int pass = 0; pass < passes; ++pass) {
        accumulator += smaller;
        const bool overflow = accumulator >= larger;
        if (overflow)
            accumulator -= larger;
        const bool read = in < out ? overflow : true;
        const bool print = in < out ? true : overflow;
        if (read && rows_read < image.rows) {
            try {
                read_row(rows_read++);
            } catch (const gateway::ShortRaster&) {
                // The rows before the one that ended early are printed before the page is broken off.
                send_batch();
                while (!tasks.empty())
                    hand_on(*tasks.pop());
                throw;
            }
        }
        if (print) {
            if (batch->inks.empty())
                batch->first = rows_printed;
            batch->inks.push_back(ink_row);
            ++rows_printed;
            if (std::ssize(batch->inks) == batch_rows)
                send_batch();
        }
    }
    send_batch();
    while (!tasks.empty())
        hand_on(*tasks.pop());
    input.drain();
}

void send_page(gateway::PrintJob& job, const JobSettings& settings, gateway::RasterInput& input)
{
    std::optional<RowEncoder> encoder;
    screen_page(
        settings, input, [&](const PagePlacement& placement) { start_graphics(job, settings, placement); },
        [&](const RowPlanes& planes) {
            if (!encoder)
                encoder.emplace(planes.plane_bytes());
            // A cancel waits for the row that is going out.
            job.cancel().check();
            job.write_port(encoder->encode(planes), kPlaneFailure);
        });
    end_job(job, false);
}

} // namespace ov::designjet
