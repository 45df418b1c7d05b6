/*
 * Bridges Qt types to the byte-view overload: the bytes are viewed in place without a copy, and
 * the translated fallback travels as UTF-8 both ways.
 */
#include "colour/records/embedded_profile_name.h"

#include "colour/core/profile_info.h"

#include <QCoreApplication>

namespace ov::app {

QString EmbeddedProfileName(const QByteArray& profile)
{
    const QString none = QCoreApplication::translate("ov::app::CProfileInfo", "No Embedded Profile");
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(profile.constData()), profile.size());
    return QString::fromStdString(EmbeddedProfileName(bytes, none.toStdString()));
}

} // namespace ov::app
