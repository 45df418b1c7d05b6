// Following folders for entries that appear, are written, move and go, through the kernel's notifications.
#pragma once

#include "platform/fd.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ov {

class FolderWatch {
public:
    enum class Change {
        Created,
        /// Modified while open.
        Written,
        /// A writer closed the file.
        Closed,
        MovedIn,
        MovedOut,
        Deleted,
        Attributes,
        /// The watched folder itself went or moved; it is no longer watched.
        FolderGone,
        /// Notifications were lost: every folder must be looked at again.
        Overflow,
    };

    struct Event {
        std::filesystem::path folder;
        /// Empty for the folder itself.
        std::string name;
        Change change = Change::Created;
        bool is_folder = false;
    };

    /// Throws std::system_error when the system has no notifications left.
    FolderWatch();

    /// False when the folder cannot be watched.
    bool add(const std::filesystem::path& folder);
    void remove(const std::filesystem::path& folder);
    bool watches(const std::filesystem::path& folder) const { return by_folder_.contains(folder); }
    std::vector<std::filesystem::path> folders() const;

    /// What happened until now, waiting up to `wait` for the first notification; empty when none came.
    std::vector<Event> read(Wait wait = {Duration::zero()});
    int fd() const { return fd_.get(); }

private:
    Fd fd_;
    std::map<int, std::filesystem::path> by_descriptor_;
    std::map<std::filesystem::path, int> by_folder_;
};

} // namespace ov
