/*
 * Turns the kernel's inotify records into events that name a folder, an entry and one kind of
 * change. add() and remove() keep two maps in step, folder to descriptor and back, and read() uses
 * the second to find the folder a record belongs to. A folder that goes away leaves both maps
 * inside read(), so it must be added again to be followed further.
 */
#include "platform/folder_watch.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace ov {
namespace {

// IN_ONLYDIR makes the kernel refuse a path that is no folder, so add() returns false for a plain
// file.
constexpr std::uint32_t kWatched = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE |
                                   IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

FolderWatch::Change change_of(std::uint32_t mask)
{
    using Change = FolderWatch::Change;
    if (mask & IN_Q_OVERFLOW)
        return Change::Overflow;
    if (mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))
        return Change::FolderGone;
    if (mask & IN_CREATE)
        return Change::Created;
    if (mask & IN_CLOSE_WRITE)
        return Change::Closed;
    if (mask & IN_MOVED_TO)
        return Change::MovedIn;
    if (mask & IN_MOVED_FROM)
        return Change::MovedOut;
    if (mask & IN_DELETE)
        return Change::Deleted;
    if (mask & IN_MODIFY)
        return Change::Written;
    return Change::Attributes;
}

} // namespace

FolderWatch::FolderWatch() : fd_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
{
    if (!fd_)
        throw_errno("inotify_init1");
}

bool FolderWatch::add(const std::filesystem::path& folder)
{
    if (watches(folder))
        return true;
    const int descriptor = ::inotify_add_watch(fd_.get(), folder.c_str(), kWatched);
    if (descriptor < 0)
        return false;
    // A second path to a folder already watched (a link) shares its descriptor: the first path keeps it.
    if (by_descriptor_.contains(descriptor))
        return true;
    by_descriptor_[descriptor] = folder;
    by_folder_[folder] = descriptor;
    return true;
}

void FolderWatch::remove(const std::filesystem::path& folder)
{
    const auto found = by_folder_.find(folder);
    if (found == by_folder_.end())
        return;
    ::inotify_rm_watch(fd_.get(), found->second);
    by_descriptor_.erase(found->second);
    by_folder_.erase(found);
}

std::vector<std::filesystem::path> FolderWatch::folders() const
{
    std::vector<std::filesystem::path> folders;
    for (const auto& [folder, descriptor] : by_folder_)
        folders.push_back(folder);
    return folders;
}

std::vector<FolderWatch::Event> FolderWatch::read(Wait wait)
{
    std::vector<Event> events;
    if (!wait_readable(fd_.get(), wait))
        return events;
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    // The wait above happens once; this loop then empties the queue until EAGAIN, which comes only
    // because the descriptor is non-blocking.
    for (;;) {
        const ssize_t length = ::read(fd_.get(), buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR)
            continue;
        if (length < 0 && errno == EAGAIN)
            break;
        if (length <= 0)
            throw_errno("read of folder notifications");
        for (ssize_t at = 0; at < length;) {
            inotify_event header;
            std::memcpy(&header, buffer.data() + at, sizeof(header));
            const char* name = buffer.data() + at + sizeof(inotify_event);
            // The length counts the zero bytes that pad the name: "a.txt" with len 16 moves `at`
            // by 16 + 16 = 32, while the string made from it ends at the first zero.
            at += static_cast<ssize_t>(sizeof(inotify_event) + header.len);
            // An overflow record carries descriptor -1, so the lookup below would drop it.
            if (header.mask & IN_Q_OVERFLOW) {
                events.push_back({.change = Change::Overflow});
                continue;
            }
            // Records may still be queued for a descriptor that has left the map. They are
            // skipped, so the IN_IGNORED that follows a folder's deletion yields no second event.
            const auto folder = by_descriptor_.find(header.wd);
            if (folder == by_descriptor_.end())
                continue;
            Event event{folder->second, header.len ? std::string(name) : std::string(), change_of(header.mask),
                        (header.mask & IN_ISDIR) != 0};
            if (event.change == Change::FolderGone && event.name.empty()) {
                // The key passed here lives in the other map's entry, so that entry must go last.
                by_folder_.erase(folder->second);
                by_descriptor_.erase(folder);
            }
            events.push_back(std::move(event));
        }
    }
    return events;
}

} // namespace ov
