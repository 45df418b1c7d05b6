#include "layout/ui/picture_pages.h"

#include "platform/fd.h"
#include "platform/files.h"

#include <QColorSpace>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif

namespace ov::app {

struct PicturePages::State {
    struct Entry {
        std::size_t bytes = 0;
        bool resident = false;
        int readers = 0;
        /// When the pixels were last read, on the clock below.
        std::uint64_t read = 0;
        /// Its pages are being given back, outside the lock: the picture's end waits for that.
        bool going = false;
    };
    /// Held pictures by their pixels' address. A picture's mapping ends on the thread that lets go of its last copy,
    /// a worker's as well: its entry goes under the lock, never while its pages are being given back, and only then
    /// the mapping, so that no address is advised on after it was unmapped.
    mutable std::mutex lock;
    std::condition_variable gone;
    std::unordered_map<const uchar*, Entry> entries;
    std::uint64_t clock = 0;
};

namespace {

struct Mapping {
    std::shared_ptr<PicturePages::State> state;
    uchar* pages;
    std::size_t bytes;
};

void unmap(void* info)
{
    const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(info));
    PicturePages::State& state = *mapping->state;
    {
        std::unique_lock hold(state.lock);
        const auto found = state.entries.find(mapping->pages);
        if (found != state.entries.end()) {
            state.gone.wait(hold, [&] { return !found->second.going; });
            state.entries.erase(found);
        }
    }
    // Outside the lock, which the GUI thread takes for every picture it draws: unmapping megabytes of pages takes a
    // while. Nothing looks the address up any more, and it is not mapped anew before this returns.
    ::munmap(mapping->pages, mapping->bytes);
}

} // namespace

PicturePages::PicturePages(std::filesystem::path folder) : state_(std::make_shared<State>()), folder_(std::move(folder))
{
}

PicturePages::~PicturePages() = default;

QImage PicturePages::Hold(const QImage& picture)
{
    const qsizetype bytes = picture.sizeInBytes();
    if (picture.isNull() || bytes < kSmallestHeld || picture.colorCount() > 0)
        return picture;
    {
        const std::lock_guard hold(state_->lock);
        if (state_->entries.contains(picture.constBits()))
            return picture;
    }
    void* pages = MAP_FAILED;
    try {
        const Fd file = open_work_file(folder_);
        if (!file)
            return picture;
        // The blocks are taken now: a full disk then refuses the picture here, rather than failing a read of its
        // pixels later.
        if (::posix_fallocate(file.get(), 0, bytes) != 0)
            return picture;
        write_all(file.get(), ByteView(reinterpret_cast<const std::uint8_t*>(picture.constBits()),
                                       static_cast<std::size_t>(bytes)));
        pages = ::mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, file.get(), 0);
    } catch (const std::exception&) {
        return picture;
    }
    if (pages == MAP_FAILED)
        return picture;
    auto* bits = static_cast<uchar*>(pages);
    {
        // Written through the file, the pixels are in the system's cache, not yet in this process's memory.
        const std::lock_guard hold(state_->lock);
        state_->entries[bits] = State::Entry{static_cast<std::size_t>(bytes), false, 0, ++state_->clock};
    }
    QImage held(bits, picture.width(), picture.height(), picture.bytesPerLine(), picture.format(), unmap,
                new Mapping{state_, bits, static_cast<std::size_t>(bytes)});
    held.setDotsPerMeterX(picture.dotsPerMeterX());
    held.setDotsPerMeterY(picture.dotsPerMeterY());
    held.setDevicePixelRatio(picture.devicePixelRatio());
    held.setColorSpace(picture.colorSpace());
    return held;
}

void PicturePages::Touch(const QImage& picture)
{
    std::size_t away = 0;
    {
        const std::lock_guard hold(state_->lock);
        const auto found = state_->entries.find(picture.constBits());
        if (found == state_->entries.end())
            return;
        State::Entry& entry = found->second;
        entry.read = ++state_->clock;
        if (entry.resident)
            return;
        entry.resident = true;
        away = entry.bytes;
    }
    // One call maps them all; a kernel without it maps them as they are read. Outside the lock, as a reading's: the
    // pages may come from the disk, and the workers that make copies and turn pictures take the lock too. The
    // caller's copy of the picture keeps its pages mapped meanwhile.
    ::madvise(const_cast<uchar*>(picture.constBits()), away, MADV_POPULATE_READ);
}

