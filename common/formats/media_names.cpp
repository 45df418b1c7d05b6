#include "formats/media_names.h"

#include "formats/printer_types.h"

namespace ov {

std::optional<std::span<const std::string_view>> relay_media_names(int model_code)
{
    const PrinterType* type = FindPrinterType(model_code);
    if (!type || type->relay_media.empty())
        return std::nullopt;
    return type->relay_media;
}

std::span<const std::string_view> profile_media_names(int model_code)
{
    const PrinterType* type = FindPrinterType(model_code);
    return type ? type->profile_media : std::span<const std::string_view>{};
}

} // namespace ov
