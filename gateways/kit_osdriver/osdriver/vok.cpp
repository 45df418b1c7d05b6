/*
 * Runs the gateway for a system printer whose queue and settings come from a printer context on
 * standard input. run_vok reads the command line and turns to one mode: query, description,
 * status, file or print. Query, file and print hand the context to open_device, which decodes it,
 * asks the queue for its capabilities and works out paper and resolution. Query and file copy the
 * result into the settings with take_device, while print builds its queue job from the device
 * itself. The context comes after the options in a query and with the raster otherwise, so the
 * input must be read before a device can be opened.
 */
#include "gateways/kit_osdriver/osdriver/vok.h"

#include "formats/byte_io.h"
#include "formats/printer_context.h"
#include "formats/tiff_writer.h"
#include "formats/utf16.h"
#include "gateways/kit_osdriver/osdriver/answers.h"
#include "gateways/kit_osdriver/osdriver/devmode.h"
#include "gateways/kit_osdriver/osdriver/system_page.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/modes.h"
#include "platform/cups/capabilities.h"
#include "platform/fd.h"
#include "platform/memory.h"
#include "platform/stream.h"

#include <fmt/core.h>

#include <algorithm>

namespace ov::osdriver {
namespace {

constexpr CommandLine kVokCommandLine{.letters = "A:aBbCcDd:eF:f:gh:I:i:j:k:Ll:M:N:n:Oo:P:p:QqR:rSs:T:t:w:x:Zz",
                                      .effective = "qzQSoRswhPjx",
                                      .query_after_options = true};
// The exit code of a print run whose context is damaged or leads to no usable queue and paper.
constexpr int kPrinterFailure = 15;
// A queue with wider paper than this is answered as a large printer. The value lies just under 18
// inches, so an 18-inch paper, 45720 / 2540, already counts as large.
constexpr float kWidestDesktopPaperIn = 17.995f;
constexpr int kFallbackResolution = 360;
constexpr float kHundredthsPerInch = 2540.0f;

/// The queue that a printer context names, as the device that the job prints on.
struct VokDevice {
    std::string queue;
    ov::DriverSettings fields;
    std::vector<CupsOption> options;
    QueueCapabilities capabilities;
    /// The paper that the settings ask for, with the queue's margins.
    QueuePaper paper;
    /// The device values of that paper at the settings' resolution, as the layout program computes them.
    DeviceValues values{};
    // At 0 the answer to a query keeps the width that the settings had.
    float max_paper_width_in = 0;

