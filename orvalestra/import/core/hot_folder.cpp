/*
 * Finds new pictures in a folder tree by comparing listings, and hands each over once its writer
 * seems done. The constructor takes a snapshot of every folder it enters; the thread then turns
 * notifications and periodic listings into differences against those snapshots. A new picture goes
 * into a waiting map, where events and its size and time decide when it is whole. Snapshots,
 * watches and waiting files are touched without a lock after Start, by the watcher thread; the
 * mutex guards just the stop flag.
 */
#include "import/core/hot_folder.h"

#include "shell/core/text_helpers.h"

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace ov::app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The day of the month on which the entry was made, else last changed.
int day_of(const fs::path& path)
{
    struct statx about {};
    if (::statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME | STATX_MTIME, &about) != 0)
        return 0;
    // Not every file system records a birth time; the mask tells whether the field was filled. The
    // day is a local one, and 0, which is no day of a month, stands for a failed call.
    const std::time_t seconds =
        (about.stx_mask & STATX_BTIME) ? about.stx_btime.tv_sec : static_cast<std::time_t>(about.stx_mtime.tv_sec);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_mday;
}

// stat follows links, so a link to a folder has the identity of its target; that is what ends a
// loop of links.
std::optional<std::pair<std::uintmax_t, std::uintmax_t>> identity_of(const fs::path& folder)
{
    struct stat about {};
    if (::stat(folder.c_str(), &about) != 0)
        return std::nullopt;
    return std::pair<std::uintmax_t, std::uintmax_t>(about.st_dev, about.st_ino);
}

std::string listing(const std::vector<HotFolderEntry>& entries)
{
    std::string text;
    for (const HotFolderEntry& entry : entries)
        text += " " + entry.name;
    return text;
}

} // namespace

std::vector<HotFolderEntry> ListHotFolderEntries(const fs::path& folder)
{
    // An unreadable folder gives an empty list, and an error midway ends the list at what was
    // read.
    std::vector<HotFolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        // Kept apart from `error`, so that one entry whose kind cannot be told counts as a file
        // and does not end the loop.
        std::error_code kind_error;
        entries.push_back({name, it->is_directory(kind_error), day_of(it->path())});
    }
    // The set differences in `look_at` need both lists sorted by this same order of name, kind and
    // day.
    std::ranges::sort(entries);
    return entries;
}

bool IsHotFolderPicture(const std::string& name)
{
    const FileKind kind = FileKindFromSuffix(name);
    // Relies on the order of the FileKind values: a kind put between these two is taken as well.
    return kind >= kFileTiff && kind <= kFilePng;
}

HotFolderWatcher::HotFolderWatcher(HotFolderSettings settings, Callbacks callbacks, HotFolderTimes times)
    : settings_(std::move(settings)), callbacks_(std::move(callbacks)), times_(times)
{
    // Counted from construction, not from Start: 90 minutes with the default unit end 5,400,000 ms
    // from here.
    if (settings_.timeThresholdOn && settings_.minutes > 0)
        deadline_ = Clock::now() + static_cast<std::int64_t>(settings_.minutes) * times_.minute;
    const fs::path root(settings_.folder);
    enter(root);
    std::string enclosed;
    for (const fs::path& folder : watch_.folders())
        if (folder != root)
            enclosed += " " + folder.string();
    log("Enclosed folders:" + enclosed);
}

HotFolderWatcher::~HotFolderWatcher()
{
    Stop();
}

void HotFolderWatcher::Start()
{
    // A second call while the thread exists does nothing. After Stop the flag stays set, so a new
    // thread would return at its first check.
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
}

// Must not be called from a callback, as those run on the watcher thread, which cannot join
// itself. Repeated calls are harmless.
void HotFolderWatcher::Stop()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // Raised after the flag is set: a thread waiting in `read` is woken, and one that is busy
    // meets the flag in its next round.
    interrupter_.raise();
    if (thread_.joinable())
        thread_.join();
}

void HotFolderWatcher::log(const std::string& line) const
{
    if (callbacks_.log)
        callbacks_.log(line);
}

void HotFolderWatcher::enter(const fs::path& folder)
{
    const auto identity = identity_of(folder);
    if (!identity || !entered_.insert(*identity).second)
        return;
    if (!watch_.add(folder))
        log("Failed to start watching " + folder.string());
    // What is here already becomes the snapshot and is not placed; only later arrivals count as
    // new.
    snapshots_[folder] = ListHotFolderEntries(folder);
    for (const HotFolderEntry& entry : snapshots_[folder])
        if (entry.isFolder)
            enter(folder / entry.name);
}

