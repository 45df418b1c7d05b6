/*
 * Renders PDF pages on command and passes the pixels on through a shared-memory channel. Lines
 * from the CommandReader fill one RenderCommand; a "run" line gives it to the Renderer, whose
 * reply and pixels answer() then sends out. The reader is shared: the renderer asks it between
 * portions of rows whether to give up, and answer() asks it whether the input has ended.
 * start_run() has to come before render(), because a stop left over from earlier would otherwise
 * end the new rendering.
 */
#include "converters/console/console.h"

#include "converters/console/command_reader.h"
#include "converters/pdf/render.h"
#include "formats/page_server.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "profilekit/builtin_srgb/srgb.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace std::chrono_literals;

namespace ov::console {
namespace {

/// How long a chunk may wait for the layout program before the transfer is given up.
constexpr Duration kChunkWait = 10s;
/// How often a server that waits for the pair looks whether its input has ended.
constexpr Duration kPairSlice = 1s;

enum class ExitCode { Usage = 2 };

/// Ends a rendering at its next row.
struct Stopped {};

int to_int(std::string_view text)
{
    // atoi() gives 0 for text that starts with no number, so a malformed value counts as 0 and
    // raises no error. The copy supplies the closing zero byte that a string_view need not have.
    return std::atoi(std::string(text).c_str());
}

/// The document stays open while the commands name the same path.
class Renderer {
public:
    explicit Renderer(const CommandReader& reader) : reader_(reader)
    {
        colours_.output_profile.assign(builtin_srgb_profile().begin(), builtin_srgb_profile().end());
        try {
            // This profile is optional: when it cannot be read, the exception is dropped and the
            // server starts without it.
            const std::string blend = read_file(data_root() / "color" / "DefCmykBlend.icm");
            colours_.blend_profile.assign(blend.begin(), blend.end());
        } catch (const std::exception&) {
        }
    }

    /// Fills the reply and returns the pixels as 0xFFRRGGBB words, in the order of the machine's bytes.
    Bytes render(const RenderCommand& command, PageServerReply& reply)
    {
        // Brings the rotation to 0 to 3 quarter turns, negative ones included: -90 gives -1 and
        // then 3, 450 gives 5 and then 1.
        const int turns = ((command.rotation / 90) % 4 + 4) % 4;
        // The reply starts out as a failure: page 0 becomes -1 and page 4 becomes -5, so that a
        // failed page 0 differs from a rendered one. The early returns below leave it so.
        reply = {.page = -(command.page + 1), .scale = command.scale};
        if (command.range) {
            reply.first = command.range->first;
            reply.last = command.range->second;
        }
        try {
            const pdf::Document& document = open(command.path);
            if (command.page < 0 || command.page >= document.page_count())
                return {};
            pdf::PageSize size = document.page_size(command.page);
            if (turns % 2 != 0)
                std::swap(size.width_pt, size.height_pt);
            // A command that never had a "scale:" line still has scale 0, which the check below
            // turns away.
            const long width = std::lround(size.width_pt * command.scale);
            const long height = std::lround(size.height_pt * command.scale);
            // A page wider than the reply's stride can say is no page for the screen.
            if (!(command.scale > 0) || width <= 0 || height <= 0 || width > (1 << 28) / 4 || height > (1 << 28))
                return {};
            // Four bytes a pixel. The bound on the width keeps the product at 1 << 28 or less,
            // which fits an int.
            reply.stride = static_cast<int>(width * 4);
            reply.height = static_cast<int>(height);
            if (!command.range) {
                reply.first = 0;
                reply.last = reply.height - 1;
            }
            // Both ends of the range are included, hence the + 1: rows 10 to 19 make 10 rows. A
            // range that ends before it starts makes 0 rows.
            const pdf::Window window{.left = 0,
                                     .top = reply.first,
                                     .columns = reply.stride / 4,
                                     .rows = std::max(0, reply.last - reply.first + 1)};
            Bytes pixels(static_cast<std::size_t>(window.columns) * 4 * static_cast<std::size_t>(window.rows));
            if (!window.empty())
                draw(document,
                     {.page = command.page,
                      .quarter_turns = turns,
                      .width = reply.stride / 4,
                      .height = reply.height,
                      .window = window},
                     pixels);
            // The real page number goes in only once draw() has returned, so a broken-off
            // rendering is not taken for a finished one.
            reply.page = command.page;
            return pixels;
        } catch (const Stopped&) {
        } catch (const std::exception& error) {
            std::fputs(fmt::format("Console: {}, page {}: {}\n", command.path, command.page, error.what()).c_str(),
                       stderr);
        }
        // Both handlers lead here: a stopped rendering is answered like a failed one, only without
        // a message. The server then goes on with the next command.
        reply.page = -(command.page + 1);
        return {};
    }

private:
    const pdf::Document& open(const std::string& path)
    {
        if (!document_ || document_->path() != std::filesystem::path(path)) {
            // The old document is let go before the new one is opened. If opening throws,
            // document_ stays empty, and the next command tries again even for the same path.
            document_.reset();
            if (path.empty())
                throw pdf::PdfError("no document named");
            document_.emplace(std::filesystem::path(path));
        }
        return *document_;
    }

