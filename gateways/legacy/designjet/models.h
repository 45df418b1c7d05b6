// The DesignJet printers that this gateway drives, and the tables that tell them apart.
#pragma once

#include "formats/query_reply.h"
#include "gateways/runtime/page.h"

#include <array>
#include <span>

namespace ov::designjet {

/// How the raster is configured at the start of a page.
enum class RasterConfiguration {
    Format7, ///< with a component identifier for each ink
    Format2,
};

/// Left, right, top and bottom, for a sheet, the roll, and two borderless sets that are never printed with.
using MarginTable = std::array<float, 16>;

enum MarginSetIndex { kSheetMargins, kRollMargins };

struct Model {
    std::string_view name;
    /// Tells the models apart in answers and in the tables below.
    int index;
    std::uint32_t type_word; ///< as the query reply carries it
    float max_width_in;
    std::span<const PageSize> page_sizes;
    std::span<const std::string_view> ink_sets; ///< "Embedded" last
    const MarginTable& margins;
    RasterConfiguration configuration;
    /// The sheet models know media by name and have qualities of their own.
    bool sheet_model;

    gateway::Margins margin_set(MarginSetIndex set) const;
};

inline constexpr float kMaxLengthIn = 327;

/// Matched in any letter case, without a final ".exe"; nothing for an unknown name.
const Model* find_model(std::string_view program_name);

/// What a quality index (`-d`) selects.
struct Quality {
    int resolution; ///< dots per inch, across and down
    std::string_view max_detail;
    std::string_view print_quality;
};

Quality quality_of(int index);

/// The names of the qualities that the printer description lists, and that calibration files are named by.
std::span<const std::string_view> quality_names(const Model& model);

/// The media type number of a medium that `-M` names; nothing for a name that the model does not know.
std::optional<int> lookup_media(const Model& model, std::string_view name);
/// Some media cannot be printed at every quality.
int limit_quality_for_media(int media_type, int quality);

/// The names that the printer description gives to page sizes 1 to 7.
extern const std::array<std::string_view, 7> kPageSizeNames;
/// In the order of `-t`.
extern const std::array<std::string_view, 5> kMediaSources;

} // namespace ov::designjet
