// The layout program's end of the relay mailslot: the relay monitor sends the path of every page that a relay printer
// hands to the layout program, and each path becomes a request to open and place that file.
#pragma once

#include "import/model/opening_queue.h"
#include "platform/mailslot.h"

#include <optional>

namespace ov::app {

/// Owned by the main window; both calls come from the relay listening thread.
class RelayMailslot {
public:
    /// `queue` must outlive the mailslot, and take requests from any thread.
    explicit RelayMailslot(OpeningQueue& queue) : queue_(queue) {}

    /// True when this program now owns the mailslot. Fails while another program owns it: then every read fails and
    /// only that program hears the relay.
    bool CreateRelayMailslot();
    /// Turns every message that waits into an open request, in the order sent. True when the mailslot was read
    /// completely or was empty; false when it was never created or could not be read.
    bool ReadRelayMailslot();

    /// The request for one message: the path up to its first zero character.
    static SOpenFileRequest RequestOfMessage(ByteView message);

private:
    OpeningQueue& queue_;
    std::optional<Mailslot> slot_;
};

} // namespace ov::app
