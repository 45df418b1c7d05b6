/*
 * Reads what a CUPS queue offers and turns a choice of paper and resolution into device values and
 * margins. read_queue_capabilities opens a connection, finds the queue and copies papers, media
 * types, sources, resolutions and qualities into a plain structure, so that nothing owned by CUPS
 * outlives the call. The functions after it work on that structure alone: they look up names and
 * positions, choose a paper or resolution, and convert lengths to dots. Lengths are in hundredths
 * of a millimetre, the unit of cups_size_t, until device_values converts them.
 */
#include "platform/cups/capabilities.h"

#include <cups/cups.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace ov {
namespace {

constexpr int kConnectTimeoutMs = 30'000;
// An inch is 25.4 mm, or 2540 hundredths of a millimetre.
constexpr int kHmmPerInch = 2540;
constexpr int kHmmPerTenthMm = 10;
constexpr int kBitsPerPixel = 24;
/// The device prints bitmaps and scales them: what a system driver of a photo printer reports.
constexpr int kRasterCapabilities = 0x7E99;

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

// Opens a blocking connection to the configured scheduler and throws std::system_error when there
// is none. The returned pointer closes it on every way out.
Connection connect()
{
    // A null password cancels authentication, so CUPS does not stop to ask for one on the
    // terminal.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);
    Connection connection(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr),
        httpClose);
    if (!connection)
        throw std::system_error(std::make_error_code(std::errc::connection_refused), "CUPS scheduler");
    return connection;
}

// A missing attribute gives an empty list, and values that are not strings are left out.
std::vector<std::string> strings_of(ipp_attribute_t* attribute)
{
    std::vector<std::string> values;
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        if (const char* value = ippGetString(attribute, i, nullptr))
            values.emplace_back(value);
    return values;
}

std::string string_of(ipp_attribute_t* attribute)
{
    const char* value = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    // A null pointer must not reach the std::string constructor.
    return value ? value : "";
}

