/*
 * Sends the raster to a CUPS queue as a PDF page, and works out the attributes, title, paper and
 * geometry that go with it. `print_on_queue` reads the rows in strips, hands each strip to a task
 * that corrects and packs it, and writes the results to the page in the order in which they were
 * read. The page passes its bytes straight on to the open job. The number of strips in flight is
 * bounded, so memory does not grow with the length of the print.
 */
#include "gateways/kit_osdriver/osdriver/system_page.h"

#include "formats/packbits.h"
#include "gateways/kit_osdriver/osdriver/canon_settings.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/page.h"
#include "gateways/runtime/termination.h"
#include "platform/ordered_tasks.h"
#include "platform/program.h"

#include <fmt/core.h>

#include <algorithm>

namespace ov::osdriver {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr int kStripRows = 64;
/// What the strips in flight may hold, raw and packed: a wide roll has strips of several megabytes.
constexpr std::size_t kStripBudget = 32 << 20;
/// IPP's print-quality values.
enum Quality { kDraft = 3, kNormal = 4, kHigh = 5 };
/// What the printer takes from the job's title.
constexpr std::string_view kJobTitle = "Orvalestra gateway";
// gateway.cpp has a constant of the same name and number; the two should change together.
constexpr int kPrinterFailure = 15;

// The six Epson qualities are three and the same three again with HS, so the remainder finds the
// class: index 4, "1440 dpi HS", gives 1 and thus normal. A negative index other than a multiple
// of three leaves a negative remainder and ends as draft.
int quality_of(int index)
{
    switch (index % 3) {
    case 0:
        return kHigh;
    case 1:
        return kNormal;
    default:
        return kDraft;
    }
}

struct PackedStrip {
    Bytes bytes;
};

/// Rows of 8-bit RGB, packed each on its own.
PackedStrip pack_strip(const GatewayRasterHeader& header, ByteView raster, int rows, const ink::ChannelTables* tables)
{
    const std::size_t columns = static_cast<std::size_t>(header.columns);
    const std::size_t samples = columns * 3;
    Bytes row(samples);
    // Stays empty for 8-bit rasters, which are corrected in `row` itself.
    std::vector<std::uint16_t> wide(header.bytes_per_sample == 2 ? samples : 0);
    PackedStrip strip;
    // Room for the worst case, since packing can make a row longer than it was. The unused rest is
    // cut off at the end.
    strip.bytes.resize(static_cast<std::size_t>(rows) * packed_size_limit(samples));
    std::size_t used = 0;
    for (int y = 0; y < rows; ++y) {
        const ByteView in = raster.subspan(static_cast<std::size_t>(y) * header.row_bytes(), header.row_bytes());
        if (header.bytes_per_sample == 2) {
            // The raster is a plain byte buffer, so the samples are copied out rather than read in
            // place as 16-bit numbers.
            std::memcpy(wide.data(), in.data(), samples * 2);
            if (tables)
                tables->apply(std::span(wide));
            // The curves have already worked on all 16 bits; only now is the high byte taken,
            // without rounding: 0x80FF becomes 0x80.
            for (std::size_t i = 0; i < samples; ++i)
                row[i] = static_cast<std::uint8_t>(wide[i] >> 8);
        } else {
            // Copies the whole input row, so for 8-bit samples `row_bytes()` must equal columns
            // times three, the size of `row`.
            std::ranges::copy(in, row.begin());
            if (tables)
                tables->apply(std::span(row));
        }
        used += pack_row(ByteSpan(strip.bytes).subspan(used), row);
    }
    strip.bytes.resize(used);
    // Finished strips may wait for their turn, so the spare room is given back first.
    strip.bytes.shrink_to_fit();
    return strip;
}

} // namespace

std::vector<JobAttribute> job_attributes(const JobSettings& settings, PaperInEffect paper,
                                         const std::optional<std::string>& media_type)
{
    std::vector<JobAttribute> media{
        JobAttribute::collection("media-size", {JobAttribute::integer("x-dimension", paper.width_hmm),
                                                JobAttribute::integer("y-dimension", paper.length_hmm)})};
    // Without `-b` no margins are sent, and the choice stays with the queue.
    if (settings.borderless)
        for (const char* edge : {"media-bottom-margin", "media-left-margin", "media-right-margin", "media-top-margin"})
            media.push_back(JobAttribute::integer(edge, 0));
    // The Canon's keyword comes from its own media number; the others use what was found on the
    // queue, or send no media type.
    if (settings.is_canon())
        media.push_back(
            JobAttribute::keyword("media-type", std::string(canon_media_keyword(canon_media_number(settings)))));
    else if (media_type)
        media.push_back(JobAttribute::keyword("media-type", *media_type));
    const char* source =
        settings.is_canon() ? (settings.manual_feed ? "manual" : "auto") : (settings.sheet ? "auto" : "main-roll");
    media.push_back(JobAttribute::keyword("media-source", source));
    // Scaling is switched off so that the page keeps its measured size; fitted to the printable
    // area, the image would shrink or move.
    std::vector<JobAttribute> attributes{
        JobAttribute::collection("media-col", std::move(media)),
        JobAttribute::resolution("printer-resolution", settings.resolution, settings.resolution),
        JobAttribute::enumeration("print-quality", quality_of(settings.quality)),
        JobAttribute::keyword("print-scaling", "none"),
    };
    if (settings.monochrome)
        attributes.push_back(JobAttribute::keyword("print-color-mode", "monochrome"));
    return attributes;
}

