/*
 * Checks the weave without a printer: one test compares the derived geometry with fixed numbers,
 * the other replays the passes and marks each dot on a model of the image. `check_passes` takes
 * geometry and extent from the same functions that the page uses, so it tests these together with
 * `Weave`.
 */
#include "gateways/stylus7600/page.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ov::stylus7600 {
namespace {

// For the first case, 180 nozzles / ((8 + 1) * 4) is 5, so 5 * 8 * 4 = 160 are used and 20 are
// left as feather. The step is 160 / 4 = 40, already a multiple of 8. One round of the 8 phases
// creeps 32 rows, and 4 rounds make 128.
TEST(Weave, GeometryFollowsTheHeadAndTheQuality)
{
    const struct {
        Arguments command;
        std::array<int, 6> pitch_passes_feather_used_step_lead;
    } cases[] = {
        {{"epsonp800", "-d0"}, {8, 4, 20, 160, 40, 128}},
        {{"epsonp800", "-d1"}, {4, 4, 36, 144, 36, 32}},
        {{"epson2880", "-d3"}, {4, 1, 36, 144, 144, 8}},
        {{"epson4800", "-d3", "-I2"}, {4, 4, 32, 64, 16, 32}},
    };
    for (const auto& [command, expected] : cases) {
        const WeaveGeometry g = weave_geometry(JobSettings(command));
        EXPECT_EQ((std::array{g.pitch, g.passes, g.feather, g.used, g.step, g.lead_in()}), expected);
    }
}

/// What is wrong with the passes of an image; empty when they print each of its dots once, where it belongs.
std::string check_passes(const JobSettings& settings, const gateway::Placement& image)
{
    const WeaveGeometry geometry = weave_geometry(settings);
    const WeaveExtent extent = weave_extent(settings, image);
    const int rows = extent.last_row + 1 - extent.first_row;
    // One byte, and so eight dots, stands for each column phase of each row, which matches the row
    // size of 1 given to `Weave`.
    Bytes printed(static_cast<std::size_t>(rows * geometry.passes));
    Weave weave(geometry, extent, 1, 1);
    int head = extent.head_row;
    while (const auto pass = weave.next_pass()) {
        if (pass->feed < 0 || std::ssize(pass->nozzles) > settings.family().nozzles)
            return "the head cannot do that";
        head += pass->feed;
        // Starts one nozzle too high, because the loop moves down before it looks at a nozzle.
        // Idle nozzles must move it too.
        int page_row = head - geometry.pitch;
        for (const auto& [row, share] : pass->nozzles) {
            page_row += geometry.pitch;
            // Negative rows belong to idle nozzles and to those still above the image.
            if (row < 0)
                continue;
            std::uint8_t& dots = printed.at(static_cast<std::size_t>(row * geometry.passes + pass->column));
            // An empty share means the whole row.
            const std::uint8_t added = share.empty() ? 0xFF : share[0];
            if (page_row != extent.first_row + row || row < pass->top_row || (dots & added))
                return "row " + std::to_string(row) + " is misplaced or printed twice";
            dots |= added;
        }
    }
    // Overlaps were caught above, so full bytes everywhere mean that each dot came exactly once.
    return std::ranges::count(printed, 0xFF) == std::ssize(printed) ? "" : "dots are missing";
}

TEST(Weave, PrintsEachDotOnceWhereverTheImageLies)
{
    // Each geometry, under each rule for the page's ends.
    const Arguments printers[] = {{"epsonp800", "-d0"}, {"epsonp800", "-d1"},        {"epsonp600", "-d2"},
                                  {"epson2880", "-d0"}, {"epson2880", "-d1"},        {"epson2880", "-d3"},
                                  {"generic", "-d3"},   {"epson4800", "-d3", "-I2"}, {"epson9900", "-d1", "-I2"}};
    for (const Arguments& printer : printers) {
        // `-e` changes nothing, so it stands for a job with neither `-b` nor `-c`.
        for (const char* paper : {"-e", "-b", "-c", "-cb"}) {
            Arguments command = printer;
            command.insert(command.end(), {paper, "-w8.3", "-h4"});
            const JobSettings settings(command);
            const int room = gateway::whole_dots(settings.printable.length, 360);
            // These touch both ends of the page: a single first or last row, an image that ends
            // with the area, one 500 rows too long, and one that stops 45 rows short.
            const gateway::Placement images[] = {{.y = 0, .rows = 1},        {.y = 1, .rows = 70},
                                                 {.y = 7, .rows = room - 7}, {.y = 0, .rows = room + 500},
                                                 {.y = room - 1, .rows = 1}, {.y = room - 90, .rows = 45}};
            for (const gateway::Placement& image : images)
                EXPECT_EQ(check_passes(settings, image), "")
                    << testing::PrintToString(command) << " y " << image.y << " rows " << image.rows;
        }
    }
}

} // namespace
} // namespace ov::stylus7600