/// One quoted text of a strings file, from `at`, with its escapes undone; `at` moves past it.
std::optional<std::string> quoted_at(std::string_view text, std::size_t& at)
{
    // Skips whatever stands between two texts, such as the equals sign and the semicolon.
    at = text.find('"', at);
    if (at == text.npos)
        return std::nullopt;
    std::string value;
    for (++at; at < text.size(); ++at) {
        char c = text[at];
        if (c == '"') {
            ++at;
            return value;
        }
        // A backslash before n or t gives a newline or a tab; before any other character, such as
        // a quote, it gives that character and keeps the quote from ending the text.
        if (c == '\\' && at + 1 < text.size()) {
            c = text[++at];
            c = c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
        value += c;
    }
    // The text ended before the closing quote, so the unfinished piece is dropped.
    return std::nullopt;
}

/// What the queue shows for each of its media-type keywords, from the strings file that its scheduler serves
/// ("media-type.KEYWORD" = "TEXT";). It is asked over the connection at hand: the file's own address names a host
/// that a scheduler on a local socket alone does not listen on.
std::vector<std::pair<std::string, std::string>> media_type_texts(http_t* http, const std::string& queue)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    // The address merely names the queue; the request travels over `http`.
    const std::string uri = "ipp://localhost/printers/" + queue;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-strings-uri");
    // cupsDoRequest frees the request, so the response alone is left to delete.
    ipp_t* response = cupsDoRequest(http, request, "/");
    const std::string strings_uri =
        string_of(response ? ippFindAttribute(response, "printer-strings-uri", IPP_TAG_URI) : nullptr);
    // string_of has already copied the address, which belongs to the response.
    ippDelete(response);
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    // The address is split for the sake of its resource path; the host and port go unused. An
    // empty result here makes the caller show the keywords themselves.
    if (strings_uri.empty() ||
        httpSeparateURI(HTTP_URI_CODING_ALL, strings_uri.c_str(), scheme, sizeof scheme, user, sizeof user, host,
                        sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
        return {};
    // The temporary file disappears when it is closed, which the pointer does on each return.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::tmpfile(), std::fclose);
    if (!file || cupsGetFd(http, resource, fileno(file.get())) != HTTP_STATUS_OK)
        return {};
    std::string text;
    // cupsGetFd wrote through the descriptor and left the position at the end.
    std::rewind(file.get());
    for (int c; (c = std::fgetc(file.get())) != EOF;)
        text += static_cast<char>(c);
    constexpr std::string_view kPrefix = "media-type.";
    std::vector<std::pair<std::string, std::string>> texts;
    // Texts are taken in pairs, key then value, and `at` moves on with each. The first incomplete
    // pair ends the loop. A key "media-type.photo" with the value "Photo Paper" is kept as photo
    // and Photo Paper.
    for (std::size_t at = 0;;) {
        const std::optional<std::string> key = quoted_at(text, at);
        const std::optional<std::string> value = key ? quoted_at(text, at) : std::nullopt;
        if (!value)
            return texts;
        if (key->starts_with(kPrefix))
            texts.emplace_back(key->substr(kPrefix.size()), *value);
    }
}

QueueResolution resolution_at(ipp_attribute_t* attribute, int index)
{
    QueueResolution resolution;
    ipp_res_t units = IPP_RES_PER_INCH;
    resolution.across_dpi = ippGetResolution(attribute, index, &resolution.down_dpi, &units);
    // Multiplying before dividing keeps the precision: 118 dots per centimetre become 29972 / 100
    // = 299 per inch, rounded down.
    if (units == IPP_RES_PER_CM) {
        resolution.across_dpi = resolution.across_dpi * 254 / 100;
        resolution.down_dpi = resolution.down_dpi * 254 / 100;
    }
    return resolution;
}

// Drops the fraction of a dot: 21590 at 600 dpi gives 21590 * 600 / 2540 = 5100. The product is
// formed in 64 bits, since a long roll at a high resolution can exceed an int.
int to_dots(int hmm, int dpi)
{
    return static_cast<int>(static_cast<long long>(hmm) * dpi / kHmmPerInch);
}

} // namespace

// Throws std::system_error when the scheduler cannot be reached or does not know the queue. When
// the queue is found but its details are not, just the make and model may be filled in.
QueueCapabilities read_queue_capabilities(const std::string& name)
{
    const Connection connection = connect();
    http_t* http = connection.get();
    cups_dest_t* queue = cupsGetNamedDest(http, name.c_str(), nullptr);
    if (!queue)
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), name);
    QueueCapabilities capabilities;
    if (const char* model = cupsGetOption("printer-make-and-model", queue->num_options, queue->options))
        capabilities.make_and_model = model;
    if (cups_dinfo_t* info = cupsCopyDestInfo(http, queue)) {
        const int count = cupsGetDestMediaCount(http, queue, info, 0);
        for (int index = 0; index < count; ++index) {
            cups_size_t size{};
            // A size that cannot be read is left out, so positions in `papers` count the sizes
            // that were kept.
            if (cupsGetDestMediaByIndex(http, queue, info, index, 0, &size))
                capabilities.papers.push_back(
                    {size.media, size.width, size.length, size.left, size.bottom, size.right, size.top});
        }
        cups_size_t size{};
        if (cupsGetDestMediaDefault(http, queue, info, 0, &size))
            capabilities.default_paper = size.media;
        capabilities.media_types = strings_of(cupsFindDestSupported(http, queue, info, "media-type"));
        const auto texts = media_type_texts(http, name);
        // One name is added for each keyword, the keyword itself when there is no text, so both
        // lists share their indices. queue_media_type relies on that.
        for (const std::string& type : capabilities.media_types) {
            const auto text = std::ranges::find(texts, type, &std::pair<std::string, std::string>::first);
            capabilities.media_type_names.push_back(text != texts.end() ? text->second : type);
        }
        capabilities.sources = strings_of(cupsFindDestSupported(http, queue, info, "media-source"));
        capabilities.default_media_type = string_of(cupsFindDestDefault(http, queue, info, "media-type"));
        capabilities.default_source = string_of(cupsFindDestDefault(http, queue, info, "media-source"));
        if (ipp_attribute_t* resolutions = cupsFindDestSupported(http, queue, info, "printer-resolution"))
            for (int i = 0; i < ippGetCount(resolutions); ++i)
                capabilities.resolutions.push_back(resolution_at(resolutions, i));
        // A queue that states no default leaves the field as the structure initialises it.
        if (ipp_attribute_t* resolution = cupsFindDestDefault(http, queue, info, "printer-resolution"))
            capabilities.default_resolution = resolution_at(resolution, 0);
        if (ipp_attribute_t* qualities = cupsFindDestSupported(http, queue, info, "print-quality"))
            for (int i = 0; i < ippGetCount(qualities); ++i)
                capabilities.qualities.push_back(ippGetInteger(qualities, i));
        if (ipp_attribute_t* quality = cupsFindDestDefault(http, queue, info, "print-quality"))
            capabilities.default_quality = ippGetInteger(quality, 0);
        // The attributes found above belong to `info`, so it is freed after the last of them has
        // been copied.
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, queue);
    return capabilities;
}

