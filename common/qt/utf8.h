// Between Qt's texts and the UTF-8 of everything else. The way back for a plain text is QString::toStdString.
#pragma once

#include <QString>
#include <concepts>
#include <filesystem>

namespace ov::qt {

inline QString to_qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

inline QString to_qt(const std::same_as<std::filesystem::path> auto& path)
{
    return to_qt(path.native());
}

inline std::filesystem::path to_path(const QString& path)
{
    return path.toStdString();
}

} // namespace ov::qt
