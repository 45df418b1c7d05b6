// The other process of the platform tests: takes the object named, says "held", and keeps it until its input ends.
// "send-as USER GROUP PATH TEXT", run as root (the system's or a user namespace's), sends TEXT to the mailslot file
// PATH as that user and group instead.
#include "platform/mailslot.h"
#include "platform/named.h"
#include "platform/program.h"
#include "platform/stream.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

/// Connects while still root, and only then becomes the sender: the file's permissions let it in, the credentials
/// that travel with the message do not.
bool send_as(uid_t user, gid_t group, const std::filesystem::path& path, const std::string& text)
{
    // Through the folder's descriptor, as a long data root's path would not fit the address.
    const int folder = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY);
    const std::string at = "/proc/self/fd/" + std::to_string(folder) + "/" + path.filename().string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    at.copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    return ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::setgroups(0, nullptr) == 0 && ::setresgid(group, group, group) == 0 &&
           ::setresuid(user, user, user) == 0 && ::send(socket, text.data(), text.size(), 0) == ssize_t(text.size());
}

} // namespace

int main(int argc, char** argv)
{
    return ov::run_program([&] {
        const ov::Arguments words(argv, argv + argc);
        const std::string &kind = words.at(1), &name = words.at(2);
        if (kind == "send-as")
            return send_as(static_cast<uid_t>(std::stoul(name)), static_cast<gid_t>(std::stoul(words.at(3))),
                           words.at(4), words.at(5))
                       ? 0
                       : 1;
        std::optional<ov::NamedLock> lock;
        std::optional<ov::NamedEvent> event;
        std::optional<ov::SharedMapping> mapping;
        std::optional<ov::NamedSemaphore> semaphore;
        std::optional<ov::Mailslot> mailslot;
        if (kind == "lock" || kind == "adopt") {
            lock = kind == "lock" ? ov::NamedLock::acquire(name, {}) : ov::NamedLock::adopt(name);
            if (!lock)
                return 1;
        } else if (kind == "set") {
            event.emplace(name).set();
        } else if (kind == "mailslot") {
            mailslot.emplace(ov::Mailslot::create(name));
        } else if (kind == "release") {
            semaphore.emplace(name, 0).release();
        } else {
            mapping.emplace(name).claim_slot(2);
        }
        ov::write_all(ov::kStandardOutput, "held\n");
        ov::InputStream(ov::kStandardInput).read_to_end();
        return 0;
    });
}
