#include "ovbatch/cutter/cut_job.h"

#include "cutter_link/cutter_link.h"
#include "ovbatch/cutter/command_writer.h"
#include "ovbatch/cutter/contour_order.h"
#include "ovbatch/cutter/shared_edges.h"
#include "platform/files.h"
#include "platform/program.h"

#include <fmt/core.h>

#include <algorithm>
#include <thread>

namespace ov::cutter {
namespace {

constexpr std::chrono::milliseconds kSettle(2000);
constexpr std::chrono::milliseconds kPollPause(250);
/// The cutter may still be cutting what it was sent when the job ends.
constexpr Duration kCloseTime = std::chrono::minutes(10);
constexpr int kMarksFound = 2;
constexpr int kMarksMissed = 10;
constexpr int kOfflineBit = 0x2000;
constexpr std::size_t kAnswerBytes = 14;
/// Steps that the search starts inside the area, and that the vertical lines run past it.
constexpr int kSearchInset = 100;
constexpr int kLineOverrun = 450;
/// A job file cannot ask where the tool is, so its mark search starts here, feed first.
constexpr std::pair kFileSearchStart{145, 94};
constexpr int kFileLowestLine = -255;
constexpr int kFileOverrun = 381;

[[noreturn]] void fail(const std::string& reason)
{
    throw ProgramError(1, "Error: " + reason + "\n");
}

std::string command(std::string_view text)
{
    return std::string(text) + kEtx;
}

std::string escape(std::string_view text)
{
    return kEsc + std::string(text);
}

std::optional<int> number_in(const std::optional<std::string>& answer, std::size_t width)
{
    if (!answer)
        return std::nullopt;
    return leading_number<int>(std::string_view(*answer).substr(0, width));
}

/// "%6d,%6d" from the first 13 characters.
std::optional<StepPoint> pair_in(const std::optional<std::string>& answer)
{
    if (!answer)
        return std::nullopt;
    std::string_view text = std::string_view(*answer).substr(0, 13);
    const std::optional<int> first = scan_number<int>(text);
    if (!first || text.empty() || text.front() != ',')
        return std::nullopt;
    text.remove_prefix(1);
    const std::optional<int> second = scan_number<int>(text);
    if (!second)
        return std::nullopt;
    return StepPoint{*first, *second};
}

class LinkSink : public CommandSink {
public:
    explicit LinkSink(CutterLink& link) : link_(link) {}

