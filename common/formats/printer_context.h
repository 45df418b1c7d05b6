// Printer contexts: a system printer with the settings of its driver, as saved settings and jobs carry it to the
// gateways that print through the system's printers.
//
// A driver settings block is a 220-byte public record, little-endian with UTF-16 texts, followed by the driver's
// private bytes. Here the private bytes hold the CUPS options of the queue as "name=value" texts in UTF-8, each ended
// by a NUL. The serialised context, the printer-context block, is the driver settings block, then the printer name and
// the output port, each as a 32-bit byte length and UTF-16LE text with its terminating zero.
#pragma once

#include "platform/bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ov {

/// The public part of a driver settings block, field for field. Paper lengths are in tenths of a millimetre.
struct DriverSettings {
    static constexpr std::size_t kSize = 220;
    /// Code units of the two name fields, their terminator included.
    static constexpr std::size_t kNameUnits = 32;

    /// Bits of `dmFields`: which of the fields the driver is to take.
    static constexpr std::uint32_t kOrientationField = 0x1;
    static constexpr std::uint32_t kPaperSizeField = 0x2;
    static constexpr std::uint32_t kPaperLengthField = 0x4;
    static constexpr std::uint32_t kPaperWidthField = 0x8;

    std::u16string dmDeviceName;
    std::uint16_t dmSpecVersion = 0;
    std::uint16_t dmDriverVersion = 0;
    /// Bytes of the public part and of the private bytes that follow it.
    std::uint16_t dmSize = kSize;
    std::uint16_t dmDriverExtra = 0;
    std::uint32_t dmFields = 0;
    std::int16_t dmOrientation = 0;
    std::int16_t dmPaperSize = 0;
    std::int16_t dmPaperLength = 0;
    std::int16_t dmPaperWidth = 0;
    std::int16_t dmScale = 0;
    std::int16_t dmCopies = 0;
    std::int16_t dmDefaultSource = 0;
    std::int16_t dmPrintQuality = 0;
    std::int16_t dmColor = 0;
    std::int16_t dmDuplex = 0;
    std::int16_t dmYResolution = 0;
    std::int16_t dmTTOption = 0;
    std::int16_t dmCollate = 0;
    std::u16string dmFormName;
    std::uint16_t dmLogPixels = 0;
    std::uint32_t dmBitsPerPel = 0;
    std::uint32_t dmPelsWidth = 0;
    std::uint32_t dmPelsHeight = 0;
    std::uint32_t dmNup = 0;
    std::uint32_t dmDisplayFrequency = 0;
    std::uint32_t dmICMMethod = 0;
    std::uint32_t dmICMIntent = 0;
    std::uint32_t dmMediaType = 0;
    std::uint32_t dmDitherType = 0;
    std::uint32_t dmReserved1 = 0;
    std::uint32_t dmReserved2 = 0;
    std::uint32_t dmPanningWidth = 0;
    std::uint32_t dmPanningHeight = 0;

    bool operator==(const DriverSettings&) const = default;
};

/// A whole driver settings block: `dmSize` becomes 220 and `dmDriverExtra` the number of private bytes. Names are cut
/// to 31 code units. Throws std::length_error for more than 65535 private bytes.
Bytes encode_driver_settings(const DriverSettings& settings, ByteView private_bytes);
/// The public fields of a block. A block whose public part is shorter than 220 bytes leaves the later fields at 0.
/// Throws StreamError when the block is shorter than its two size fields say, or too short to hold them.
DriverSettings decode_driver_settings(ByteView block);
/// Bytes of a whole block as its size fields give them. Throws StreamError as `decode_driver_settings` does.
std::size_t driver_settings_size(ByteView block);
/// The private bytes of a block.
ByteView driver_private_bytes(ByteView block);

struct CupsOption {
    std::string name;
    std::string value;

    bool operator==(const CupsOption&) const = default;
};

/// Each option as "name=value" and a NUL.
Bytes encode_cups_options(const std::vector<CupsOption>& options);
/// Texts between NULs; a text without "=" or with an empty name is no option and is passed over.
std::vector<CupsOption> decode_cups_options(ByteView private_bytes);

