/*
 * Takes a job from its request file to the gateway. The description is checked and the page
 * planned once, against the gateway's reply, and then rendered anew for each copy straight into
 * that copy's output. For a job with cut settings, the cut data is written back into the request
 * file, after the last copy or, in blind mode, in place of printing.
 */
#include "ovbatch/engine/print_job.h"

#include "formats/spool_folder.h"
#include "ovbatch/engine/failure.h"
#include "ovbatch/engine/job/checked_job.h"
#include "ovbatch/engine/job/cut_data.h"
#include "ovbatch/engine/job/job_origin.h"
#include "ovbatch/engine/output/gateway.h"
#include "ovbatch/engine/output/raster_encoding.h"
#include "ovbatch/engine/page/page_plan.h"
#include "ovbatch/engine/render/page_renderer.h"
#include "platform/files.h"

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
    // The text is kept beside the parsed job because the cut settings are read from it and the cut
    // data is later merged into it.
    const JobText text = read_job_text(command_line.request);
    JobDescription checked = check_job(text);
    confine_to_origin(checked, command_line);
    const JobDescription& job = checked;
    const std::optional<CutSettings> cut = read_cut_settings(text);
    std::optional<CutMarks> marks;
    // The number is looked up under the request's file name with its first character replaced by
    // r, so x123 becomes r123. Blind jobs get marks too, only not drawn, as the page plan still
    // has to supply the registration.
    if (cut)
        marks = CutMarks{.draw = !cut->blind,
                         .job_number = job_number_of("r" + command_line.request.filename().string().substr(1))};
    const Gateway gateway(find_printer(config, command_line.printer), job, control);
    JobColours colours(job);
    const RasterEncoding encoding(colours.space(), gateway.destination());
    Converters converters(config, control.wait());
    const JobFiles files = find_job_files(job, command_line);
    confine_drawings(job, files, command_line);
    const Page page = plan_page(job, files, gateway.reply(), converters, colours, progress, marks);
    // Dereferences both cut and page.registration, so call it only when cut is set.
    const auto append_cut_data = [&] {
        const std::string block = cut_data_block(job, page, *cut, *page.registration, !cut->blind);
        try {
            replace_file(command_line.request, with_cut_data(text, block));
        } catch (const std::system_error& error) {
            fail("couldn't add the cut data to {} ({}).", command_line.request.string(), error.code().message());
        }
    };
    // Returns before any output is started, so the number of copies plays no part here.
    if (cut && cut->blind) {
        std::fputs("In blind cut mode job got prepared for the cutting..\n", stdout);
        append_cut_data();
        return;
    }

    const std::filesystem::path profile = colours.page_profile() ? colours.page_profile()->path : "";
    // A count given on the command line overrides the job's own. With zero the loop is skipped,
    // but cut data is still added.
    const int copies = command_line.copies.value_or(job.header.copies);
    for (int copy = 0; copy < copies; ++copy) {
        control.throw_if_stopped();
        const std::unique_ptr<PageOutput> output = gateway.start(encoding.header_for(page), profile);
        render_page(page, encoding, control, progress, [&](ByteView rows, int rows_done) {
            output->write(rows);
            // Progress covers the whole run: halfway through the second of two copies it is (1 +
            // 0.5) / 2 = 0.75.
            progress.printing((copy + static_cast<double>(rows_done) / page.size.height) / copies);
        });
        output->finish();
    }
    // Comes last so that a stop or failure during printing leaves the request file without cut
    // data.
    if (cut)
        append_cut_data();
}

} // namespace ov::engine
