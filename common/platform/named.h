// Locks, events and shared memory that processes find by name.
//
// Each is a file in the data root's "run" folder, so two data roots never meet. The kernel tracks the holders: an
// object's state vanishes with the last of them, a killed one included.
#pragma once

#include "platform/fd.h"

#include <optional>

namespace ov {

/// A held lock, exclusive between processes and between threads. It serves as mutex and as one-count semaphore.
class NamedLock {
public:
    /// Nothing when another holder keeps it for all of `timeout`. Throws when the lock cannot be created.
    static std::optional<NamedLock> acquire(std::string_view name, Duration timeout);
    /// The lock that the parent passed as `Command::hand_over`; nothing when it passed no lock of this name.
    static std::optional<NamedLock> adopt(std::string_view name);

    NamedLock(NamedLock&&) noexcept = default;
    NamedLock& operator=(NamedLock other) noexcept
    {
        std::swap(file_, other.file_);
        return *this;
    }
    ~NamedLock();

    /// Gives the lock up without releasing it: it stays held while any process has the descriptor open, or until a
    /// child that adopted it releases it.
    Fd hand_over() && { return std::move(file_); }

private:
    explicit NamedLock(Fd file) : file_(std::move(file)) {}

    Fd file_;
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

/// 4096 bytes of shared memory, all zero for the first holder.
class SharedMapping {
public:
    static constexpr std::size_t kSize = 4096;

    /// Creates or opens.
    explicit SharedMapping(std::string_view name);
    /// Nothing when no living process holds it.
    static std::optional<SharedMapping> open_existing(std::string_view name);

    SharedMapping(SharedMapping&& other) noexcept;
    SharedMapping& operator=(SharedMapping other) noexcept;
    ~SharedMapping();

    /// Use them through std::atomic_ref, or under a NamedLock.
    std::span<std::uint32_t> words() const { return {words_, kSize / sizeof(std::uint32_t)}; }

    /// Takes the lowest number below `count` that no other holder has, for as long as this object lives.
    std::optional<int> claim_slot(int count);

private:
    explicit SharedMapping(Fd file);

    Fd file_;
    std::uint32_t* words_ = nullptr;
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
