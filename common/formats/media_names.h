// The papers that each printer family's maker names: one set of lists, and the two ways in which the programs pick
// one by the model code of a query reply. The relay queue offers them as its media; the layout program offers them
// for the paper of a profile. Both ways share lists, but not always the same ones for a code.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ov {

/// The Canon network models, whose relay media come from their description: photo media first, then matte.
inline constexpr int kCanonNetworkModelCodes[] = {80, 81};

/// The relay queue's media. Nothing for a code without a list.
std::optional<std::span<const std::string_view>> relay_media_names(int model_code);
/// The names offered for a profile's paper; empty for a code without a list.
std::span<const std::string_view> profile_media_names(int model_code);

} // namespace ov