    void send(std::string_view text) override
    {
        if (!link_.link_send(text))
            throw CutterLost(link_.failure());
    }
    std::optional<std::string> receive(std::size_t count) override { return link_.link_receive(count); }
    bool can_ask() const override { return true; }

private:
    CutterLink& link_;
};

std::string mark_search(const RegistrationMarks& marks)
{
    const int span = to_steps(static_cast<float>(marks.count) * marks.along_in * 0.25f);
    const int across = to_steps(marks.across_in);
    if (marks.count == 4)
        return command(fmt::format("TB99,TB57,1,1,TB50,0,TB51,130,TB52,{},TB53,10,TB54,0,0,TB55,1,TB24,{},{},J{}",
                                   marks.kind, span, across, 1));
    return command(fmt::format("TB99,TB50,0,TB51,130,TB52,{},TB53,10,TB54,0,0,TB55,1,TB25,{},{},0,{},J{}", marks.kind,
                               span, across, to_steps(marks.along_in), 1));
}

bool is_usb_connection(const CutRequestSummary& summary)
{
    return summary.model == 0 || summary.connection.empty() || equals_ignoring_case(summary.connection, "usb");
}

CutterLink open_link(const CutRequestSummary& summary)
{
    if (is_usb_connection(summary)) {
        CutterLink link = CutterLink::open_usb_link();
        if (!link.link_is_connected())
            fail(fmt::format("couldn't open the cutter on USB ({}).", link.failure()));
        return link;
    }
    CutterLink link = CutterLink::open_tcp_link(summary.connection);
    if (!link.link_connect())
        fail(fmt::format("couldn't connect to the cutter at {} ({}).", summary.connection, link.failure()));
    return link;
}

/// The questions before the cut: their answers only steer the mark search, so a missing one counts as 0.
struct CutterState {
    StepPoint tool_offset;
    StepPoint lower_left;
    StepPoint upper_right;
};

CutterState ask_cutter(CutterLink& link)
{
    link.link_send(command(escape(".v:TC24,0")));
    bool asked = link.link_send("V");
    if (!asked) {
        link.close_link({kAnswerTime});
        link = CutterLink::open_usb_link();
        link.link_send(command(":"));
        std::this_thread::sleep_for(kSettle);
        asked = link.link_send("V");
    }
    if (asked) {
        if (const std::optional<int> status = number_in(link.link_receive(kAnswerBytes), 5)) {
            fmt::print("status = 0x{:04X}\n", *status);
            fmt::print("{}\n", (*status & kOfflineBit) ? "OFFLINE" : "ONLINE");
        }
    }
    if (link.link_send(command("TC2002,1")))
        link.link_receive(7);

    const auto position = [&] {
        return link.link_send(command("G")) ? pair_in(link.link_receive(21)).value_or(StepPoint{}) : StepPoint{};
    };
    CutterState state;
    const StepPoint before = position();
    link.link_send(command("H"));
    const StepPoint home = position();
    state.tool_offset = {before.x - home.x, before.y - home.y};

    link.link_send(command(":"));
    std::this_thread::sleep_for(kSettle);
    if (link.link_send(command("TC1007,4,20,TC1007,8,1,TC1004,11,0")) && link.link_send("[")) {
        const std::optional<StepPoint> lower_left = pair_in(link.link_receive(kAnswerBytes));
        fmt::print(stderr, "Reading lower left ({})\n", lower_left ? 1 : 0);
        std::fflush(stderr);
        if (lower_left) {
            state.lower_left = *lower_left;
            fmt::print("Lower Left = {},{}\n", lower_left->x, lower_left->y);
            link.link_send("U");
            const std::optional<StepPoint> upper_right = pair_in(link.link_receive(kAnswerBytes));
            fmt::print(stderr, "Reading upper right ({})\n", upper_right ? 1 : 0);
            if (upper_right) {
                state.upper_right = *upper_right;
                fmt::print("Upper Right = {},{}\n", upper_right->x, upper_right->y);
            }
        }
    }
    std::fflush(stdout);
    return state;
}

void set_line_limits(CutJobRecord& record, int low, int high)
{
    for (std::optional<EdgeLineSet>* set : {&record.vertical_edges, &record.horizontal_edges}) {
        (*set)->low_y = low;
        (*set)->high_y = high;
    }
}

void send_contours(CommandSink& sink, const CutJobRecord& record)
{
    if (!record.has_contour_map())
        return;
    for (std::size_t i = 0; i < record.entries.size(); ++i) {
        const int entry = record.no_contour_sort ? static_cast<int>(i) : record.order[i];
        if (!record.closed_sets.empty())
            cut_closed_contour_sets(sink, record, entry, record.hanger_size_in, record.hanger_spacing_in);
        if (!record.open_sets.empty())
            cut_open_contour_sets(sink, record, entry, record.hanger_size_in, record.hanger_spacing_in);
    }
}

std::optional<int> read_condition(CommandSink& sink)
{
    if (!sink.can_ask())
        return std::nullopt;
    sink.send(command("TC13"));
    return number_in(sink.receive(kAnswerBytes), 13);
}

void send_contour_entry(CommandSink& sink, const CutJobRecord& record, int index)
{
    // An entry of this kind cuts the closed set that stands at its own place, when there is one.
    if (index >= std::ssize(record.closed_sets))
        return;
    const std::optional<int> condition = read_condition(sink);
    if (condition)
        sink.send(command(fmt::format("TC3,{}", static_cast<int>(*condition * 0.66))));
    const CutContourSet& set = record.closed_sets[index];
    if (record.standard_move != 0)
        cut_contours_in_order(sink, set, record.hanger_spacing_in, 0);
    else
        cut_closed_contours(sink, set, ShapeBox::of(record.entries[index]), record.hanger_spacing_in, 0);
    if (condition)
        sink.send(command(fmt::format("TC3,{}", *condition)));
}

void send_shapes(CommandSink& sink, const CutJobRecord& record)
{
    for (const int index : record.order) {
        const CutEntry& entry = record.entries[index];
        if (!entry.active)
            continue;
        const ShapeBox box = ShapeBox::of(entry);
        switch (static_cast<EntryKind>(entry.kind)) {
        case EntryKind::Rectangle:
            cut_rectangle(sink, box, record.spread_in, record.hanger_size_in, record.hanger_spacing_in);
            break;
        case EntryKind::RoundedRectangle:
            cut_rounded_rectangle(sink, box, entry.value, record.spread_in, record.hanger_size_in,
                                  record.hanger_spacing_in);
            break;
        case EntryKind::Ellipse:
            cut_ellipse(sink, box, record.spread_in, record.hanger_size_in, record.hanger_spacing_in);
            break;
        case EntryKind::ContourPath:
            // A job file holds no contour paths of this kind.
            if (sink.can_ask())
                send_contour_entry(sink, record, index);
            break;
        }
    }
}

int job_number(const std::filesystem::path& request_path)
{
    const std::string name = request_path.filename().string();
    const std::size_t dash = name.rfind('-');
    if (dash == std::string::npos)
        return 0;
    return leading_number<int>(std::string_view(name).substr(dash + 1)).value_or(0);
}

void put(std::string& bytes, std::size_t offset, std::string_view text)
{
    bytes.replace(offset, text.size(), text);
}

void put_u32(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

void find_marks(CommandSink& sink, const RegistrationMarks& marks, StepPoint tool_offset, int area_height,
                std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point give_up = Clock::now() + limit;
    const int y0 = area_height / 2 - to_steps(marks.origin_x_in) + kSearchInset;
    const int x0 = to_steps(marks.origin_y_in) - kSearchInset;
    const std::string search = mark_search(marks);
    sink.send(command("TC1008,2,0"));
    if (tool_offset.x > 10 || tool_offset.y > 10)
        sink.send(command(fmt::format("M{},{}", tool_offset.x, tool_offset.y)));
    else
        sink.send(command(fmt::format("M{},{}", 70, y0)));
    sink.send(search);
    bool retried = false;
    for (;;) {
        sink.send(escape(".C11:"));
        const std::optional<std::string> answer = sink.receive(kAnswerBytes);
        if (!answer)
            throw CutterLost("no answer to the mark search");
        const std::optional<int> found = number_in(answer, 5);
        if (found == kMarksFound)
            return;
        if (found == kMarksMissed) {
            if (retried)
                fail("the cutter did not find the registration marks.");
            sink.send(escape(".C10:"));
            sink.send(command(fmt::format("M{},{}", x0, y0)));
            sink.send(search);
            retried = true;
        }
        // A cutter that keeps searching, or answers what means nothing here, is given up on in the end.
        if (Clock::now() >= give_up)
            fail(fmt::format("the cutter was still searching for the registration marks after {} seconds.",
                             std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
        std::this_thread::sleep_for(kPollPause);
    }
}

void send_cut(CommandSink& sink, CutJobRecord& record, int area_width)
{
    send_contours(sink, record);
    if (record.horizontal_edges) {
        const int origin = to_steps(record.marks.origin_y_in);
        if (sink.can_ask())
            set_line_limits(record, -origin, area_width - origin + kLineOverrun);
        else
            set_line_limits(record, kFileLowestLine, area_width + kFileOverrun);
        cut_shared_edges(sink, record);
    } else {
        send_shapes(sink, record);
    }
}

std::vector<std::string> contour_files(const CutJobRecord& record)
{
    std::vector<std::string> files;
    for (const auto* sets : {&record.closed_sets, &record.open_sets})
        for (const CutContourSet& set : *sets)
            if (set.is_svg() && std::find(files.begin(), files.end(), set.svg_path) == files.end())
                files.push_back(set.svg_path);
    return files;
}

std::string cut_commands_for_file(const CutJobRecord& record)
{
    CutJobRecord copy = record;
    CommandRecorder recorder;
    recorder.send(command("TC1007,4,20,TC1007,8,1,TC1004,11,0"));
    const int span = to_steps(static_cast<float>(record.marks.count) * record.marks.along_in * 0.25f);
    if (!record.registration_off) {
        recorder.send(command("TC1008,2,0"));
        recorder.send(command(fmt::format("M{},{}", kFileSearchStart.first, kFileSearchStart.second)));
        recorder.send(mark_search(record.marks));
    } else {
        recorder.send(command("TC1008,2,2000"));
    }
    send_cut(recorder, copy, span);
    recorder.send(command("TB0,H"));
    return recorder.commands();
}

std::string job_file_base_name(const std::filesystem::path& request_path)
{
    return fmt::format("D{:08d}", job_number(request_path));
}

std::string xpf_file(std::string_view base_name, std::string_view commands)
{
    constexpr std::size_t kHeaderBytes = 256;
    constexpr std::size_t kCommandHeaderBytes = 128;
    constexpr int kNameLength = 9;
    std::string bytes(kHeaderBytes + kCommandHeaderBytes, '\0');
    put(bytes, 0, "\x89GRAPHTEC XPF\r\n");
    bytes[18] = 1;
    put(bytes, 20, "Orvalestra");
    put_u32(bytes, 52, static_cast<std::uint32_t>(-192));
    put_u32(bytes, 56, static_cast<std::uint32_t>(-90));
    put(bytes, 60, base_name.substr(0, kNameLength));
    put_u32(bytes, 80, kHeaderBytes);
    put(bytes, kHeaderBytes, "COMMAND_PART\r\n");
    put_u32(bytes, kHeaderBytes + 20, static_cast<std::uint32_t>(commands.size()));
    put(bytes, kHeaderBytes + 126, "\r\n");
    bytes += commands;
    return bytes;
}

int run_cut_job(const CutJobRequest& request)
{
    JobText text("");
    try {
        text = get_strings(request.request_path);
    } catch (const std::system_error& error) {
        fail(fmt::format("couldn't read the cut request {} ({}).", request.request_path.string(),
                         error.code().message()));
    }
    const CutRequestSummary summary = summarise_cut_request(text);
    if (summary.entry_count <= 0) {
        fmt::print("No cut data\n");
        return 0;
    }
    CutRequest read = read_cut_request(text);
    if (!read.record)
        throw ProgramError(1, read.failure);
    CutJobRecord& record = *read.record;
    if (request.confine)
        request.confine(record);

    if (request.save) {
        const std::string base_name = job_file_base_name(request.request_path);
        const std::filesystem::path path = request.save_folder / (base_name + ".xpf");
        try {
            replace_file(path, xpf_file(base_name, cut_commands_for_file(record)));
        } catch (const std::system_error& error) {
            fail(fmt::format("couldn't write the cutter job file {} ({}).", path.string(), error.code().message()));
        }
        fmt::print("Saved the cut as {}\n", path.string());
        return 0;
    }

    CutterLink link = open_link(summary);
    const CutterState state = ask_cutter(link);
    LinkSink sink(link);
    try {
        if (!record.registration_off)
            find_marks(sink, record.marks, state.tool_offset, state.upper_right.y - state.lower_left.y);
        else
            sink.send(command("TC1008,2,2000"));
        send_cut(sink, record, state.upper_right.x - state.lower_left.x);
        sink.send(command("TB0,H"));
    } catch (const CutterLost& lost) {
        fail(fmt::format("Cutter communication error ({}); the cut is incomplete.", lost.what()));
    }
    if (!link.close_link({kCloseTime}))
        fail(fmt::format("Cutter communication error ({}); the cut may be incomplete.", link.failure()));
    return 0;
}

} // namespace ov::cutter
