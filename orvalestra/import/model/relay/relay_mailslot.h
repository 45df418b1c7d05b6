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
    /// Why the file that a message names is not one to open, or nothing when it is: only the page files that the
    /// relay wrote are, since anybody of the data root's group may send a message. A page file is a regular file,
    /// not a link, in the spool's "tmp" folder, owned by the relay's user (the data root's owner) and named as the
    /// relay names its pages.
    static std::optional<std::string> RefusalOfPage(const std::filesystem::path& path);

private:
    OpeningQueue& queue_;
    std::optional<Mailslot> slot_;
};

} // namespace ov::app
