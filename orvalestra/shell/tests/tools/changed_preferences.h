// Every preference away from its default, each in a way of its own, so that a round trip through the store shows any
// key that is lost, read under another name or changed by its stored form.
#pragma once

#include "shell/records/app_preferences.h"

#include <type_traits>

namespace ov::app {

inline void ChangeEveryPreference(SAppPreferences& preferences)
{
    for (const SettingRow<SAppPreferences>& row : PreferenceRows())
        std::visit(
            [&](auto member) {
                auto& value = preferences.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>)
                    value = !value;
                else if constexpr (std::is_same_v<T, QString>)
                    value = QString::fromUtf8("/data/\xC3\xA9t\xC3\xA9 ") + row.key;
                else if constexpr (std::is_same_v<T, QColor>)
                    value = QColor(12, 34, 56);
                else if constexpr (std::is_same_v<T, QFont>)
                    value = QFont("DejaVu Serif", 17);
                else if constexpr (std::is_same_v<T, std::uint32_t>)
                    value = 0x2A0F;
                else
                    value = value + T(3) / T(2) + T(1);
            },
            row.member);
    preferences.PreviewBitmapSize = 768;
    preferences.BrowserFavorites = QStringList{"/photos/a", "", "/photos/b"};
}

} // namespace ov::app
