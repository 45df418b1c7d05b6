/*
 * Creates, reads, writes and replaces files so that readers and crashes meet either the old
 * content or the new. New content goes to a hidden file in the target's own folder, is flushed,
 * and then takes the target's name by a rename. Files under construction can instead carry a lock,
 * by which remove_abandoned_files tells a live writer's file from a leftover. Modes are set
 * explicitly after creation, since the umask would otherwise take bits away from them.
 */
#include "platform/files.h"

#include "platform/stream.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ov {
namespace {

fs::path folder_of(const fs::path& file)
{
    // A bare name such as a.txt has an empty parent path, which could not be opened as a folder.
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// Creates a hidden file of a new name in `folder`.
Fd create_unique(const fs::path& folder, fs::path& created)
{
    // mkostemp writes the chosen letters over the six X's, so the string is both template and
    // result.
    std::string name = folder / (std::string(kReplacementPrefix) + "XXXXXX");
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd)
        throw_errno(folder.string());
    created = name;
    return fd;
}

} // namespace

void ensure_folder(const fs::path& folder)
{
    // The recursion climbs until it meets an existing folder, or the empty parent of a relative
    // path, and creates the missing ones on the way back.
    std::error_code ignored;
    if (folder.empty() || fs::is_directory(folder, ignored))
        return;
    ensure_folder(folder.parent_path());
    // The mode is set again because the umask applies to mkdir. If another process made the folder
    // first, mkdir fails but the folder is there, which counts as success.
    if (::mkdir(folder.c_str(), kSharedFolderMode) == 0)
        ::chmod(folder.c_str(), kSharedFolderMode);
    else if (const int error = errno; !fs::is_directory(folder, ignored))
        throw std::system_error(error, std::generic_category(), folder.string());
}

Fd open_file(const fs::path& path, Open how, unsigned mode)
{
    const int flags = O_CLOEXEC | O_NOCTTY |
                      (how == Open::Read       ? O_RDONLY
                       : how == Open::Truncate ? O_WRONLY | O_TRUNC
                       : how == Open::Append   ? O_WRONLY | O_APPEND
                                               : O_RDWR);
    if (how != Open::Read) {
        // O_EXCL shows whether this call made the file: only then is the mode set, and an existing
        // file keeps its own. EEXIST leads on to the plain open below, except for CreateNew.
        if (Fd created{::open(path.c_str(), flags | O_CREAT | O_EXCL, mode)}) {
            ::fchmod(created.get(), mode);
            return created;
        }
        if (errno != EEXIST || how == Open::CreateNew)
            throw_errno(path.string());
    }
    Fd fd(::open(path.c_str(), flags));
    if (!fd)
        throw_errno(path.string());
    return fd;
}

std::string read_file(const fs::path& path)
{
    const Fd file = open_file(path);
    return InputStream(file.get()).read_to_end();
}

std::uint64_t size_of_file(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw_errno("fstat");
    return static_cast<std::uint64_t>(status.st_size);
}

std::size_t read_at(int fd, std::uint64_t offset, ByteSpan buffer)
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        // pread leaves the descriptor's position alone, which is what lets threads share it.
        const ssize_t count = ::pread(fd, &buffer[done], buffer.size() - done, static_cast<off_t>(offset + done));
        if (count == 0)
            break;
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            throw_errno("read");
    }
    return done;
}

// Not for a descriptor opened with Open::Append: Linux then writes at the end of the file whatever
// the offset.
void write_at(int fd, std::uint64_t offset, ByteView bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::pwrite(fd, &bytes[done], bytes.size() - done, static_cast<off_t>(offset + done));
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            throw_errno("write");
    }
}

std::size_t move_into_file(int from, int file, std::uint64_t offset, std::uint64_t count, Wait wait)
{
    // The bytes go through a buffer and into the file in pieces that end on its megabyte boundaries. A splice would
    // save that copy, but it holds the pipe's lock while it fills the page cache, and the writer at the pipe's other
    // end waits for the lock: a 400 MB page printed to a file took about a tenth longer that way.
    constexpr std::uint64_t kPiece = 1 << 20;
    // Large enough for each piece, as none exceeds count or a megabyte.
    Bytes buffer(static_cast<std::size_t>(std::min(count, kPiece)));
    std::uint64_t done = 0;
    while (done < count) {
        const std::uint64_t at = offset + done;
        // The first piece only reaches the next boundary. With offset 1500000 and count 2000000
        // the pieces are 597152, 1048576 and 354272 bytes, and the first two end at 2 and 3 MiB.
        const auto piece = static_cast<std::size_t>(std::min(count - done, kPiece - at % kPiece));
        const std::size_t filled = read_fully(from, ByteSpan(buffer).first(piece), wait);
        write_at(file, at, ByteView(buffer).first(filled));
        done += filled;
        // read_fully comes back short only at the end of the input, so there is nothing more to
        // ask for.
        if (filled < piece)
            break;
    }
    return static_cast<std::size_t>(done);
}