// An unreachable scheduler counts as having no default printer, so the exception from connect ends
// here.
std::optional<std::string> default_system_printer()
{
    Connection connection(nullptr, httpClose);
    try {
        connection = connect();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    // A null name asks CUPS for the default destination.
    cups_dest_t* queue = cupsGetNamedDest(connection.get(), nullptr, nullptr);
    if (!queue)
        return std::nullopt;
    // The name belongs to the destination and must be copied before that is freed.
    std::string name = queue->name;
    cupsFreeDests(1, queue);
    return name;
}

// Accepts either a keyword or the text shown for it, and returns the keyword. An exact keyword
// wins over a shown text, which is compared without regard to case; of equal texts the first
// counts.
std::optional<std::string> queue_media_type(const QueueCapabilities& capabilities, std::string_view name)
{
    const auto same = [&](std::string_view other) {
        return std::ranges::equal(name, other, [](char a, char b) {
            // std::tolower is undefined for negative values, which bytes above 127 have where char
            // is signed.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    if (name.empty())
        return std::nullopt;
    for (const std::string& type : capabilities.media_types)
        if (type == name)
            return type;
    // Both sizes bound the index, in case a structure was filled with lists of different lengths.
    for (std::size_t i = 0; i < capabilities.media_type_names.size() && i < capabilities.media_types.size(); ++i)
        if (same(capabilities.media_type_names[i]))
            return capabilities.media_types[i];
    return std::nullopt;
}

// Counts from one, so that zero can mean that the name is not in the list.
int position_from_one(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

// The result fits the `position` of chosen_paper, where zero selects no listed paper.
int paper_position(const QueueCapabilities& capabilities, const std::string& paper)
{
    const auto found = std::ranges::find(capabilities.papers, paper, &QueuePaper::name);
    return found == capabilities.papers.end() ? 0 : static_cast<int>(found - capabilities.papers.begin()) + 1;
}

// A valid position wins over the measures. Otherwise the first paper, if there is one, supplies
// the margins and, unless both measures are positive, the size as well.
QueuePaper chosen_paper(const QueueCapabilities& capabilities, int position, int width_tenths, int length_tenths)
{
    const std::vector<QueuePaper>& papers = capabilities.papers;
    if (position >= 1 && static_cast<std::size_t>(position) <= papers.size())
        return papers[static_cast<std::size_t>(position - 1)];
    QueuePaper paper = papers.empty() ? QueuePaper() : papers.front();
    if (width_tenths > 0 && length_tenths > 0) {
        // The first paper's name no longer fits the new size. Measures of 2100 by 2970 become
        // 21000 by 29700.
        paper.name.clear();
        paper.width_hmm = width_tenths * kHmmPerTenthMm;
        paper.length_hmm = length_tenths * kHmmPerTenthMm;
    }
    return paper;
}

QueueResolution chosen_resolution(const QueueCapabilities& capabilities, int across_dpi, int down_dpi)
{
    // With `across_dpi` given and `down_dpi` not, the resolution is the same both ways; without
    // `across_dpi`, the other is ignored.
    if (across_dpi > 0)
        return {across_dpi, down_dpi > 0 ? down_dpi : across_dpi};
    return capabilities.default_resolution;
}

// Zero when the queue lists no papers.
int widest_paper_hmm(const QueueCapabilities& capabilities)
{
    int widest = 0;
    for (const QueuePaper& paper : capabilities.papers)
        widest = std::max(widest, paper.width_hmm);
    return widest;
}

DeviceValues device_values(const QueuePaper& paper, const QueueResolution& resolution)
{
    // Starts from zeros, so entries that are not set below read as zero.
    DeviceValues values{};
    const int across = resolution.across_dpi;
    const int down = resolution.down_dpi > 0 ? resolution.down_dpi : across;
    values[kLogPixelsX] = across;
    values[kLogPixelsY] = down;
    values[kBitsPixel] = kBitsPerPixel;
    values[kPlanes] = 1;
    // A paper of 21590 by 27940 at 600 dpi measures 5100 by 6600 dots.
    values[kPhysicalWidth] = to_dots(paper.width_hmm, across);
    values[kPhysicalHeight] = to_dots(paper.length_hmm, down);
    values[kPhysicalOffsetX] = to_dots(paper.left_hmm, across);
    // The vertical offset is measured from the top edge, so it takes the top margin and not the
    // bottom one.
    values[kPhysicalOffsetY] = to_dots(paper.top_hmm, down);
    // Each margin is rounded on its own, so that none is off by more than a dot.
    values[kHorzRes] = values[kPhysicalWidth] - values[kPhysicalOffsetX] - to_dots(paper.right_hmm, across);
    // The printable length is what both margins leave: 6600 dots with margins of 635, or 150 dots,
    // gives 6300.
    values[kVertRes] = values[kPhysicalHeight] - values[kPhysicalOffsetY] - to_dots(paper.bottom_hmm, down);
    values[kRasterCaps] = kRasterCapabilities;
    return values;
}

// Recovers margins in inches from device values. Along one direction the two margins are kept
// apart, and along the other their sum is shared equally; `landscape` decides which direction is
// which.
DeviceMargins margins_from_device_values(const DeviceValues& v, bool landscape)
{
    const float across = static_cast<float>(v[kLogPixelsX]);
    const float down = static_cast<float>(v[kLogPixelsY]);
    // Without a resolution the divisions below have no meaning, so default margins are returned.
    if (across <= 0 || down <= 0)
        return {};
    DeviceMargins margins;
    if (landscape) {
        margins.left_in = static_cast<float>(v[kPhysicalOffsetX]) / across;
        // What remains of the page after the offset and the printable width is the margin on the
        // far side.
        margins.right_in = static_cast<float>(v[kPhysicalWidth] - v[kPhysicalOffsetX] - v[kHorzRes]) / across;
        // 6600 dots of which 6300 are printable leave 300; at 600 dpi that is 300 / 1200 = 0.25
        // inches for each edge.
        margins.top_in = margins.bottom_in = static_cast<float>(v[kPhysicalHeight] - v[kVertRes]) / (2 * down);
    } else {
        // The left and right margins become equal here even when the device's own differ, while
        // top and bottom keep their difference.
        margins.left_in = margins.right_in = static_cast<float>(v[kPhysicalWidth] - v[kHorzRes]) / (2 * across);
        margins.top_in = static_cast<float>(v[kPhysicalOffsetY]) / down;
        margins.bottom_in = static_cast<float>(v[kPhysicalHeight] - v[kPhysicalOffsetY] - v[kVertRes]) / down;
    }
    return margins;
}

} // namespace ov