PaperPage file_paper(const JobSettings& settings, const GatewayRasterHeader& header)
{
    const int r = settings.resolution;
    float width_in = 0, length_in = 0;
    // Both sizes must exceed one inch to count here. Next comes the paper of `-s`; with neither,
    // both sizes stay 0.
    if (settings.requested_width_in > 1 && settings.requested_length_in > 1) {
        width_in = settings.requested_width_in;
        length_in = settings.requested_length_in;
    } else if (settings.page_size >= 0) {
        // A list from the printer context takes precedence, and then its first paper counts
        // whatever the index is.
        const PageSize& page = settings.page_sizes.empty()
                                   ? settings.tables().page_sizes[static_cast<std::size_t>(settings.page_size)]
                                   : settings.page_sizes.front();
        width_in = page.width_in;
        length_in = page.length_in;
    }
    // The raster's right edge in dots: an offset of 100 and 5000 columns need 5100. A negative
    // offset counts as 0, so the paper is never narrower than the raster.
    const std::int64_t raster_width = std::max<std::int64_t>(0, header.x_offset) + header.columns;
    return {.width = width_in > 0 ? gateway::nearest_dots(width_in, r) : raster_width,
            .length = gateway::nearest_dots(length_in, r)};
}

PdfImageGeometry page_geometry(const JobSettings& settings, const GatewayRasterHeader& header, PaperInEffect paper)
{
    constexpr double kHundredthsPerInch = 2540.0;
    // Taken from the raster's own resolution and not from the job's, so the image keeps its size
    // whatever the printer prints at: 7200 columns at 360 dpi are 1440 points, or 20 inches.
    const double across = kPointsPerInch / header.x_resolution;
    const double down = kPointsPerInch / header.y_resolution;
    // From hundredths of a millimetre to points: 21000 gives about 595.28.
    return {.paper_width_pt = paper.width_hmm / kHundredthsPerInch * kPointsPerInch,
            .paper_length_pt = paper.length_hmm / kHundredthsPerInch * kPointsPerInch,
            .x_pt = header.x_offset * across + settings.margins.left * kPointsPerInch,
            .y_pt = header.y_offset * down + settings.margins.top * kPointsPerInch,
            .width_pt = header.columns * across,
            .length_pt = header.rows * down,
            .columns = header.columns,
            .rows = header.rows};
}

std::string job_title(const JobSettings& settings)
{
    return settings.job_name.empty() ? std::string(kJobTitle) : settings.job_name;
}

void print_on_queue(const QueueJob& queue_job, gateway::RasterInput& input)
{
    const GatewayRasterHeader& header = input.header();
    const std::string& queue = queue_job.queue;
    // Optional so that opening the job has an error message of its own, while the job lives on
    // after that block.
    std::optional<DocumentPrintJob> job;
    try {
        job.emplace(queue, queue_job.title, "application/pdf", queue_job.attributes);
    } catch (const std::system_error& error) {
        throw ProgramError(kPrinterFailure,
                           fmt::format("Error: the printer {} takes no job: {}\n", queue, error.what()));
    }
    // Must come after the job is opened, because it reaches into the optional. Declared later, it
    // is also destroyed before the job.
    const gateway::WithdrawOnTermination guard([&] { job->withdraw(); });
    const auto send = [&](ByteView bytes) { job->write(bytes); };
    const ink::ChannelTables* tables = queue_job.tables;
    try {
        PdfImagePage page(send, queue_job.geometry);
        const std::size_t raw_strip = static_cast<std::size_t>(kStripRows) * header.row_bytes();
        // Counts a strip at its largest, with the raw rows and the packed ones held at the same
        // time.
        const std::size_t strip_cost = raw_strip + kStripRows * packed_size_limit(header.columns * std::size_t{3});
        // At 15840 columns of 8-bit RGB a strip costs about 6.1 million bytes, so the budget
        // allows five. The upper limit is never below 2, as `std::clamp` requires.
        OrderedTasks<PackedStrip> strips(std::clamp<std::size_t>(kStripBudget / strip_cost, 2, thread_count() + 2));
        int next_row = 0;
        const auto take = [&] { page.write_packed_rows(strips.pop().bytes); };
        while (next_row < header.rows) {
            // The last strip may be shorter: 1000 rows make 15 strips of 64 and one of 40.
            const int rows = std::min(kStripRows, header.rows - next_row);
            // Each strip has a buffer of its own, kept alive by its task. A reused one would be
            // overwritten by the next read while the task still packs it.
            auto raster = std::make_shared<Bytes>(static_cast<std::size_t>(rows) * header.row_bytes());
            input.get_scanlines(rows, *raster);
            // Makes room by writing out the oldest strip, which keeps the rows in order from the
            // top.
            if (strips.full())
                take();
            strips.push([&header, raster, rows, tables] { return pack_strip(header, *raster, rows, tables); });
            next_row += rows;
        }
        // The strips still in flight must reach the page before it is closed.
        while (!strips.empty())
            take();
        // The page is closed first, since the end of the PDF still goes through the open job.
        page.finish();
        job->finish();
    } catch (const gateway::ShortRaster&) {
        throw ProgramError(gateway::ExitCode::BadInput, "");
    } catch (const std::system_error& error) {
        throw ProgramError(kPrinterFailure, fmt::format("Error: the printer {} failed: {}\n", queue, error.what()));
    }
}

} // namespace ov::osdriver
