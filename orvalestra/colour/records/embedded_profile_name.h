// The name that the program shows for the ICC profile embedded in an image.
#pragma once

#include <QByteArray>
#include <QString>

namespace ov::app {

/// The profile's description, or the translated "No Embedded Profile" when it has none that can be read.
QString EmbeddedProfileName(const QByteArray& profile);

} // namespace ov::app
