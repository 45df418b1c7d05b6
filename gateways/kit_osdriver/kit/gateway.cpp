#include "gateways/kit_osdriver/kit/gateway.h"

#include "formats/tiff_writer.h"
#include "gateways/ink/curves/channel_tables.h"
#include "gateways/kit_osdriver/kit/answers.h"
#include "gateways/kit_osdriver/kit/htm_config.h"
#include "gateways/kit_osdriver/kit/kit_job.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/job_options.h"
#include "gateways/runtime/modes.h"
#include "gateways/runtime/print_job.h"
#include "gateways/runtime/raster_input.h"
#include "imaging/inverted_lab.h"
#include "platform/fd.h"
#include "platform/paths.h"
#include "platform/settings.h"

#include <fmt/core.h>

namespace ov::kit {
namespace {

/// The page is the paper, with the picture placed within the job's margins.
void write_file_page(const KitSettings& settings)
{
    gateway::RasterInput input(kStandardInput);
    GatewayRasterHeader header = input.header();
    const PaperPage paper = placed_paper(
        header, settings.paper_width_in, settings.paper_length_in, margin_set(settings), settings.offset_correction,
        settings.borderless || !(settings.no_bottom_margin || settings.printer_sets_roll_margins));
    gateway::write_paper_page(input, header, settings.output_file, paper, gateway::make_color_path(settings.profile));
}

constexpr gateway::PortRules kPortRules{
    .maker = "Epson", .epson_names = true, .tcp_names = gateway::TcpNames::DottedDefault};

/// The job's page through the kit, which is bound before the port opens.
void print_through_kit(const KitSettings& settings, const std::string& port_name)
{
    const std::filesystem::path model_folder = data_root() / "HTM" / settings.model->folder;
    std::unique_ptr<HtmConfig> config = read_htm_ini(htm_ini_path(*settings.model), model_folder);
    const KitCore core = KitCore::bind(config->files.core_module);

    gateway::PrintJob job(settings.printer);
    std::optional<gateway::RasterInput> read = read_kit_raster(job, settings.printer);
    if (!read)
        return;
    gateway::RasterInput& input = *read;
    const GatewayRasterHeader& header = input.header();
    complete_htm_config(*config, settings, header, port_name, core);

    const ink::ChannelTables tables =
        ink::ChannelTables::load(gateway::make_color_path(settings.profile)).value_or(ink::ChannelTables::identity());
    const std::optional<imaging::InvertedLabToRgb> lab =
        settings.gray ? std::optional(imaging::InvertedLabToRgb(imaging::kKitLabMatrix)) : std::nullopt;
    const bool wide = header.bytes_per_sample == 2;
    const RowConverter convert = [&](ByteSpan row) {
        if (wide) {
            const std::span samples(reinterpret_cast<std::uint16_t*>(row.data()), row.size() / 2);
            if (lab)
                lab->convert(samples);
            tables.apply(samples);
        } else {
            if (lab)
                lab->convert(row);
            tables.apply(row);
        }
    };
    job.open(port_name, kPortRules);
    run_kit_page(core, *config, job, input, convert);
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
            print_through_kit(
                settings, gateway::ReadPrinterAttributes({.program = settings.program, .printer = settings.printer}));
        }
    }
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::kit