std::shared_ptr<void> PicturePages::Reading(const QImage& picture)
{
    const uchar* bits = picture.constBits();
    std::size_t away = 0;
    {
        const std::lock_guard hold(state_->lock);
        const auto found = state_->entries.find(bits);
        if (found == state_->entries.end())
            return nullptr;
        ++found->second.readers;
        if (!found->second.resident)
            away = found->second.bytes;
        found->second.resident = true;
        found->second.read = ++state_->clock;
    }
    // Outside the lock, which the user-interface thread takes for every picture it draws: the caller's copy of the
    // picture keeps its pages mapped meanwhile.
    if (away)
        ::madvise(const_cast<uchar*>(bits), away, MADV_POPULATE_READ);
    struct Reader {
        std::shared_ptr<State> state;
        const uchar* bits;
        ~Reader()
        {
            const std::lock_guard hold(state->lock);
            const auto found = state->entries.find(bits);
            if (found != state->entries.end())
                --found->second.readers;
        }
    };
    return std::make_shared<Reader>(state_, bits);
}

std::function<void()> PicturePages::Trim(const Distance& distance, qint64 besides)
{
    struct Candidate {
        const uchar* bits;
        std::size_t bytes;
        std::uint64_t read;
        std::optional<double> distance;
    };
    std::vector<Candidate> candidates;
    qint64 resident = besides;
    {
        const std::lock_guard hold(state_->lock);
        for (const auto& [bits, entry] : state_->entries) {
            if (!entry.resident)
                continue;
            resident += static_cast<qint64>(entry.bytes);
            if (entry.readers == 0)
                candidates.push_back({bits, entry.bytes, entry.read, std::nullopt});
        }
    }
    if (candidates.empty())
        return {};
    // Asked outside the lock: the answer comes from the painting's own records.
    for (Candidate& c : candidates)
        c.distance = distance(c.bits);
    // Those that the view does not read go first, the longest unread first; then those it reads, farthest first.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.distance.has_value() != b.distance.has_value())
            return !a.distance.has_value();
        if (a.distance && *a.distance != *b.distance)
            return *a.distance > *b.distance;
        return a.read < b.read;
    });
    std::vector<const uchar*> going;
    {
        const std::lock_guard hold(state_->lock);
        for (const Candidate& c : candidates) {
            if (c.distance && resident <= budget_)
                break;
            const auto found = state_->entries.find(c.bits);
            if (found == state_->entries.end() || !found->second.resident || found->second.readers > 0)
                continue;
            found->second.resident = false;
            resident -= static_cast<qint64>(c.bytes);
            going.push_back(c.bits);
        }
    }
    if (going.empty())
        return {};
    // Giving back hundreds of megabytes of pages takes a frame's time and more: it is for another thread. Each
    // picture is looked at again there, under the lock, as a read or a picture's end may have come in between.
    return [state = state_, going = std::move(going)] {
        for (const uchar* bits : going) {
            std::size_t bytes = 0;
            {
                const std::lock_guard hold(state->lock);
                const auto found = state->entries.find(bits);
                if (found == state->entries.end() || found->second.resident || found->second.readers > 0)
                    continue;
                found->second.going = true;
                bytes = found->second.bytes;
            }
            // Outside the lock, which the user-interface thread takes for every picture it draws: the pages leave
            // this process, the file keeps the pixels, and a read brings them back.
            ::madvise(const_cast<uchar*>(bits), bytes, MADV_DONTNEED);
            {
                const std::lock_guard hold(state->lock);
                state->entries.at(bits).going = false;
            }
            state->gone.notify_all();
        }
    };
}

qint64 PicturePages::ResidentBytes() const
{
    const std::lock_guard hold(state_->lock);
    qint64 bytes = 0;
    for (const auto& [bits, entry] : state_->entries)
        if (entry.resident)
            bytes += static_cast<qint64>(entry.bytes);
    return bytes;
}

qint64 PicturePages::HeldBytes() const
{
    const std::lock_guard hold(state_->lock);
    qint64 bytes = 0;
    for (const auto& [bits, entry] : state_->entries)
        bytes += static_cast<qint64>(entry.bytes);
    return bytes;
}

bool PicturePages::Away(const QImage& picture) const
{
    const std::lock_guard hold(state_->lock);
    const auto found = state_->entries.find(picture.constBits());
    return found != state_->entries.end() && !found->second.resident;
}

bool PicturePages::Holds(const QImage& picture) const
{
    const std::lock_guard hold(state_->lock);
    return state_->entries.contains(picture.constBits());
}

bool PicturePages::Resident(const QImage& picture) const
{
    const std::lock_guard hold(state_->lock);
    const auto found = state_->entries.find(picture.constBits());
    return found != state_->entries.end() && found->second.resident;
}

} // namespace ov::app