void HotFolderWatcher::look_at(const fs::path& folder)
{
    std::vector<HotFolderEntry> current = ListHotFolderEntries(folder);
    const std::vector<HotFolderEntry>& before = snapshots_[folder];
    std::vector<HotFolderEntry> added;
    std::vector<HotFolderEntry> removed;
    // A picture of the 14th replaced under its name on the 15th differs in `day`, so it appears in
    // both lists. Removals are handled first, so that its new waiting record survives.
    std::ranges::set_difference(current, before, std::back_inserter(added));
    std::ranges::set_difference(before, current, std::back_inserter(removed));
    if (added.empty() && removed.empty())
        return;
    log("Change in: " + folder.string());
    snapshots_[folder] = std::move(current);

    if (!removed.empty())
        log("Removed:" + listing(removed));
    for (const HotFolderEntry& entry : removed) {
        const fs::path path = folder / entry.name;
        if (entry.isFolder) {
            watch_.remove(path);
            snapshots_.erase(path);
            if (const auto identity = identity_of(path))
                entered_.erase(*identity);
        } else {
            waiting_.erase(path);
        }
    }

    if (!added.empty())
        log("Added:" + listing(added));
    const auto now = Clock::now();
    for (const HotFolderEntry& entry : added) {
        const fs::path path = folder / entry.name;
        if (entry.isFolder) {
            // Pictures that came with a folder are new too.
            const auto identity = identity_of(path);
            if (!identity || !entered_.insert(*identity).second)
                continue;
            if (!watch_.add(path))
                log("Failed to start watching " + path.string());
            // An empty snapshot makes the call below report the folder's whole content as added,
            // subfolders included.
            snapshots_[path] = {};
            look_at(path);
        } else if (IsHotFolderPicture(entry.name)) {
            log("Do something with " + path.string());
            std::error_code error;
            // Starts as not closed; `handle` corrects that right after when the event was a move
            // into the folder.
            waiting_[path] = {.lastChange = now,
                              .size = fs::file_size(path, error),
                              .time = fs::last_write_time(path, error),
                              .unchangedSince = now};
        }
    }
}

void HotFolderWatcher::handle(const FolderWatch::Event& event)
{
    using Change = FolderWatch::Change;
    // Notifications were lost, so no single folder can be named and all are compared.
    if (event.change == Change::Overflow) {
        for (const fs::path& folder : watch_.folders())
            look_at(folder);
        return;
    }
    if (event.name.empty())
        return;
    if (event.change == Change::Created || event.change == Change::MovedIn || event.change == Change::MovedOut ||
        event.change == Change::Deleted)
        look_at(event.folder);
    // Looked up after the listing, which may just have added this file.
    const auto waiting = waiting_.find(event.folder / event.name);
    if (waiting == waiting_.end())
        return;
    waiting->second.lastChange = Clock::now();
    // Any other change to a waiting file takes the mark back, so a writer that goes on writing
    // restarts the wait.
    waiting->second.closed = event.change == Change::Closed || event.change == Change::MovedIn;
}

void HotFolderWatcher::place_whole_files()
{
    const auto now = Clock::now();
    std::vector<fs::path> whole;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        Waiting& file = it->second;
        std::error_code error;
        const std::uintmax_t size = fs::file_size(it->first, error);
        const fs::file_time_type time = fs::last_write_time(it->first, error);
        if (error) {
            it = waiting_.erase(it);
            continue;
        }
        if (size != file.size || time != file.time) {
            file.size = size;
            file.time = time;
            file.unchangedSince = now;
        }
        // With the default times, a file closed at 10.0 s is whole from 11.0 s on; one never
        // closed whose size last changed at 10.0 s, from 15.0 s at the earliest.
        const bool rested = file.closed && now - file.lastChange >= times_.afterClose;
        const bool unchanged =
            !file.closed && now - file.unchangedSince >= times_.unchanged && now - file.lastChange >= times_.unchanged;
        if (rested || unchanged) {
            whole.push_back(it->first);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    std::ranges::sort(whole);
    for (const fs::path& file : whole)
        if (callbacks_.place)
            callbacks_.place(file);
}

void HotFolderWatcher::run()
{
    auto next_relist = Clock::now() + times_.relist;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stop_)
                return;
        }
        auto timeout = times_.look;
        // With 100 ms left the wait is 100 ms instead of 250. A passed deadline gives zero, not a
        // negative wait, and rounding up avoids waking just before it.
        if (deadline_)
            timeout = std::min(timeout, std::chrono::ceil<std::chrono::milliseconds>(
                                            std::max(*deadline_ - Clock::now(), Clock::duration::zero())));
        std::vector<FolderWatch::Event> events;
        try {
            events = watch_.read({timeout, &interrupter_});
        } catch (const std::system_error&) {
            // Broken off by Stop.
            return;
        }
        for (const FolderWatch::Event& event : events)
            handle(event);
        // Writers on other machines send nothing: their folders are listed again now and then.
        if (Clock::now() >= next_relist) {
            for (const fs::path& folder : watch_.folders())
                look_at(folder);
            next_relist = Clock::now() + times_.relist;
        }
        place_whole_files();
        if (deadline_ && Clock::now() >= *deadline_) {
            // Cleared so that it fires once and no longer shortens the wait. Pictures found whole
            // in this round were handed over before.
            deadline_.reset();
            log("Timer elapsed, so I don't care what is right now on page 1, it will be printed no matter of what..");
            if (callbacks_.timeElapsed)
                callbacks_.timeElapsed();
        }
    }
}

} // namespace ov::app
