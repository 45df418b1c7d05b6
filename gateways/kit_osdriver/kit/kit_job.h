// One page through the print-engine kit: the job, the page, the bands, and the kit's bytes to the printer's port.
#pragma once

#include "formats/tiff_writer.h"
#include "gateways/kit_osdriver/kit/htm_config.h"
#include "gateways/kit_osdriver/kit/kit_interface.h"
#include "gateways/runtime/print_job.h"
#include "gateways/runtime/raster_input.h"

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace ov::kit {

/// Rows as the kit takes them; each band holds this many, the last one white below the raster.
inline constexpr int kBandRows = 64;

/// Turns one raster row, converted in place as the job's colour path says, into a band row of RGBX.
using RowConverter = std::function<void(ByteSpan row)>;

/// The kit's side of one job. The kit calls back into it on the main thread; no exception crosses the kit: a failed
/// write refuses the bytes and is raised when the kit returns.
class KitSession {
public:
    KitSession(const KitCore& core, gateway::PrintJob& job) : core_(core), job_(job) {}
    KitSession(const KitSession&) = delete;

    /// Opens the job: "InitJob". Throws ProgramError (16) when the kit refuses, after closing what it opened.
    void open_job(const PRTSTRUCT3& print, SALLYOPT options);
    /// Opens the page: "InitPage".
    void open_page(const HTSTRUCT3& halftone);
    /// How a refused band is told: by the step's name, or as the SC-P900's kit module tells it.
    enum class BandRefusal { NameTheStep, BandOutError };
    /// One band; `rows` of the band hold raster rows, the band buffer always `kBandRows`.
    void send_band(const BandSource& source, const BandBuffer& buffer, const BandRect& rect, const void* tail,
                   BandRefusal told = BandRefusal::NameTheStep);
    /// Closes the page and the job when they are open; throws for a refusal only when `check` is set.
    void close(bool check);

    /// The output callback handed to the kit.
    static int spool(void* session, const std::uint8_t* bytes, std::int32_t count);

private:
    /// Raises the write failure that the callback kept, after closing the kit's page and job.
    void raise_kept_failure();
    [[noreturn]] void refuse(const char* step, std::int32_t result);
    [[noreturn]] void fail(std::string message);

    const KitCore& core_;
    gateway::PrintJob& job_;
    KitCore::Handle handle_ = nullptr;
    bool job_open_ = false;
    bool page_open_ = false;
    std::exception_ptr failure_;
};

/// The job's raster on standard input, or nothing when the job is cancelled before its header has come, which is
/// reported. Throws ProgramError (Unsupported) for a raster that is not RGB of one or two bytes a sample.
std::optional<gateway::RasterInput> read_kit_raster(gateway::PrintJob& job, const std::string& printer);

/// The paper of a page written to a file, `width_in` by `length_in`, with the picture placed within `margins` (left,
/// right, top, bottom, in inches); the top margin counts only with `top_counts`. With `offset_correction` the rows
/// move down by as many whole rows as the bottom margin exceeds the top one.
PaperPage placed_paper(GatewayRasterHeader& header, float width_in, float length_in, std::array<float, 4> margins,
                       bool offset_correction, bool top_counts);

/// The members that a record of its version carries, the others zero: the kit reads no further.
PRTSTRUCT3 copy_by_version(const PRTSTRUCT3& given);
HTSTRUCT3 copy_by_version(const HTSTRUCT3& given);

/// The first kit gateway's page: records from `config`, bands of 64 rows at the raster's place. A cancel seen
/// between bands stops the bands; the page and the job are then closed in order.
void run_kit_page(const KitCore& core, HtmConfig& config, gateway::PrintJob& job, gateway::RasterInput& input,
                  const RowConverter& convert);

} // namespace ov::kit
