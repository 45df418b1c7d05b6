// The hot folder: a folder and all its subfolders followed on a thread of their own, whose new pictures are placed
// once they are whole, and a time after which the first page is printed whatever it holds.
#pragma once

#include "platform/folder_watch.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace ov::app {

/// What one start of listening was given.
struct HotFolderSettings {
    std::string folder;
    bool imagesThresholdOn = false;
    std::int32_t images = 0;
    bool coverageThresholdOn = false;
    std::int32_t coverage = 0;
    /// Off whenever `minutes` is 0.
    bool timeThresholdOn = false;
    /// Hours x 60 + minutes as entered.
    std::int32_t minutes = 0;
};

/// How long a file must rest before it counts as whole; tests make them short.
struct HotFolderTimes {
    /// After its writer closed it or it was moved in, with no later change.
    std::chrono::milliseconds afterClose{1000};
    /// For writers that send no notifications (remote ones): size and time unchanged this long.
    std::chrono::milliseconds unchanged{5000};
    /// How often files that wait are looked at, and every folder listed again.
    std::chrono::milliseconds look{250};
    std::chrono::milliseconds relist{2000};
    /// The unit of the time threshold.
    std::chrono::milliseconds minute{60000};
};

/// One entry of a folder as the diff compares them.
struct HotFolderEntry {
    std::string name;
    bool isFolder = false;
    /// The day of the month of its birth (else of its last change): a file replaced on another day is new.
    int day = 0;

    auto operator<=>(const HotFolderEntry&) const = default;
};

/// The entries of a folder without hidden ones, in name order.
std::vector<HotFolderEntry> ListHotFolderEntries(const std::filesystem::path& folder);
/// Whether the hot folder takes a file of this name: the kinds of picture that the image browser shows.
bool IsHotFolderPicture(const std::string& name);

class HotFolderWatcher {
public:
    struct Callbacks {
        /// A whole new picture, in name order among those that became whole together. Called on the watcher thread.
        std::function<void(const std::filesystem::path& file)> place;
        /// The time threshold passed. Called on the watcher thread, once.
        std::function<void()> timeElapsed;
        /// The diagnostic lines.
        std::function<void(const std::string& line)> log;
    };

    /// Throws std::system_error when the folder cannot be followed.
    HotFolderWatcher(HotFolderSettings settings, Callbacks callbacks, HotFolderTimes times = {});
    /// Stops.
    ~HotFolderWatcher();

    void Start();
    /// Stops following the folder and the timer; a picture that waits is not placed.
    void Stop();

    const HotFolderSettings& settings() const { return settings_; }
    /// The time threshold's end; none when it is off.
    std::optional<std::chrono::steady_clock::time_point> deadline() const { return deadline_; }

private:
    struct Waiting {
        bool closed = false;
        std::chrono::steady_clock::time_point lastChange;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        std::chrono::steady_clock::time_point unchangedSince;
    };

    void run();
    void enter(const std::filesystem::path& folder);
    void look_at(const std::filesystem::path& folder);
    void handle(const FolderWatch::Event& event);
    void place_whole_files();
    void log(const std::string& line) const;

    HotFolderSettings settings_;
    Callbacks callbacks_;
    HotFolderTimes times_;
    FolderWatch watch_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    /// Device and inode of every folder entered, so that a link back into the tree is not followed again.
    std::set<std::pair<std::uintmax_t, std::uintmax_t>> entered_;
    std::map<std::filesystem::path, std::vector<HotFolderEntry>> snapshots_;
    std::map<std::filesystem::path, Waiting> waiting_;

    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    Interrupter interrupter_;
    std::thread thread_;
};

} // namespace ov::app
