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

Fd open_object(std::string_view name, std::string_view suffix)
{
    return open_file(path_of(name, suffix), Open::Update, 0660);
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

/// Becomes a holder of a mapping's file. The first holder clears it, unless `create` is false: then it stays out.
Fd join(std::string_view name, bool create)
{
    Fd file = open_object(name, ".map");
    lock_byte(file, F_OFD_SETLKW, F_WRLCK, kJoiningByte);
    const bool first = lock_byte(file, F_OFD_SETLK, F_WRLCK, kPresenceByte);
    if (first && create)
        write_at(file.get(), 0, std::array<std::uint8_t, SharedMapping::kSize>{});
    const bool stays = create || !first;
    lock_byte(file, F_OFD_SETLK, stays ? F_RDLCK : F_UNLCK, kPresenceByte);
    lock_byte(file, F_OFD_SETLK, F_UNLCK, kJoiningByte);
    return stays ? std::move(file) : Fd();
}

} // namespace

std::optional<NamedLock> NamedLock::acquire(std::string_view name, Duration timeout)
{
    Fd file = open_object(name, ".lock");
    // flock has no time-out. The pause stays short, or a patient waiter would lose to every newcomer.
    const auto start = Clock::now();
    while (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw_errno("flock");
        if (std::chrono::floor<Duration>(Clock::now() - start) >= timeout)
            return std::nullopt;
        std::this_thread::sleep_for(500us);
    }
    return NamedLock(std::move(file));
}

std::optional<NamedLock> NamedLock::adopt(std::string_view name)
{
    struct stat given = {}, wanted = {};
    if (::fstat(kHandedOverFd, &given) != 0 || ::stat(path_of(name, ".lock").c_str(), &wanted) != 0 ||
        given.st_dev != wanted.st_dev || given.st_ino != wanted.st_ino ||
        ::flock(kHandedOverFd, LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    ::fcntl(kHandedOverFd, F_SETFD, FD_CLOEXEC);
    return NamedLock(Fd(kHandedOverFd));
}

NamedLock::~NamedLock()
{
    // Closing would not do while the parent, or a child that is just starting, still has a copy of the descriptor.
    if (file_)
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

SharedMapping::SharedMapping(std::string_view name) : SharedMapping(join(name, true)) {}

SharedMapping::SharedMapping(Fd file) : file_(std::move(file))
{
    void* memory = ::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, file_.get(), 0);
    if (memory == MAP_FAILED)
        throw_errno("mmap");
    words_ = static_cast<std::uint32_t*>(memory);
}

std::optional<SharedMapping> SharedMapping::open_existing(std::string_view name)
{
    if (Fd file = join(name, false))
        return SharedMapping(std::move(file));
    return std::nullopt;
}

SharedMapping::SharedMapping(SharedMapping&& other) noexcept
    : file_(std::move(other.file_)), words_(std::exchange(other.words_, nullptr))
{
}

SharedMapping& SharedMapping::operator=(SharedMapping other) noexcept
{
    std::swap(file_, other.file_);
    std::swap(words_, other.words_);
    return *this;
}

SharedMapping::~SharedMapping()
{
    if (!words_)
        return;
    ::munmap(words_, kSize);
    // As with NamedLock, a child that is just starting must not keep this holder alive.
    struct flock everything = {.l_type = F_UNLCK, .l_whence = SEEK_SET};
    ::fcntl(file_.get(), F_OFD_SETLK, &everything);
}

std::optional<int> SharedMapping::claim_slot(int count)
{
    for (int slot = 0; slot < count; ++slot)
        if (lock_byte(file_, F_OFD_SETLK, F_WRLCK, kFirstSlotByte + slot))
            return slot;
    return std::nullopt;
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
