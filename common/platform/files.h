// Files that survive a crash whole or not at all, work files, and the modes that let a group share a data root.
#pragma once

#include "platform/fd.h"

#include <filesystem>

namespace ov {

/// Owner and group may write; nothing is ever writable for everyone.
inline constexpr unsigned kSharedFileMode = 0664;
inline constexpr unsigned kSharedScriptMode = 0775;
inline constexpr unsigned kSharedFolderMode = 02775;

/// Creates a folder and those above it. New ones pass their group on and are writable for it.
void ensure_folder(const std::filesystem::path& folder);

enum class Open {
    Read,
    Truncate,  ///< for writing; created or emptied
    Append,    ///< for writing; created when missing
    CreateNew, ///< for reading and writing; fails with std::errc::file_exists
    Update,    ///< for reading and writing; created when missing
};
/// A file that this call creates gets `mode`, whatever the umask.
Fd open_file(const std::filesystem::path& path, Open how = Open::Read, unsigned mode = kSharedFileMode);

std::string read_file(const std::filesystem::path& path);
std::uint64_t size_of_file(int fd);
/// Fills `buffer` from a position of the file; the count is smaller only at its end. Threads may share `fd`.
std::size_t read_at(int fd, std::uint64_t offset, ByteSpan buffer);
void write_at(int fd, std::uint64_t offset, ByteView bytes);

/// Moves `count` bytes from `from` into `file` at `offset`, in writes that end on boundaries of a megabyte of the file.
/// The count is smaller only at the end of the input.
std::size_t move_into_file(int from, int file, std::uint64_t offset, std::uint64_t count, Wait wait = {});

/// Returns once the file's content, or the folder's list of names, is on the disk.
void sync_file(int fd);
void sync_folder(const std::filesystem::path& folder);
/// Returns once the file's content is on the disk, with what reading it back needs (its size), but not its times.
void sync_data(int fd);

/// Has the disk take a file's bytes while more of them are being written, so that a `sync_data` at the end waits only
/// for the last few megabytes. It also keeps the bytes waiting for the disk few, where a large file would otherwise
/// fill the memory with them. Only a hint: a file that cannot be written back early is written back at the sync.
class WriteBehind {
public:
    static constexpr std::uint64_t kStep = 8 << 20;
    static constexpr std::uint64_t kWaiting = 64 << 20;

    /// The file's bytes up to `end` are written.
    void advance(int fd, std::uint64_t end);

private:
    std::uint64_t started_ = 0; ///< bytes whose writing back has begun
    std::uint64_t waited_ = 0;  ///< bytes known to be on the disk
};

/// How the hidden files that a ReplacementFile writes begin. A process that is killed leaves them behind.
inline constexpr std::string_view kReplacementPrefix = ".ov-";

/// The next content of a file: written beside it, and put in its place by `commit` or else removed.
class ReplacementFile {
public:
    explicit ReplacementFile(std::filesystem::path target, unsigned mode = kSharedFileMode);
    ReplacementFile(const ReplacementFile&) = delete;
    ~ReplacementFile();

    int fd() const { return fd_.get(); }
    const std::filesystem::path& temporary_path() const { return temporary_; }
    /// Flushes to the disk, renames, and flushes the folder.
    void commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Fd fd_;
};

void replace_file(const std::filesystem::path& path, std::string_view content, unsigned mode = kSharedFileMode);

/// A new hidden file in `folder` whose name begins with `prefix` and ends with `suffix`, locked for as long as the
/// descriptor is open: that tells a file being written from one that a killed writer left.
Fd create_locked_file(const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix,
                      std::filesystem::path& created);
/// Removes the files of such names in `folder` that nobody holds locked.
void remove_abandoned_files(const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix);
/// Renames unless `to` exists already; false then.
bool rename_unless_taken(const std::filesystem::path& from, const std::filesystem::path& to);

/// Room on the disk without a name, so that it cannot outlive its process, however that ends.
Fd open_work_file(const std::filesystem::path& folder);

} // namespace ov
