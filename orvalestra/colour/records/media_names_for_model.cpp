/*
 * Converts the stored paper names to Qt lists on the first call and answers from that static map
 * afterwards. The key is the address of the names, not the type code, so types that point to the
 * same names share one list.
 */
#include "colour/records/media_names_for_model.h"

#include "formats/media_names.h"
#include "formats/printer_types.h"

#include <map>

namespace ov::app {

QStringList MediaNamesForModel(int type_code)
{
    // One list per stored list, keyed by its storage.
    static const std::map<const std::string_view*, QStringList> lists = [] {
        std::map<const std::string_view*, QStringList> made;
        for (const PrinterType& type : PrinterTypeTable()) {
            const auto names = profile_media_names(type.code);
            if (names.empty() || made.contains(names.data()))
                continue;
            QStringList& list = made[names.data()];
            for (const std::string_view name : names)
                list << QString::fromUtf8(name.data(), static_cast<int>(name.size()));
        }
        return made;
    }();
    const auto names = profile_media_names(type_code);
    const auto found = lists.find(names.data());
    // The address of an empty range identifies nothing, so emptiness decides before the lookup's
    // result does.
    return names.empty() || found == lists.end() ? QStringList() : found->second;
}

} // namespace ov::app
