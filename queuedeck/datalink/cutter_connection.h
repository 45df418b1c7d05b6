// How the cutter of the barcode workflow is reached. The queue viewer keeps it among its settings.
#pragma once

#include <QString>

namespace ov::queuedeck {

struct CutterConnection {
    bool usb = true;
    /// An IPv4 address; used when `usb` is false.
    QString address;
};

} // namespace ov::queuedeck
