// What the relay printer hands over: the port data of a document (a header, then RGB rows), and the files and
// messages that each of its pages becomes.
#pragma once

#include "platform/bytes.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace ov {

/// The header's own size, and what a reader gathers before it looks at anything.
inline constexpr std::size_t kRelayHeaderSize = 3808;
inline constexpr std::uint32_t kRelayMagic = 0x89ABCDEF;
/// The first bytes that tell a header: size, magic and the marker word, which lies in them.
inline constexpr std::size_t kRelayHeaderSignature = 32;

/// A header that is no header, or one whose geometry cannot be a page. `what()` says which field is wrong.
class RelayHeaderError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Sizes are inches, resolutions dots per inch. Texts are UTF-8 here and UTF-16 in the data.
struct RelayPortHeader {
    std::uint32_t total_length = 0;
    std::uint32_t page_size = 0; ///< bytes of one page of rows
    std::uint32_t row_stride = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float media_width_in = 0;
    float media_height_in = 0;
    float page_width_in = 0;
    float page_height_in = 0;
    /// 0 or below moves the picture right, or down, by its magnitude.
    float left_offset_in = 0;
    float top_offset_in = 0;
    float image_resolution = 0;
    float print_resolution = 0;
    std::string output_profile;
    std::string proofer_profile{"None"};
    std::string input_profile{"None"};
    std::string spool_folder;
    std::string product_folder;
    std::string target_host;
    std::string media_name;
    std::string image_folder;
    std::int32_t proofer_intent = 0;
    std::int32_t input_intent = 0;
    std::int32_t ink_set = 0;
    /// The position of the print quality.
    std::int32_t media_type = 0;
    std::int32_t monblkpt = 0;
    std::int32_t roll = 0;
    std::int32_t auto_cut = 0;
    std::int32_t borderless = 0;
    std::int32_t centre_margins = 0;
    std::int32_t printer_type = 0;
    std::int32_t paper_source = 0;
    std::int32_t rotate = 0;
    std::int32_t folder_mode = 0;
    std::int32_t open_in_layout = 0;

    bool operator==(const RelayPortHeader&) const = default;
};

/// Whether these bytes begin with size, magic and marker.
bool starts_relay_header(ByteView bytes);
/// A text longer than its field is cut at a character's end.
Bytes encode_relay_header(const RelayPortHeader& header);
/// Throws RelayHeaderError unless `bytes` holds a header whose page can be cut into rows: width and height above 0,
/// a stride of at least 3 x width, a page size of stride x height, sizes and resolutions finite and positive, offsets
/// finite, and a page whose dots can be counted in 32 bits.
RelayPortHeader decode_relay_header(ByteView bytes);

/// "%g" with 8 digits that always shows its point, as the relay's job descriptions have it: "8.5", "11.", "0.".
std::string relay_number(double value);

/// The job description of a page: one TIFF picture at the header's place, with CR LF line ends. `image_path` is
/// what the engine reads, or "Does not matter" for a queued job whose picture lies in the queue's images.
/// Line breaks inside the texts become blanks.
std::string relay_job_description(const RelayPortHeader& header, const std::string& job_name, const std::string& host,
                                  const std::string& image_path);

/// The option lines of a page that goes into a queue on this computer.
std::string relay_option_lines(const std::string& job_name, const std::string& host, std::uint32_t time);

/// "page N - DOCUMENT", on one line.
std::string relay_job_name(int page, const std::string& document);
/// Line breaks become blanks, so that a title cannot add lines to a file it is written into.
std::string single_line(std::string text);

/// "Job_PRINTER_N.tif": the name of page file N that a relay printer leaves in the spool's "tmp" folder.
std::string relay_folder_page_name(std::string_view printer, int number);
/// Whether `name` is one that `relay_folder_page_name` gives, for a valid printer name and a number above 0.
bool is_relay_folder_page_name(std::string_view name);

/// The name of the datagram socket through which the layout program hears of pages to open.
inline constexpr std::string_view kRelayMailslotName = "OVRelay_mailslot";
/// The path in UTF-16 little-endian and one zero character.
Bytes encode_relay_mailslot_message(const std::string& path);
/// The text up to the first zero character; a message of odd length loses its last byte.
std::string decode_relay_mailslot_message(ByteView message);

/// UTF-16 little-endian, and back. Malformed input becomes U+FFFD.
Bytes utf16le_of(std::string_view utf8);
std::string utf8_of_utf16le(ByteView utf16);

} // namespace ov
