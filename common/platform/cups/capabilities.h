// What a CUPS queue can do, as the layout program's printer contexts and the gateways that print through system
// printers both need it: papers with their sizes and margins, media types, sources, resolutions and qualities, and the
// device values that a chosen paper and resolution give. Both sides compute those from here, so they agree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ov {

/// A paper of a queue, in hundredths of a millimetre.
struct QueuePaper {
    std::string name;
    int width_hmm = 0;
    int length_hmm = 0;
    int left_hmm = 0;
    int bottom_hmm = 0;
    int right_hmm = 0;
    int top_hmm = 0;

    bool operator==(const QueuePaper&) const = default;
};

struct QueueResolution {
    int across_dpi = 0;
    int down_dpi = 0;

    bool operator==(const QueueResolution&) const = default;
};

/// Lists are in the queue's order. A default that the queue does not name is empty or 0.
struct QueueCapabilities {
    std::string make_and_model;
    std::vector<QueuePaper> papers;
    std::vector<std::string> media_types;
    /// What the queue shows for each media type, by position: the name of its driver's choice (a PPD's
    /// "MediaType" text), or the keyword where the queue has no other.
    std::vector<std::string> media_type_names;
    std::vector<std::string> sources;
    std::vector<QueueResolution> resolutions;
    /// IPP's print-quality values: 3 draft, 4 normal, 5 high.
    std::vector<int> qualities;
    std::string default_paper;
    std::string default_media_type;
    std::string default_source;
    QueueResolution default_resolution;
    int default_quality = 0;
};

/// Throws std::system_error as the queue functions do.
QueueCapabilities read_queue_capabilities(const std::string& queue);
/// The scheduler's default queue; nothing when it has none or does not answer.
std::optional<std::string> default_system_printer();

/// The queue's keyword for the medium that `name` names: a keyword of the queue as it stands, or the one whose shown
/// name it is, in any letter case. Nothing when the queue has none.
std::optional<std::string> queue_media_type(const QueueCapabilities& capabilities, std::string_view name);

/// The position of `name` in `names` counting from 1; 0 for a name that is not there (a custom choice).
int position_from_one(const std::vector<std::string>& names, const std::string& name);
/// The paper positions, counting from 1.
int paper_position(const QueueCapabilities& capabilities, const std::string& paper);

/// The paper that printer settings choose on a queue: a listed paper by its position from 1; else their own size, in
/// tenths of a millimetre, with the first paper's margins; else the first paper. Nothing when the queue lists none
/// and the settings give no size.
QueuePaper chosen_paper(const QueueCapabilities& capabilities, int position, int width_tenths, int length_tenths);
/// The settings' resolution (down 0 is as across), else the queue's default.
QueueResolution chosen_resolution(const QueueCapabilities& capabilities, int across_dpi, int down_dpi);
/// The widest of the queue's papers, in hundredths of a millimetre; 0 when it lists none.
int widest_paper_hmm(const QueueCapabilities& capabilities);

/// The driver's device values for a paper at a resolution: printable width and height, dots per inch across and
/// down, bits per pixel, planes, physical width and height, physical offsets across and down, scaling factors,
/// bit-block alignment, raster and colour-management capabilities.
using DeviceValues = std::array<int, 15>;
enum DeviceValue : std::size_t {
    kHorzRes,
    kVertRes,
    kLogPixelsX,
    kLogPixelsY,
    kBitsPixel,
    kPlanes,
    kPhysicalWidth,
    kPhysicalHeight,
    kPhysicalOffsetX,
    kPhysicalOffsetY,
    kScalingFactorX,
    kScalingFactorY,
    kBltAlignment,
    kRasterCaps,
    kColorMgmtCaps,
};
DeviceValues device_values(const QueuePaper& paper, const QueueResolution& resolution);

/// Margins in inches from device values, as the layout program reads them: in portrait the left and right margins
/// share the width that is not printable; in landscape the top and bottom do.
struct DeviceMargins {
    float left_in = 0;
    float right_in = 0;
    float top_in = 0;
    float bottom_in = 0;
};
DeviceMargins margins_from_device_values(const DeviceValues& values, bool landscape);

} // namespace ov