/// What the driver says it can do, read when a printer is chosen. Everything is empty or 0 when nothing was read.
struct PrinterCapabilities {
    struct Size {
        std::int32_t width = 0;
        std::int32_t length = 0;
        bool operator==(const Size&) const = default;
    };
    struct Margins {
        float left_in = 0;
        float right_in = 0;
        float top_in = 0;
        float bottom_in = 0;
        bool operator==(const Margins&) const = default;
    };
    /// Units of the fixed-size names the driver reports.
    static constexpr std::size_t kMediaNameUnits = 64;
    static constexpr std::size_t kPaperNameUnits = 64;
    static constexpr std::size_t kBinNameUnits = 24;
    static constexpr std::size_t kQualityTextUnits = 26;

    std::u16string printer_name;
    std::u16string output_port;
    std::uint32_t max_paper_width = 0;
    std::uint32_t max_paper_length = 0;
    std::uint32_t min_paper_width = 0;
    std::uint32_t min_paper_length = 0;
    std::int32_t landscape_rotation_deg = 0;
    std::vector<std::u16string> media_type_names;
    std::vector<std::u16string> media_ready_names;
    std::vector<std::uint32_t> media_type_ids;
    std::vector<std::u16string> paper_names;
    std::vector<std::u16string> bin_names;
    std::vector<Size> paper_sizes;
    std::vector<std::uint16_t> paper_ids;
    std::vector<std::uint16_t> bin_ids;
    std::vector<Size> resolutions;
    /// Horizontal and vertical size in pixels and dots per inch, bits per pixel, planes, physical width and height,
    /// physical offsets, scaling factors, bit-block alignment, raster and colour-management capabilities.
    std::array<std::int32_t, 15> device_capabilities{};
    std::int32_t paper_size_id = 0;
    std::int32_t paper_width = 0;
    std::int32_t paper_length = 0;
    bool landscape = false;
    std::u16string colour_profile_path;
    Margins margins;
    std::array<Margins, 3> margin_copies{};
    std::int32_t colour_management_method = 0;
    std::int32_t colour_management_intent = 0;
    std::int32_t print_quality = 0;
    std::u16string quality_text;
    std::int32_t copies = 1;

    bool operator==(const PrinterCapabilities&) const = default;
};

/// One system printer with its driver settings. The printing subsystem fills the capabilities.
class CPrinterContext {
public:
    /// Code units of a name, its terminator not counted.
    static constexpr std::size_t kNameUnits = 255;

    /// Names longer than 255 code units are cut. Takes the driver settings block as its size fields give it, and
    /// throws StreamError when `driver_settings` is shorter than that.
    CPrinterContext(std::u16string_view printer_name, std::u16string_view output_port, ByteView driver_settings);

    const std::u16string& printer_name() const { return printer_name_; }
    const std::u16string& output_port() const { return output_port_; }
    const Bytes& driver_settings() const { return driver_settings_; }
    /// Empty until the first `ToHexText`.
    const std::string& text_form() const { return text_form_; }

    /// Empties what the driver reported: the name copies, the lists and the colour profile path.
    void FreeBuffers();
    /// A paper of this size for the driver. A paper width already set stays. Lengths beyond the 16 bits of the fields
    /// are cut to the longest they hold; settings whose public part has no paper fields stay as they are.
    void SetCustomPaperSize(double width_in, double length_in);

    /// The printer-context block.
    Bytes ToBlock() const;
    /// The block as text, two digits per byte with the low half first, kept as the text form. Twice the block long.
    const std::string& ToHexText();

    PrinterCapabilities capabilities;
    /// File names of the colour profiles of the printer.
    std::vector<std::string> profile_names;
    std::string make_and_model;

private:
    std::u16string printer_name_;
    std::u16string output_port_;
    Bytes driver_settings_;
    std::string text_form_;
};

/// A printer-context block taken apart, as the gateways read it.
struct PrinterContextBlock {
    Bytes driver_settings;
    std::u16string printer_name;
    std::u16string output_port;
};

/// Throws StreamError for a block that ends early or a name of an odd byte length. Bytes after the port are ignored.
PrinterContextBlock decode_printer_context_block(ByteView block);

/// A context file, which the layout program keeps per system printer: the printer name and the output port, each as a
/// 32-bit byte length and UTF-16LE text with its terminating zero, then the driver settings block with its length
/// in front. Unlike the block, the driver settings come last.
inline constexpr std::uint32_t kLongestContextName = 512;
Bytes encode_context_file(const CPrinterContext& context);
/// Throws StreamError for a file that ends early, a name length of 0, over 512 or odd, a name without its terminator
/// within its length, or a driver settings length of 0 or below what the block's own size fields say.
PrinterContextBlock decode_context_file(ByteView file);

} // namespace ov