    void draw(const pdf::Document& document, const pdf::View& view, Bytes& pixels)
    {
        // Carries the position from one call of the sink to the next, since the rows may come in
        // several portions.
        std::size_t written = 0;
        const pdf::RowSink sink = [&](ByteView rows) {
            if (reader_.stopped())
                throw Stopped{};
            // Three bytes come in and four go out for each pixel: 300 bytes of rows make 100
            // pixels and 400 bytes. The second bound drops whatever would go past the end of the
            // buffer.
            const std::size_t count = std::min(rows.size() / 3, (pixels.size() - written) / 4);
            std::uint8_t* out = pixels.data() + written;
            for (std::size_t i = 0; i < count; ++i, out += 4) {
                // The words are 0xFFRRGGBB; on this machine's byte order that is B, G, R, A in memory.
                const std::uint32_t word = 0xFF000000u | std::uint32_t(rows[3 * i]) << 16 |
                                           std::uint32_t(rows[3 * i + 1]) << 8 | rows[3 * i + 2];
                std::memcpy(out, &word, 4);
            }
            written += count * 4;
        };
        pdf::render_composite(document, view, colours_, false, sink);
        // A stop that arrives after the last portion still counts, and the reply then goes out
        // without pixels.
        if (reader_.stopped())
            throw Stopped{};
    }

    // Only a reference, so the reader must outlive the renderer; run() declares it first.
    const CommandReader& reader_;
    pdf::ColourSettings colours_;
    std::optional<pdf::Document> document_;
};

/// Writes the reply, and for an image the chunks, holding the pair throughout.
void answer(PageChannel& channel, const CommandReader& reader, const PageServerReply& reply, ByteView pixels)
{
    const std::string line = format_page_reply(reply);
    if (!reply.has_pixels()) {
        write_all(kStandardOutput, line);
        return;
    }
    // The reply line waits until the pair is held, so the chunks can follow it directly. The lock
    // lasts until the function returns. Waiting in short slices lets the loop notice the end of
    // the input, and then nothing is written.
    std::optional<NamedLock> pair;
    while (!(pair = channel.take_pair(kPairSlice)))
        if (reader.ended())
            return;
    write_all(kStandardOutput, line);
    // The reply line is already out at this point, so a failed transfer is only logged and the
    // server stays up.
    if (!channel.send(pixels, kChunkWait))
        std::fputs("Console: the layout program took no chunk; the transfer is given up.\n", stderr);
}

} // namespace

int run(const Arguments& arguments)
{
    int program_pid = 0;
    long long pair_bytes = 0;
    if (arguments.size() != 3 ||
        std::from_chars(arguments[1].data(), arguments[1].data() + arguments[1].size(), program_pid).ec !=
            std::errc() ||
        std::from_chars(arguments[2].data(), arguments[2].data() + arguments[2].size(), pair_bytes).ec != std::errc() ||
        pair_bytes <= 0)
        throw ProgramError(ExitCode::Usage, "usage: Console PID PAIR_BYTES\n");

    PageChannel channel(page_server_key_base(program_pid));
    CommandReader reader;
    Renderer renderer(reader);
    // Lives across runs: path, scale and page carry over, so a further band of the same page needs
    // only its "range:" line and "run".
    RenderCommand command;
    // The end of the input ends the loop as "quit" does. Lines that match no branch have no
    // effect.
    while (auto line = reader.next()) {
        const std::string_view text = *line;
        const auto value = [&](std::string_view key) { return text.substr(key.size()); };
        if (text.starts_with("file:")) {
            command.path = value("file:");
        } else if (text.starts_with("scale:")) {
            command.scale = std::atof(std::string(value("scale:")).c_str());
        } else if (text.starts_with("flags:")) {
            command.flags = to_int(value("flags:"));
        } else if (text.starts_with("page:")) {
            command.page = to_int(value("page:"));
        } else if (text.starts_with("rotation:")) {
            command.rotation = to_int(value("rotation:"));
        } else if (text.starts_with("range:")) {
            const std::string_view range = value("range:");
            const std::size_t colon = range.find(':');
            // "range:10:19" gives rows 10 to 19. Without a second colon the last row is 0, so
            // "range:10" makes an empty band.
            command.range.emplace(to_int(range.substr(0, colon)),
                                  colon == std::string_view::npos ? 0 : to_int(range.substr(colon + 1)));
        } else if (text == "run") {
            reader.start_run();
            const auto start = std::chrono::steady_clock::now();
            PageServerReply reply;
            const Bytes pixels = renderer.render(command, reply);
            const auto spent =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            // Reported as at least 1, even when the rendering took less than a millisecond. The
            // time includes opening the document.
            reply.time = static_cast<int>(std::max<std::int64_t>(1, spent.count()));
            answer(channel, reader, reply, pixels);
            // A band or a turn holds for its own run only.
            command.range.reset();
            command.rotation = 0;
            command.flags = 0;
        } else if (text == "quit") {
            break;
        }
    }
    return 0;
}

} // namespace ov::console
