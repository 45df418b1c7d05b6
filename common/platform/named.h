// Locks, events and shared memory that processes find by name.
//
// Each is a file in the data root's "run" folder, so two data roots never meet. The kernel tracks the holders: an
// object's state vanishes with the last of them, a killed one included, and the file with the last that leaves it.
// A lock's file stays unless its holders ask otherwise: a file that goes makes waiters start again, so a lock that
// many processes contend for would starve the patient ones.
#pragma once

#include "platform/fd.h"

#include <filesystem>
#include <optional>

namespace ov {

/// A held lock, exclusive between processes and between threads. It serves as mutex and as one-count semaphore.
class NamedLock {
public:
    /// What becomes of the lock's file when its holder leaves.
    enum class File { kept, removed };
    /// Nothing when another holder keeps it for all of `timeout`. Throws when the lock cannot be created.
    static std::optional<NamedLock> acquire(std::string_view name, Duration timeout, File file = File::kept);
    /// The lock that the parent passed as `Command::hand_over`; nothing when it passed no lock of this name.
    static std::optional<NamedLock> adopt(std::string_view name);

    NamedLock(NamedLock&&) noexcept = default;
    NamedLock& operator=(NamedLock other) noexcept
    {
        std::swap(file_, other.file_);
        std::swap(path_, other.path_);
        std::swap(removes_file_, other.removes_file_);
        return *this;
    }
    ~NamedLock();

    /// Gives the lock up without releasing it: it stays held while any process has the descriptor open, or until a
    /// child that adopted it releases it.
    Fd hand_over() && { return std::move(file_); }

private:
    NamedLock(Fd file, std::filesystem::path path, bool removes_file)
        : file_(std::move(file)), path_(std::move(path)), removes_file_(removes_file)
    {
    }

    Fd file_;
    std::filesystem::path path_;
    bool removes_file_ = false;
};

/// Numbers that a holder marks as its own, for as long as the object lives.
class NamedClaims {
public:
    explicit NamedClaims(std::string_view name);

    /// False when another holder has the number.
    bool claim(std::uint32_t number);
    bool is_claimed_elsewhere(std::uint32_t number) const;

private:
    Fd file_;
};

/// Shared memory, all zero for the first holder but for the bytes that it starts with.
class SharedMapping {
public:
    static constexpr std::size_t kSize = 4096;

    /// Creates or opens. A mapping that others hold already keeps the size that its first holder gave it.
    explicit SharedMapping(std::string_view name, std::size_t size = kSize, ByteView first_bytes = {});
    /// Nothing when no living process holds it.
    static std::optional<SharedMapping> open_existing(std::string_view name);

    SharedMapping(SharedMapping&& other) noexcept;
    SharedMapping& operator=(SharedMapping other) noexcept;
    ~SharedMapping();

    /// Use them through std::atomic_ref, or under a NamedLock.
    std::span<std::uint32_t> words() const { return {words_, size_ / sizeof(std::uint32_t)}; }
    ByteSpan bytes() const { return {reinterpret_cast<std::uint8_t*>(words_), size_}; }
    std::size_t size() const { return size_; }

    /// Takes the lowest number below `count` that no other holder has, for as long as this object lives.
    std::optional<int> claim_slot(int count);

private:
    SharedMapping(Fd file, std::string_view name);

    Fd file_;
    std::string name_;
    std::uint32_t* words_ = nullptr;
    std::size_t size_ = 0;
};

/// A counting semaphore between processes and threads: a counter in a shared mapping, waited for on a futex.
/// A holder killed between `acquire` and `release` takes its count along; whoever knows better sets it with `reset`.
class NamedSemaphore {
public:
    /// Creates or opens. The count is the first holder's `initial`.
    NamedSemaphore(std::string_view name, std::uint32_t initial);

    /// False when the count stayed at 0 for all of `timeout`.
    bool acquire(Duration timeout);
    void release();
    void reset(std::uint32_t count);
    std::uint32_t count() const;

private:
    std::uint32_t& counter() const { return mapping_.words()[0]; }

    SharedMapping mapping_;
};

/// An event that stays set until it is reset or its last holder is gone.
class NamedEvent {
public:
    /// Creates or opens.
    explicit NamedEvent(std::string_view name) : mapping_(name) {}
    /// Nothing when no living process holds it.
    static std::optional<NamedEvent> open_existing(std::string_view name);

    void set();
    void reset();
    bool is_set() const;
    /// False when the time ran out.
    bool wait(Duration timeout) const;

private:
    explicit NamedEvent(SharedMapping mapping) : mapping_(std::move(mapping)) {}

    SharedMapping mapping_;
};

} // namespace ov
