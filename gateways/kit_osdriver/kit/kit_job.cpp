/*
 * Prints one raster page through the kit. read_kit_raster takes the raster from standard input and
 * checks its sample layout; run_kit_page then turns its rows into four-sample bands and drives a
 * KitSession through InitJob, InitPage, one BandOut per band, TerminatePageEx and DestroyJob. The
 * printer's bytes come back through the spool callback during those calls and go to the job's
 * port. An exception in the callback is kept in the session and raised again once the kit's call
 * has returned.
 */
#include "gateways/kit_osdriver/kit/kit_job.h"

#include "gateways/runtime/exit_code.h"
#include "platform/fd.h"
#include "platform/files.h"
#include "platform/mapped_file.h"
#include "platform/parallel.h"
#include "platform/program.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace ov::kit {
namespace {

/// The rows that one task of the pool converts.
constexpr std::size_t kRowsPerTask = 8;

/// A file that the kit reads from memory; nothing when it cannot be mapped.
std::unique_ptr<MappedFile> map_file(const std::string& path)
{
    // No path and a failed mapping end alike: the caller gets null and the run goes on without the
    // file.
    if (path.empty())
        return nullptr;
    try {
        const Fd file = open_file(path);
        return std::make_unique<MappedFile>(file.get());
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// Interleaved samples of one size, from three a pixel to four, the fourth zero.
template <class Sample>
void widen_to_rgbx(ByteView row, ByteSpan band_row, std::size_t columns)
{
    // The row must hold 3 * columns samples and the band row 4 * columns.
    const auto* in = reinterpret_cast<const Sample*>(row.data());
    auto* out = reinterpret_cast<Sample*>(band_row.data());
    for (std::size_t x = 0; x < columns; ++x) {
        // Pixel 2, for example, moves from samples 6 to 8 into 8 to 10, and sample 11 becomes
        // zero.
        out[4 * x] = in[3 * x];
        out[4 * x + 1] = in[3 * x + 1];
        out[4 * x + 2] = in[3 * x + 2];
        out[4 * x + 3] = 0;
    }
}

} // namespace

// An empty result means that the job was cancelled while the raster was awaited; an unsupported
// layout throws instead.
std::optional<gateway::RasterInput> read_kit_raster(gateway::PrintJob& job, const std::string& printer)
{
    // The optional lets the input be built inside the try block and still be returned after it.
    std::optional<gateway::RasterInput> read;
    try {
        read.emplace(kStandardInput, job.cancel().wait());
    } catch (const gateway::JobCancelled&) {
        // Nothing has reached the kit or the printer, so nothing needs to be ended.
        std::fputs(fmt::format("{}: Job Cancelled\n", printer).c_str(), stderr);
        return std::nullopt;
    }
    const GatewayRasterHeader& header = read->header();
    // widen_to_rgbx reads exactly three samples a pixel, so any other count would mix up the
    // pixels.
    if (header.samples_per_pixel != 3)
        throw ProgramError(gateway::ExitCode::Unsupported,
                           fmt::format("Unsupported Samples Per Pixel({}) in get_image()\n", header.samples_per_pixel));
    // The conversion knows 8-bit and 16-bit samples only.
    if (header.bytes_per_sample > 2)
        throw ProgramError(gateway::ExitCode::Unsupported,
                           fmt::format("Unsupported Bytes Per Samples({}) in get_image()\n", header.bytes_per_sample));
    return read;
}

// Sizes and margins come in inches and leave in dots. The header is also an output: its y_offset
// may grow here, so this must run before that offset is used.
PaperPage placed_paper(GatewayRasterHeader& header, float width_in, float length_in, std::array<float, 4> margins,
                       bool offset_correction, bool top_counts)
{
    const auto [left, right, top, bottom] = margins;
    // The rows move down by the amount by which the bottom margin exceeds the top one. With 0.5
    // and 0.25 inches at 360 dots per inch the shift is 90; with equal margins or a larger top one
    // the offset stays as it is.
    if (offset_correction)
        if (const double shift = std::floor((bottom - top) * header.y_resolution); shift > 0)
            header.y_offset += static_cast<std::int32_t>(shift);
    // Each length is rounded to the nearest dot: 8.5 inches at 720 dots per inch gives 6120. The
    // top margin is reported as 0 unless top_counts is set.
    return {.width = std::llround(header.x_resolution * static_cast<double>(width_in)),
            .length = std::llround(header.y_resolution * static_cast<double>(length_in)),
            .left_margin = std::llround(header.x_resolution * static_cast<double>(left)),
            .top_margin = top_counts ? std::llround(header.y_resolution * static_cast<double>(top)) : 0};
}

// Starts from an empty record and adds members by version, so a pointer filled in for a newer
// version never reaches the kit under an older number. Version 5, for example, carries lpTrimInfo
// but leaves out_tray_ID at 0 and lpBRSData null.
PRTSTRUCT3 copy_by_version(const PRTSTRUCT3& given)
{
    PRTSTRUCT3 copy;
    copy.version = given.version;
    copy.src_format = given.src_format;
    copy.prt_format = given.prt_format;
    copy.src_resolution = given.src_resolution;
    copy.prt_resolution = given.prt_resolution;
    copy.src_paper_size = given.src_paper_size;
    copy.src_print_area = given.src_print_area;
    copy.src_print_area_ex = given.src_print_area_ex;
    copy.src_margin = given.src_margin;
    copy.media_type = given.media_type;
    copy.bit_p_color = given.bit_p_color;
    copy.num_copy = given.num_copy;
    copy.mw_type = given.mw_type;
    copy.ex_option = given.ex_option;
    copy.printer_ID = given.printer_ID;
    copy.bin_ID = given.bin_ID;
    copy.paper_ID = given.paper_ID;
    copy.head_ID = given.head_ID;
    const int version = given.version;
    if (version >= 2)
        copy.lpRemoteCmd = given.lpRemoteCmd;
    if (version >= 3) {
        copy.lut_format = given.lut_format;
        copy.lpCutCmdData = given.lpCutCmdData;
    } else {
        // Before version 3 the record has no table format of its own, so the print format stands
        // in for it.
        copy.lut_format = given.prt_format;
    }
    if (version >= 4) {
        copy.trim_left_margin = given.trim_left_margin;
        copy.lpSBString = given.lpSBString;
        copy.lpMediaOpt = given.lpMediaOpt;
        copy.lpJobData = given.lpJobData;
    }
    if (version >= 5)
        copy.lpTrimInfo = given.lpTrimInfo;
    if (version >= 6)
        copy.out_tray_ID = given.out_tray_ID;
    if (version >= 7) {
        copy.lpHeadInfo = given.lpHeadInfo;
        copy.ex_option2 = given.ex_option2;
    }
    if (version >= 8)
        copy.lpszHMM_File = given.lpszHMM_File;
    if (version >= 9)
        copy.lpBRSData = given.lpBRSData;
    return copy;
}

// Same scheme for the page record: version 2 adds lpIwf_Tbl, version 3 the SMB tables and the
// monochrome parameters.
HTSTRUCT3 copy_by_version(const HTSTRUCT3& given)
{
    HTSTRUCT3 copy;
    copy.version = given.version;
    copy.color_correction = given.color_correction;
    copy.doRotation = given.doRotation;
    copy.halftone_type = given.halftone_type;
    copy.brightness = given.brightness;
    copy.contrast = given.contrast;
    copy.saturation = given.saturation;
    copy.r_strength = given.r_strength;
    copy.g_strength = given.g_strength;
    copy.b_strength = given.b_strength;
    copy.gamma = given.gamma;
    copy.OsCMM = given.OsCMM;
    copy.lpID_Tbl = given.lpID_Tbl;
    copy.lpCalibratePro = given.lpCalibratePro;
    if (given.version >= 2)
        copy.lpIwf_Tbl = given.lpIwf_Tbl;
    if (given.version >= 3) {
        copy.lpSMBidx_Tbl = given.lpSMBidx_Tbl;
        copy.lpSMBCalibrate_Tbl = given.lpSMBCalibrate_Tbl;
        copy.lpABWP_params = given.lpABWP_params;
    }
    return copy;
}

// The options come by value, so the callback is entered in a copy and the caller's record stays
// unchanged.
void KitSession::open_job(const PRTSTRUCT3& print, SALLYOPT options)
{
    options.lpfuncSpool = &KitSession::spool;
    // The kit hands this address back to spool, so the session must not move while the job is
    // open.
    options.hParam = this;
    const std::int32_t result = core_.InitJob(&handle_, &print, &options);
    // Set before the result is looked at, so that DestroyJob also follows an InitJob that failed.
    job_open_ = true;
    // Comes before the check of the result: when spool has failed, the kit's own error would hide
    // the real cause.
    raise_kept_failure();
    if (result != 0)
        refuse("InitJob", result);
}

// Needs the handle from open_job. As there, the page counts as open before the result is checked,
// so a refused page is still terminated.
void KitSession::open_page(const HTSTRUCT3& halftone)
{
    const std::int32_t result = core_.InitPage(handle_, &halftone);
    page_open_ = true;
    raise_kept_failure();
    if (result != 0)
        refuse("InitPage", result);
}

void KitSession::send_band(const BandSource& source, const BandBuffer& buffer, const BandRect& rect, const void* tail,
                           BandRefusal told)
{
    const std::int32_t result = core_.BandOut(handle_, &source, &buffer, nullptr, &rect, tail);
    raise_kept_failure();
    if (result == 0)
        return;
    // The two refusals differ in their message only; both close the session and throw with the
    // kit's exit code.
    if (told == BandRefusal::BandOutError)
        fail(fmt::format("BandOut error {}\n", result));
    refuse("BandOut", result);
}

// Ends the page before the job that contains it. With check set, a failing step throws; without it
// results are ignored, which suits the way out of an earlier failure. The flags make a repeated
// call do nothing.
void KitSession::close(bool check)
{
    if (page_open_) {
        // Cleared before the kit is called, because a refusal below comes back here through fail.
        // That second pass then skips the page and goes straight to DestroyJob.
        page_open_ = false;
        const TPINFOSTRUCT info;
        const std::int32_t result = core_.TerminatePageEx(handle_, &info);
        if (check) {
            raise_kept_failure();
            if (result != 0)
                refuse("TerminatePageEx", result);
        }
    }
    if (job_open_) {
        job_open_ = false;
        const std::int32_t result = core_.DestroyJob(handle_);
        handle_ = nullptr;
        if (check) {
            raise_kept_failure();
            if (result != 0)
                refuse("DestroyJob", result);
        }
    }
}

int KitSession::spool(void* session, const std::uint8_t* bytes, std::int32_t count)
{
    auto* self = static_cast<KitSession*>(session);
    // After the first failure every further block is turned down, so nothing follows the gap in
    // the output and the first exception is not replaced. A count of 0 is accepted even with a
    // null pointer.
    if (!self || count < 0 || (count > 0 && !bytes) || self->failure_)
        return 0;
    try {
        self->job_.write_port(ByteView(bytes, static_cast<std::size_t>(count)));
        return 1;
    } catch (...) {
        // The caller is the kit, whose frames an exception must not cross, so it is stored and the
        // kit only sees 0.
        self->failure_ = std::current_exception();
        return 0;
    }
}

void KitSession::raise_kept_failure()
{
    if (!failure_)
        return;
    // Closing may make the kit spool again; spool finds failure_ set and returns 0, so the
    // exception raised below is still the first one.
    close(false);
    std::rethrow_exception(failure_);
}

void KitSession::refuse(const char* step, std::int32_t result)
{
    fail(fmt::format("Error: the print-engine kit refused {} ({}).\n", step, result));
}

// Closes first, so the kit's page and job are ended by the time the exception leaves the session.
void KitSession::fail(std::string message)
{
    close(false);
    throw ProgramError(kKitFailure, std::move(message));
}

void run_kit_page(const KitCore& core, HtmConfig& config, gateway::PrintJob& job, gateway::RasterInput& input,
                  const RowConverter& convert)
{
    const GatewayRasterHeader& header = input.header();
    const auto columns = static_cast<std::size_t>(header.columns);
    const std::size_t sample_bytes = static_cast<std::size_t>(header.bytes_per_sample);
    // The band has four samples a pixel against the raster's three: 1000 columns of 16-bit samples
    // take 8000 bytes a row.
    const std::size_t band_row_bytes = columns * 4 * sample_bytes;

    // The calibration the kit reads from memory, for the whole page.
    std::unique_ptr<MappedFile> raster_calibration;
    // Both mappings are declared ahead of the session, so they are still there when it is
    // destroyed.
    std::unique_ptr<MappedFile> ims_calibration;
    if (config.print.lpBRSData) {
        raster_calibration = map_file(config.files.raster_calibration);
        ims_calibration = map_file(config.files.ims_calibration);
        const auto place = [](const std::unique_ptr<MappedFile>& file, const void*& data, std::uint32_t& size) {
            data = file ? file->bytes().data() : nullptr;
            size = file ? static_cast<std::uint32_t>(file->bytes().size()) : 0;
        };
        place(raster_calibration, config.bands.lpRasterCalibData, config.bands.nRasterCalibDataSize);
        place(ims_calibration, config.bands.lpIMSCalibData, config.bands.nIMSCalibDataSize);
    }

    // Lives outside the two functions given to run_in_order, because both work on the same open
    // job.
    KitSession session(core, job);
    const std::size_t row_bytes = header.row_bytes();
    // Sized for a full band once and used again for each one.
    Bytes raster_rows(row_bytes * kBandRows);
    Bytes band(band_row_bytes * kBandRows);
    // The first function prints the page; the second closes whatever is still open without
    // checking results.
    job.run_in_order(
        [&](gateway::PrintJob& open_job) {
            const PRTSTRUCT3 print = copy_by_version(config.print);
            session.open_job(print, config.modules);
            {
                // The kit takes what it needs of the index when the page opens.
                std::unique_ptr<MappedFile> smb_index = map_file(config.files.smb_index);
                config.halftone.lpSMBidx_Tbl = smb_index ? smb_index->bytes().data() : nullptr;
                config.halftone.lpSMBCalibrate_Tbl =
                    config.files.smb_calibration.empty() ? nullptr : config.files.smb_calibration.c_str();
                const HTSTRUCT3 halftone = copy_by_version(config.halftone);
                session.open_page(halftone);
                // The mapping ends with this block, so the pointer must not stay behind in the
                // config.
                config.halftone.lpSMBidx_Tbl = nullptr;
            }
            for (int top = 0; top < header.rows; top += kBandRows) {
                // The last band is shorter when the row count is not a multiple of kBandRows.
                const int rows = std::min(kBandRows, header.rows - top);
                // The raster is a stream, so its rows are read one after another before the
                // parallel part begins.
                for (int i = 0; i < rows; ++i)
                    input.get_scanline(
                        ByteSpan(raster_rows.data() + static_cast<std::size_t>(i) * row_bytes, row_bytes));
                // The rows are turned into the band on the pool; only the kit's calls stay on this thread.
                std::ranges::fill(band, 0xFF);
                // Each task works on its own rows of both buffers, so no locking is needed here,
                // but convert must bear being called from several threads at once. The call has to
                // finish before the band goes to the kit.
                parallel_for(static_cast<std::size_t>(rows), kRowsPerTask, [&](std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i) {
                        const ByteSpan row(raster_rows.data() + i * row_bytes, row_bytes);
                        // Runs on the three-sample row in place, so what it changes is what gets
                        // widened.
                        convert(row);
                        const ByteSpan band_row(band.data() + i * band_row_bytes, band_row_bytes);
                        if (sample_bytes == 2)
                            widen_to_rgbx<std::uint16_t>(row, band_row, columns);
                        else
                            widen_to_rgbx<std::uint8_t>(row, band_row, columns);
                    }
                });
                // Looked at once a band, before the kit gets it, so a cancelled job sends no
                // further band.
                if (open_job.cancel().cancelled())
                    throw gateway::JobCancelled();
                const BandSource source{.width = static_cast<std::uint32_t>(columns),
                                        .rows = static_cast<std::uint32_t>(rows)};
                const BandBuffer buffer{.row_bytes = static_cast<std::uint32_t>(band_row_bytes), .rows = band.data()};
                // Offsets of 10 and 20 with 1000 columns, top 128 and 64 rows give left 10, top
                // 148, right 1010 and bottom 212.
                const BandRect rect{.left = config.x_offset,
                                    .top = config.y_offset + top,
                                    .right = config.x_offset + static_cast<std::int32_t>(columns),
                                    .bottom = config.y_offset + top + rows};
                session.send_band(source, buffer, rect, &buffer.reserved);
            }
            // The checked close belongs to the printing function, so a kit that fails only at the
            // end still fails the run.
            session.close(true);
        },
        [&](gateway::PrintJob&) { session.close(false); });
}

} // namespace ov::kit
