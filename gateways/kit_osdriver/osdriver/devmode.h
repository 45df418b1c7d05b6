// The settings block that the Epson models' driver takes: its public fields and the private fields after them, which
// only that driver reads. The system's printers get the paper from it, so it is built even where no driver reads the
// rest.
#pragma once

#include "formats/printer_context.h"
#include "gateways/kit_osdriver/osdriver/settings.h"
#include "platform/cups/capabilities.h"
#include "platform/cups/queues.h"

#include <span>

namespace ov::osdriver {

/// A paper that the driver lists, in tenths of a millimetre as the settings count, and as the queue gives it.
struct DriverPaper {
    std::uint16_t number = 0;
    int width = 0;
    int length = 0;
    int width_hmm = 0;
    int length_hmm = 0;
};

/// The number of the driver's own size, given by width and length.
inline constexpr std::int16_t kUserDefinedPaper = 256;

/// The papers of a queue, numbered after the user-defined size.
std::vector<DriverPaper> driver_papers(const std::vector<QueuePaper>& media);

/// The first paper within `tolerance` tenths of a millimetre of the page in both directions.
std::optional<DriverPaper> find_paper(std::span<const DriverPaper> papers, float width_in, float length_in,
                                      int tolerance);

/// The whole block, public part first. Fields that would lie beyond it are not written.
class DevmodeBlock {
public:
    explicit DevmodeBlock(std::size_t private_bytes);

    ov::DriverSettings fields;

    void u8(std::size_t offset, std::uint8_t value);
    void u16(std::size_t offset, std::uint16_t value);
    void u32(std::size_t offset, std::uint32_t value);

    ByteView private_bytes() const { return private_; }
    Bytes encode() const { return encode_driver_settings(fields, private_); }

private:
    template <class T>
    void put(std::size_t offset, T value);

    Bytes private_;
};

/// The settings for the Epson models. Throws ProgramError (133) for a page too long for the paper fields
/// that matches none of the driver's papers.
DevmodeBlock epson_devmode(JobSettings& settings, std::span<const DriverPaper> papers);

/// The paper that the block asks for, in hundredths of a millimetre.
struct PaperInEffect {
    int width_hmm = 0;
    int length_hmm = 0;
};
PaperInEffect paper_in_effect(const ov::DriverSettings& fields, std::span<const DriverPaper> papers);

} // namespace ov::osdriver
