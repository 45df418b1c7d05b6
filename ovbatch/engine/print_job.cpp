#include "ovbatch/engine/print_job.h"

#include "ovbatch/engine/failure.h"
#include "ovbatch/engine/job/checked_job.h"
#include "ovbatch/engine/output/gateway.h"
#include "ovbatch/engine/output/raster_encoding.h"
#include "ovbatch/engine/page/page_plan.h"
#include "ovbatch/engine/render/page_renderer.h"

namespace ov::engine {
namespace {

const PrinterEntry& find_printer(const Config& config, const std::string& name)
{
    const PrinterEntry* printer = config.find_printer(name);
    if (!printer)
        fail("printer {} is not listed in {}.", name, config_path().string());
    return *printer;
}

} // namespace

void print_job(const CommandLine& command_line, const Config& config, const JobControl& control)
{
    Progress progress;
    const JobDescription job = load_job(command_line.request);
    const Gateway gateway(find_printer(config, command_line.printer), job, control);
    JobColours colours(job);
    const RasterEncoding encoding(colours.space(), gateway.destination());
    Converters converters(config, control.wait());
    const Page page = plan_page(job, find_job_files(job, command_line), gateway.reply(), converters, colours, progress);

    const std::filesystem::path profile = colours.page_profile() ? colours.page_profile()->path : "";
    const int copies = command_line.copies.value_or(job.header.copies);
    for (int copy = 0; copy < copies; ++copy) {
        control.throw_if_stopped();
        const std::unique_ptr<PageOutput> output = gateway.start(encoding.header_for(page), profile);
        render_page(page, encoding, control, progress, [&](ByteView rows, int rows_done) {
            output->write(rows);
            progress.printing((copy + static_cast<double>(rows_done) / page.size.height) / copies);
        });
        output->finish();
    }
}

} // namespace ov::engine