void sync_file(int fd)
{
    // EINVAL: a pipe or device, which has nothing to flush.
    if (::fsync(fd) != 0 && errno != EINVAL)
        throw_errno("fsync");
}

void sync_folder(const fs::path& folder)
{
    // Flushing a folder makes names created or renamed in it last; a read-only descriptor is
    // enough for that.
    sync_file(open_file(folder).get());
}

void sync_data(int fd)
{
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        throw_errno("fdatasync");
}

// Expects the same file at each call and an end that grows from zero, since both counters start
// there. Called every 8 MiB, it starts write-back each time; at 72 MiB it also waits, for the
// first time, until bytes 0 to 8 MiB are written, and so stays 64 MiB behind the end.
void WriteBehind::advance(int fd, std::uint64_t end)
{
    if (end < started_ + kStep)
        return;
    // Errors are left to the sync at the end, which meets them again; a pipe or another kind of file just says no.
    ::sync_file_range(fd, static_cast<off_t>(started_), static_cast<off_t>(end - started_), SYNC_FILE_RANGE_WRITE);
    started_ = end;
    if (end > waited_ + kWaiting) {
        const std::uint64_t older = end - kWaiting;
        ::sync_file_range(fd, static_cast<off_t>(waited_), static_cast<off_t>(older - waited_),
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        waited_ = older;
    }
}

// Relies on the members' order of declaration: target_ is needed to find the folder, and
// temporary_ must exist before create_unique, called for fd_, stores the name in it.
ReplacementFile::ReplacementFile(fs::path target, unsigned mode)
    : target_(std::move(target)), fd_(create_unique(folder_of(target_), temporary_))
{
    ::fchmod(fd_.get(), mode);
}

ReplacementFile::~ReplacementFile()
{
    // An empty name means that commit has renamed the file, so there is nothing left to remove.
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void ReplacementFile::commit()
{
    // The content must be on the disk before the rename, or a crash could leave the target's name
    // on an incomplete file. Closing comes before it as well, so that a late write error still
    // leaves the old file in place.
    sync_file(fd_.get());
    fd_.close();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        throw_errno(target_.string());
    // From here on the new content is in place, even if flushing the folder throws.
    temporary_.clear();
    sync_folder(folder_of(target_));
}

Fd create_locked_file(const fs::path& folder, std::string_view prefix, std::string_view suffix, fs::path& created)
{
    std::string name = folder / (std::string(prefix) + "XXXXXX" + std::string(suffix));
    // mkostemps has to know the suffix's length to find the X's in front of it.
    Fd fd(::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC));
    if (!fd)
        throw_errno(folder.string());
    ::fchmod(fd.get(), kSharedFileMode);
    ::flock(fd.get(), LOCK_EX);
    created = name;
    return fd;
}

void remove_abandoned_files(const fs::path& folder, std::string_view prefix, std::string_view suffix)
{
    std::error_code ignored;
    // A folder that is missing or cannot be read gives the end iterator, so the loop does nothing.
    for (auto entry = fs::directory_iterator(folder, ignored); entry != fs::directory_iterator();
         entry.increment(ignored)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        // O_NOFOLLOW refuses symbolic links, and O_NONBLOCK keeps a FIFO of a matching name from
        // holding up the open.
        const Fd file(::open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        // A writer that still holds its lock makes this fail at once instead of waiting. The lock
        // taken here ends with the descriptor at the end of the round.
        if (file && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry->path().c_str());
    }
}

bool rename_unless_taken(const fs::path& from, const fs::path& to)
{
    // The kernel checks and renames in one step, so no file can appear at the target in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL)
        throw_errno(to.string());
    // A file system that cannot refuse to replace.
    if (fs::exists(to))
        return false;
    fs::rename(from, to);
    return true;
}

void replace_file(const fs::path& path, std::string_view content, unsigned mode)
{
    // If writing throws, the destructor removes the hidden file and the old content stays.
    ReplacementFile file(path, mode);
    write_all(file.fd(), content);
    file.commit();
}

Fd open_work_file(const fs::path& folder)
{
    // Where O_TMPFILE does not work, whatever the error, a named file is created and unlinked at
    // once; its space lasts as long as the descriptor is open. Only a failure of that second way
    // is thrown.
    if (Fd fd{::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600)})
        return fd;
    fs::path name;
    Fd fd = create_unique(folder, name);
    ::unlink(name.c_str());
    return fd;
}

} // namespace ov
