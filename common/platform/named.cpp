#include "platform/named.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <fcntl.h>
#include <linux/futex.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace ov {
namespace {

using Clock = std::chrono::steady_clock;

// A mapping's file carries byte-range locks: one serialises joining, one is shared by all holders, the rest are slots.
constexpr off_t kJoiningByte = 0;
constexpr off_t kPresenceByte = 1;
constexpr off_t kFirstSlotByte = 2;

/// Names hold printer names, which must not steer the path.
std::filesystem::path path_of(std::string_view name, std::string_view suffix)
{
    std::string file;
    for (const char c : name)
        file += c == '/' ? "%2F" : c == '%' ? "%25" : c == '\0' ? "%00" : std::string(1, c);
    return data_folder("run") / file.append(suffix);
}

/// Opens or makes an object's file. A last holder may remove the file between the attempt to make it and the
/// opening of the one that was found, so a vanished file is made again; a missing folder still fails.
Fd open_object_file(const std::filesystem::path& path)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return open_file(path, Open::Update, 0660);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::no_such_file_or_directory || attempt == 100)
                throw;
        }
    }
}

Fd open_object(std::string_view name, std::string_view suffix)
{
    return open_object_file(path_of(name, suffix));
}

bool lock_byte(const Fd& file, int command, short type, off_t byte)
{
    struct flock range = {.l_type = type, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
    while (::fcntl(file.get(), command, &range) != 0) {
        if (errno == EAGAIN || errno == EACCES)
            return false;
        if (errno != EINTR)
            throw_errno("lock");
    }
    return true;
}

/// Whether the descriptor still is the file that the path names: a last holder may have removed it meanwhile.
bool is_current(const Fd& file, const std::filesystem::path& path)
{
    struct stat opened = {}, named = {};
    return ::fstat(file.get(), &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

/// Becomes a holder of a mapping's file. The first holder sizes and clears it, unless `create` is false: then it
/// stays out.
Fd join(std::string_view name, bool create, std::size_t size, ByteView first_bytes)
{
    const auto path = path_of(name, ".map");
    for (;;) {
        Fd file = open_object_file(path);
        lock_byte(file, F_OFD_SETLKW, F_WRLCK, kJoiningByte);
        if (!is_current(file, path))
            continue;
        const bool first = lock_byte(file, F_OFD_SETLK, F_WRLCK, kPresenceByte);
        if (first && create) {
            if (::ftruncate(file.get(), 0) != 0 || ::ftruncate(file.get(), static_cast<off_t>(size)) != 0)
                throw_errno("ftruncate");
            // Every block is taken now: a store into a page that the disk has no room for would kill its holder
            // with SIGBUS, where this throws and the request that wanted the mapping fails with a reply.
            if (const int error = ::posix_fallocate(file.get(), 0, static_cast<off_t>(size)); error != 0) {
                // Nobody maps a file of no size: the next first holder sizes it again.
                [[maybe_unused]] const int emptied = ::ftruncate(file.get(), 0);
                throw std::system_error(error, std::generic_category(), "posix_fallocate " + path.string());
            }
            if (!first_bytes.empty())
                write_at(file.get(), 0, first_bytes.first(std::min(first_bytes.size(), size)));
        }
        const bool stays = create || !first;
        lock_byte(file, F_OFD_SETLK, stays ? F_RDLCK : F_UNLCK, kPresenceByte);
        if (!stays && first)
            ::unlink(path.c_str());
        lock_byte(file, F_OFD_SETLK, F_UNLCK, kJoiningByte);
        return stays ? std::move(file) : Fd();
    }
}

} // namespace

std::optional<NamedLock> NamedLock::acquire(std::string_view name, Duration timeout, File lifetime)
{
    auto path = path_of(name, ".lock");
    Fd file = open_object_file(path);
    // flock has no time-out. The pause stays short, or a patient waiter would lose to every newcomer.
    const auto start = Clock::now();
    for (;;) {
        if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            if (is_current(file, path))
                return NamedLock(std::move(file), std::move(path), lifetime == File::removed);
            // The holder that left removed the file; its successor is a new one.
            file = open_object_file(path);
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw_errno("flock");
        if (std::chrono::floor<Duration>(Clock::now() - start) >= timeout)
            return std::nullopt;
        std::this_thread::sleep_for(500us);
    }
}

std::optional<NamedLock> NamedLock::adopt(std::string_view name)
{
    struct stat given = {}, wanted = {};
    if (::fstat(kHandedOverFd, &given) != 0 || ::stat(path_of(name, ".lock").c_str(), &wanted) != 0 ||
        given.st_dev != wanted.st_dev || given.st_ino != wanted.st_ino ||
        ::flock(kHandedOverFd, LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    ::fcntl(kHandedOverFd, F_SETFD, FD_CLOEXEC);
    return NamedLock(Fd(kHandedOverFd), path_of(name, ".lock"), false);
}

NamedLock::~NamedLock()
{
    if (!file_)
        return;
    // Removed while still held, so that a waiter that locks the old file learns that it is gone. Closing would not
    // do while the parent, or a child that is just starting, still has a copy of the descriptor.
    if (removes_file_)
        ::unlink(path_.c_str());
    ::flock(file_.get(), LOCK_UN);
}

NamedClaims::NamedClaims(std::string_view name) : file_(open_object(name, ".claims")) {}

bool NamedClaims::claim(std::uint32_t number)
{
    return lock_byte(file_, F_OFD_SETLK, F_WRLCK, number);
}

bool NamedClaims::is_claimed_elsewhere(std::uint32_t number) const
{
    struct flock range = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = number, .l_len = 1};
    if (::fcntl(file_.get(), F_OFD_GETLK, &range) != 0)
        throw_errno("lock");
    return range.l_type != F_UNLCK;
}

SharedMapping::SharedMapping(std::string_view name, std::size_t size, ByteView first_bytes)
    : SharedMapping(join(name, true, size, first_bytes), name)
{
}

SharedMapping::SharedMapping(Fd file, std::string_view name) : file_(std::move(file)), name_(name)
{
    size_ = size_of_file(file_.get());
    if (size_ == 0)
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "mapping of no size");
    void* memory = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, file_.get(), 0);
    if (memory == MAP_FAILED)
        throw_errno("mmap");
    words_ = static_cast<std::uint32_t*>(memory);
}

std::optional<SharedMapping> SharedMapping::open_existing(std::string_view name)
{
    if (Fd file = join(name, false, 0, {}))
        return SharedMapping(std::move(file), name);
    return std::nullopt;
}

SharedMapping::SharedMapping(SharedMapping&& other) noexcept
    : file_(std::move(other.file_)), name_(std::move(other.name_)), words_(std::exchange(other.words_, nullptr)),
      size_(std::exchange(other.size_, 0))
{
}

SharedMapping& SharedMapping::operator=(SharedMapping other) noexcept
{
    std::swap(file_, other.file_);
    std::swap(name_, other.name_);
    std::swap(words_, other.words_);
    std::swap(size_, other.size_);
    return *this;
}

SharedMapping::~SharedMapping()
{
    if (!words_)
        return;
    ::munmap(words_, size_);
    // The last holder removes the file; joining waits meanwhile. As with NamedLock, a child that is just starting must
    // not keep this holder alive, so the locks go rather than the descriptor.
    struct flock everything = {.l_type = F_UNLCK, .l_whence = SEEK_SET, .l_start = kPresenceByte};
    lock_byte(file_, F_OFD_SETLKW, F_WRLCK, kJoiningByte);
    ::fcntl(file_.get(), F_OFD_SETLK, &everything);
    if (lock_byte(file_, F_OFD_SETLK, F_WRLCK, kPresenceByte))
        ::unlink(path_of(name_, ".map").c_str());
    everything.l_start = 0;
    ::fcntl(file_.get(), F_OFD_SETLK, &everything);
}

std::optional<int> SharedMapping::claim_slot(int count)
{
    for (int slot = 0; slot < count; ++slot)
        if (lock_byte(file_, F_OFD_SETLK, F_WRLCK, kFirstSlotByte + slot))
            return slot;
    return std::nullopt;
}

NamedSemaphore::NamedSemaphore(std::string_view name, std::uint32_t initial)
    : mapping_(name, sizeof(std::uint32_t), bytes_of(std::span(&initial, 1)))
{
}

bool NamedSemaphore::acquire(Duration timeout)
{
    std::atomic_ref count(counter());
    const auto start = Clock::now();
    for (;;) {
        std::uint32_t seen = count.load();
        while (seen > 0)
            if (count.compare_exchange_weak(seen, seen - 1))
                return true;
        const Duration left = timeout - std::chrono::floor<Duration>(Clock::now() - start);
        if (left <= Duration::zero())
            return false;
        const timespec span{std::min<time_t>(left.count() / 1000, 3600), left.count() % 1000 * 1'000'000};
        ::syscall(SYS_futex, &counter(), FUTEX_WAIT, 0, &span, nullptr, 0);
    }
}

void NamedSemaphore::release()
{
    std::atomic_ref(counter()).fetch_add(1);
    ::syscall(SYS_futex, &counter(), FUTEX_WAKE, 1, nullptr, nullptr, 0);
}

void NamedSemaphore::reset(std::uint32_t count)
{
    std::atomic_ref(counter()).store(count);
    ::syscall(SYS_futex, &counter(), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

std::uint32_t NamedSemaphore::count() const
{
    return std::atomic_ref(counter()).load();
}

std::optional<NamedEvent> NamedEvent::open_existing(std::string_view name)
{
    if (auto mapping = SharedMapping::open_existing(name))
        return NamedEvent(std::move(*mapping));
    return std::nullopt;
}

void NamedEvent::set()
{
    std::atomic_ref(mapping_.words()[0]).store(1);
    ::syscall(SYS_futex, mapping_.words().data(), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

void NamedEvent::reset()
{
    std::atomic_ref(mapping_.words()[0]).store(0);
}

bool NamedEvent::is_set() const
{
    return std::atomic_ref(mapping_.words()[0]).load() != 0;
}

bool NamedEvent::wait(Duration timeout) const
{
    const auto start = Clock::now();
    while (!is_set()) {
        const Duration left = timeout - std::chrono::floor<Duration>(Clock::now() - start);
        if (left <= Duration::zero())
            return false;
        const timespec span{std::min<time_t>(left.count() / 1000, 3600), left.count() % 1000 * 1'000'000};
        ::syscall(SYS_futex, mapping_.words().data(), FUTEX_WAIT, 0, &span, nullptr, 0);
    }
    return true;
}

} // namespace ov
