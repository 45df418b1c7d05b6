// The families of printers that take the same commands, and the print qualities of each.
#pragma once

#include "gateways/escp/page_commands.h"
#include "gateways/ink/raster.h"

namespace ov::stylus7600 {

struct Quality {
    std::string_view name;
    ink::Resolution resolution;
    int unit_base = 1440;
    bool variable_dots = true;
    std::uint8_t dot_size = 0x01;
    /// Over each row, when the gateway weaves.
    int passes = 4;
    /// The first two parameters of the microweave command, when the printer weaves.
    std::uint8_t microweave_a = 1;
    std::uint8_t microweave_b = 0;
    /// With photo black, leave some positions empty even in a solid.
    bool thinned = false;
};

/// Where a family takes the top and the bottom of the page from.
enum class PageRule { Fixed, FixedBorderlessSheet, Stylus3800, StylusPhoto, SureColor };

enum class MicroweaveForm { Short, Long, LongWithBorderless };

struct Family {
    /// In the order of `-d`. Their high-speed variants follow them there.
    std::span<const Quality> qualities;
    /// For any index beyond those.
    Quality unlisted_quality;
    PageRule page_rule = PageRule::Fixed;
    MicroweaveForm microweave = MicroweaveForm::Short;
    escp::JobEnd job_end = escp::JobEnd::AnnounceAndLoadDefaults;
    /// The printer does not weave at any quality, and is told a print method. Others need the gateway's weave only for
    /// dye at 720 dots per inch.
    bool always_woven = false;
    int planes = 8;
    int woven_planes = 7;
    int nozzles = 96;
    /// A job opens with a run of filler bytes.
    bool filler = true;
    bool carriage_return = false;
    bool shaped_hues = false;
    /// Holds photo and matte black and switches between them, so it is told which black a job needs.
    bool black_ink_choice = false;
};

extern const Family kGeneric;
extern const Family kStylusProX800;
extern const Family kStylusProX880;
extern const Family kStylusPro3800;
extern const Family kStylusPro11880;
extern const Family kStylusProX890;
extern const Family kStylusProX900;
extern const Family kStylusPhoto;
extern const Family kSureColorP600;
extern const Family kSureColorP800;

} // namespace ov::stylus7600
