#include "gateways/kit_osdriver/kit/gateway.h"

#include "formats/tiff_writer.h"
#include "gateways/kit_osdriver/kit/answers.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/modes.h"
#include "gateways/runtime/raster_input.h"
#include "platform/fd.h"
#include "platform/library.h"
#include "platform/paths.h"
#include "platform/settings.h"

#include <fmt/core.h>

#include <cmath>

namespace ov::kit {
namespace {

/// The kit is missing, or a step of its run failed.
constexpr int kKitFailure = 16;
/// What a profile file gives for a key that it lacks, on the system that the files come from.
constexpr std::string_view kUnsetPath = "c:\\";

std::int64_t rounded(double value)
{
    return std::llround(value);
}

/// The page is the paper, with the picture placed within the job's margins.
void write_file_page(const KitSettings& settings)
{
    gateway::RasterInput input(kStandardInput);
    GatewayRasterHeader header = input.header();
    const auto [left, right, top, bottom] = margin_set(settings);
    const bool top_counts = settings.borderless || !(settings.no_bottom_margin || settings.printer_sets_roll_margins);
    if (settings.offset_correction)
        if (const double shift = std::floor((bottom - top) * header.y_resolution); shift > 0)
            header.y_offset += static_cast<std::int32_t>(shift);
    const PaperPage paper{.width = rounded(header.x_resolution * static_cast<double>(settings.paper_width_in)),
                          .length = rounded(header.y_resolution * static_cast<double>(settings.paper_length_in)),
                          .left_margin = rounded(header.x_resolution * static_cast<double>(left)),
                          .top_margin = top_counts ? rounded(header.y_resolution * static_cast<double>(top)) : 0};
    try {
        PaperPageTiff page(file_driver_path(settings.output_file), header, paper,
                           gateway::make_color_path(settings.profile));
        Bytes row(header.row_bytes());
        for (int y = 0; y < header.rows; ++y) {
            input.get_scanline(row);
            page.write_row(row);
        }
        page.finish();
    } catch (const TiffError& error) {
        if (error.cause == TiffError::Unsupported)
            throw ProgramError(
                gateway::ExitCode::Unsupported,
                fmt::format("Unsupported Samples Per Pixel ({}) in ProcessFileImage()\n", header.samples_per_pixel));
        throw ProgramError(gateway::ExitCode::PortFailure, fmt::format("{}\n", error.what()));
    } catch (const gateway::ShortRaster&) {
        throw ProgramError(gateway::ExitCode::BadInput, "");
    }
}

/// The core module that the model's htm.ini names, in the model's folder. Modules that are named after the other
/// system's libraries are looked for under the name of a shared object.
std::filesystem::path core_module_path(const KitModel& model)
{
    const std::filesystem::path folder = data_root() / "HTM" / model.folder;
    const std::filesystem::path ini = folder / "htm.ini";
    std::error_code missing;
    if (!std::filesystem::is_regular_file(ini, missing))
        throw ProgramError(kKitFailure,
                           fmt::format("Error: the print-engine kit {} is not installed.\n", ini.string()));
    std::string name = IniFile(ini).find("FILESETTING", "core_module").value_or(std::string(kUnsetPath));
    std::filesystem::path module = std::filesystem::path(name).filename();
    if (name == kUnsetPath || module.empty())
        throw ProgramError(kKitFailure, fmt::format("Error: {} names no print-engine kit.\n", ini.string()));
    if (module.extension() == ".dll" || module.extension() == ".DLL")
        module.replace_extension(".so");
    return folder / module;
}

/// Ends the run before any port opens: on this system the kit is never there to drive.
[[noreturn]] void refuse_without_kit(const KitSettings& settings)
{
    const std::filesystem::path module = core_module_path(*settings.model);
    std::string problem;
    if (!SharedLibrary::open(module, &problem))
        throw ProgramError(kKitFailure,
                           fmt::format("Error: the print-engine kit {} is not installed.\n", module.string()));
    throw ProgramError(kKitFailure,
                       fmt::format("Error: this gateway cannot drive the print-engine kit {} yet.\n", module.string()));
}

} // namespace

int run(const Arguments& arguments)
{
    KitSettings settings = read_kit_settings(arguments);
    if (settings.query) {
        gateway::write_answer(kit_query_reply(settings));
    } else if (settings.describe) {
        gateway::write_answer(kit_printer_description(settings));
    } else if (settings.status) {
        if (settings.printer.empty())
            throw ProgramError(gateway::ExitCode::NotConfigured,
                               fmt::format(" {} : printer attributes not found.\n", settings.program));
        gateway::write_status(0);
    } else {
        look_up_media(settings);
        set_page_geometry(settings);
        if (!settings.output_file.empty()) {
            write_file_page(settings);
        } else {
            gateway::ReadPrinterAttributes({.program = settings.program, .printer = settings.printer});
            refuse_without_kit(settings);
        }
    }
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::kit