    // The resolution across the page. The one down the page may differ and is in
    // values[kLogPixelsY].
    int resolution() const { return values[kLogPixelsX]; }
    PaperInEffect paper_in_effect() const { return {paper.width_hmm, paper.length_hmm}; }
};

/// Nothing for a context that names no queue that answers. A context that does not hold together ends the run with
/// `damage_exit` and the one line that says so; without it the line is only told, and there is no device.
std::optional<VokDevice> open_device(ByteView block, std::optional<int> damage_exit = std::nullopt)
{
    VokDevice device;
    // The three decoders share one handler, since a failure in any of them means that the context
    // cannot be used. The options lie in the private bytes behind the same driver settings that
    // the fields come from.
    try {
        const PrinterContextBlock context = decode_printer_context_block(block);
        device.queue = utf8_from_utf16(context.printer_name);
        device.fields = decode_driver_settings(context.driver_settings);
        device.options = decode_cups_options(driver_private_bytes(context.driver_settings));
    } catch (const std::exception& error) {
        const std::string message = fmt::format("Error: the printer context is damaged: {}\n", error.what());
        if (damage_exit)
            throw ProgramError(*damage_exit, message);
        std::fputs(message.c_str(), stderr);
        return std::nullopt;
    }
    if (device.queue.empty())
        return std::nullopt;
    // A queue that cannot be asked is no damage to the context, so it gives no device even when
    // damage_exit is set. Exceptions other than std::system_error pass through to the caller.
    try {
        device.capabilities = read_queue_capabilities(device.queue);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    const ov::DriverSettings& fields = device.fields;
    // The layout program numbers a queue's papers by their position, counting from 1; 0 is a custom paper.
    device.paper = chosen_paper(device.capabilities, fields.dmPaperSize, fields.dmPaperWidth, fields.dmPaperLength);
    QueueResolution resolution = chosen_resolution(device.capabilities, fields.dmPrintQuality, fields.dmYResolution);
    // Both directions are replaced together. The resolution is a divisor in take_device, so a zero
    // must not get into the device values.
    if (resolution.across_dpi <= 0)
        resolution = {kFallbackResolution, kFallbackResolution};
    device.values = device_values(device.paper, resolution);
    device.max_paper_width_in = static_cast<float>(widest_paper_hmm(device.capabilities)) / kHundredthsPerInch;
    return device;
}

/// The queue's own name of the settings' media type, which counts from 1.
std::string media_type_of(const VokDevice& device)
{
    const std::uint32_t type = device.fields.dmMediaType;
    const std::vector<std::string>& types = device.capabilities.media_types;
    // Type 1 is types[0]. Zero and numbers past the end give an empty name, which vok_attributes
    // takes as a reason to send no media type.
    return type >= 1 && type <= types.size() ? types[type - 1] : std::string();
}

/// What the device says of itself replaces the class's lists.
void take_device(JobSettings& settings, const VokDevice& device)
{
    // A page of 3060 by 3960 dots at 360 to the inch becomes one entry of 8.5 by 11 inches. If
    // either count is not positive, the page sizes in the settings stay as they are.
    const DeviceValues& values = device.values;
    settings.resolution = device.resolution();
    settings.resolutions = {static_cast<std::uint32_t>(device.resolution())};
    // The physical page: its dots over the dots per inch.
    if (values[kPhysicalWidth] > 0 && values[kPhysicalHeight] > 0)
        settings.page_sizes = {{"Letter", static_cast<float>(values[kPhysicalWidth]) / values[kLogPixelsX],
                                static_cast<float>(values[kPhysicalHeight]) / values[kLogPixelsY]}};
}

// The context is a 32-bit little-endian length followed by that many bytes. A failed read gives an
// empty block instead of an exception, so that open_device decides what becomes of the query.
Bytes read_context_after_options()
{
    InputStream in(kStandardInput);
    try {
        const std::uint32_t length = ByteReader(in.read_bytes(4), std::endian::little).u32();
        return in.read_bytes(length);
    } catch (const std::exception&) {
        return {};
    }
}

void answer_query(JobSettings& settings)
{
    // No exit code is passed for damage, so a query with an unusable context is still answered,
    // from the values that the settings already hold.
    if (settings.context_follows)
        if (const auto device = open_device(read_context_after_options())) {
            take_device(settings, *device);
            // The width class is only ever raised to large here. A narrower queue changes the
            // width and keeps the class.
            if (device->max_paper_width_in > 0) {
                settings.width_in = device->max_paper_width_in;
                if (settings.width_in > kWidestDesktopPaperIn)
                    settings.width_class = WidthClass::Large;
            }
        }
    gateway::write_answer(query_reply(settings));
}

// Fills `context` while it reads the start of the raster, so the caller may look at the context
// only after this returns. Bad input gets this gateway's own message, and errors with another exit
// code pass unchanged.
gateway::RasterInput read_raster(Bytes& context)
{
    try {
        return gateway::RasterInput(kStandardInput, {}, gateway::ResolutionDown::Read, &context);
    } catch (const ProgramError& error) {
        if (error.exit_code() == static_cast<int>(gateway::ExitCode::BadInput))
            throw ProgramError(gateway::ExitCode::BadInput, "Error in fread DoProcessRaster()\n");
        throw;
    }
}

std::vector<JobAttribute> vok_attributes(const VokDevice& device)
{
    // Sizes go out in hundredths of a millimetre, as IPP counts them: Letter is 21590 by 27940.
    std::vector<JobAttribute> media{
        JobAttribute::collection("media-size", {JobAttribute::integer("x-dimension", device.paper.width_hmm),
                                                JobAttribute::integer("y-dimension", device.paper.length_hmm)})};
    if (const std::string type = media_type_of(device); !type.empty())
        media.push_back(JobAttribute::keyword("media-type", type));
    std::vector<JobAttribute> attributes{
        JobAttribute::collection("media-col", std::move(media)),
        JobAttribute::resolution("printer-resolution", device.values[kLogPixelsX], device.values[kLogPixelsY]),
        JobAttribute::keyword("print-scaling", "none"),
    };
    // The settings' own options come after what the gateway sets, and do not repeat it.
    constexpr std::string_view kSetHere[] = {"media",      "media-col",          "media-size",
                                             "media-type", "printer-resolution", "print-scaling",
                                             "job-name",   "PageSize",           "Resolution"};
    // Names are compared exactly. PageSize and Resolution are on the list because they would ask a
    // second time, under their PPD names, for what media-col and printer-resolution already say.
    for (const CupsOption& option : device.options)
        if (std::ranges::find(kSetHere, option.name) == std::end(kSetHere))
            attributes.push_back(JobAttribute::option(option.name, option.value));
    return attributes;
}

void print_page(JobSettings& settings)
{
    Bytes context;
    gateway::RasterInput input = read_raster(context);
    const GatewayRasterHeader& header = input.header();
    std::optional<VokDevice> device;
    if (header.pixel_type & GatewayRasterHeader::kPrinterContext)
        device = open_device(context, kPrinterFailure);
    // One message covers a raster without a context, a context without a queue name, a queue that
    // does not answer and a paper without a size. The test for a device must stand first, as the
    // others look into it.
    if (!device || device->paper.width_hmm <= 0 || device->paper.length_hmm <= 0)
        throw ProgramError(kPrinterFailure, "Can't open printer.\n");
    if (header.samples_per_pixel != 3)
        throw ProgramError(
            gateway::ExitCode::Unsupported,
            fmt::format("Error: this printer takes RGB rows, not {} samples.\n", header.samples_per_pixel));
    // page_geometry reads the settings, and the class's margins must not count for a paper that
    // comes from the queue.
    settings.margins = {};
    print_on_queue({.queue = device->queue,
                    .title = job_title(settings),
                    .attributes = vok_attributes(*device),
                    .geometry = page_geometry(settings, header, device->paper_in_effect())},
                   input);
}

void write_file(JobSettings& settings)
{
    Bytes context;
    gateway::RasterInput input = read_raster(context);
    const GatewayRasterHeader& header = input.header();
    // A damaged context ends the run as bad input here, not as a printer failure. A queue that
    // does not answer does no harm, as the page is then written with the settings' own values.
    // take_device must come before file_paper, which looks at the page size in the settings.
    if (header.pixel_type & GatewayRasterHeader::kPrinterContext)
        if (const auto device = open_device(context, static_cast<int>(gateway::ExitCode::BadInput)))
            take_device(settings, *device);
    gateway::write_paper_page(input, header, settings.output_file, file_paper(settings, header), settings.profile);
}

} // namespace

int run_vok(const Arguments& arguments)
{
    keep_freed_memory();
    const std::string name = gateway::ProgramBaseName(arguments.empty() ? std::string() : arguments.front());
    JobSettings settings = read_settings(arguments, find_vok_model(name), kVokCommandLine);
    // The modes report failure by throwing, so the end of the function is reached only after
    // success.
    switch (settings.mode) {
    case Mode::Query:
        answer_query(settings);
        break;
    case Mode::Describe:
        gateway::write_answer(printer_description(settings));
        break;
    case Mode::Status:
        gateway::write_status(0);
        break;
    case Mode::File:
        write_file(settings);
        break;
    case Mode::Print:
        print_page(settings);
        break;
    }
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::osdriver
