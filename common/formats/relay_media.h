// The media names that the relay queue of a printer offers, by the model code of the printer's family. Families
// that name their media in their printer description are not listed.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ov {

/// The Canon network models, whose media come from their description: photo media first, then matte.
inline constexpr int kCanonNetworkModelCodes[] = {80, 81};

/// Nothing for a model code without a list.
std::optional<std::span<const std::string_view>> relay_media_names(int model_code);

} // namespace ov
