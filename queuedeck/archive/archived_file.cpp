/*
 * Packs a file into a run of separately compressed blocks and unpacks it again. Each block is a
 * four-byte big-endian length followed by the output of qCompress, which itself begins with the
 * unpacked size. The reader checks both numbers against the file and the slice size before it
 * unpacks a block. System errors on either path are rethrown as ArchiveError, so callers see file
 * trouble and damaged data as the same type.
 */
#include "queuedeck/archive/archived_file.h"

#include "platform/files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtEndian>

namespace ov::queuedeck {
namespace {

/// qCompress's own header: the unpacked size, big-endian.
constexpr std::size_t kLengthSize = 4;
/// zlib never grows a slice by more than this, so a longer block is damaged.
constexpr std::size_t kLargestBlock = kArchiveSliceSize + kArchiveSliceSize / 100 + 64;

/// Shown to the user below the file's name.
ArchiveError damaged(const char* why)
{
    // The context string must equal the one in the QT_TRANSLATE_NOOP marks at the throw sites, or
    // the translation is not found.
    return ArchiveError(QCoreApplication::translate("CUnArchiveJobDlg", why).toStdString());
}

std::uint32_t big_endian(const char* bytes)
{
    return qFromBigEndian<std::uint32_t>(bytes);
}

} // namespace

std::string file_name_part(std::string_view path)
{
    // Both kinds of slash separate, whichever system wrote the path. A path ending in a slash
    // gives an empty name, and one without any is returned whole.
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void compress_file(const std::filesystem::path& source, const std::filesystem::path& target)
{
    try {
        const Fd in = open_file(source);
        const Fd out = open_file(target, Open::Truncate);
        std::uint64_t offset = 0;
        std::uint64_t written = 0;
        QByteArray slice(static_cast<int>(kArchiveSliceSize), '\0');
        for (;;) {
            const std::size_t count =
                read_at(in.get(), offset, {reinterpret_cast<std::uint8_t*>(slice.data()), kArchiveSliceSize});
            // Ends the loop for an empty source, which leaves an empty target, and for one whose
            // size is an exact multiple of the slice.
            if (count == 0)
                break;
            offset += count;
            const QByteArray packed =
                qCompress(reinterpret_cast<const uchar*>(slice.constData()), static_cast<int>(count), 9);
            char length[kLengthSize];
            // The stored length covers the packed data including the four bytes of qCompress's
            // header, but not these four bytes.
            qToBigEndian<std::uint32_t>(static_cast<std::uint32_t>(packed.size()), length);
            write_at(out.get(), written, {reinterpret_cast<const std::uint8_t*>(length), kLengthSize});
            written += kLengthSize;
            write_at(
                out.get(), written,
                {reinterpret_cast<const std::uint8_t*>(packed.constData()), static_cast<std::size_t>(packed.size())});
            written += static_cast<std::size_t>(packed.size());
            if (count < kArchiveSliceSize)
                break;
        }
        sync_file(out.get());
    } catch (const std::system_error& error) {
        throw ArchiveError(error.what());
    }
}

void decompress_file(const std::filesystem::path& source, int target_fd)
{
    try {
        const Fd in = open_file(source);
        const std::uint64_t size = size_of_file(in.get());
        QByteArray block;
        std::uint64_t written = 0;
        // One block at a time, so that a large picture never lies in memory whole.
        for (std::uint64_t at = 0; at < size;) {
            char length_bytes[kLengthSize];
            // `at` is below `size` here, so the unsigned subtraction cannot wrap.
            if (size - at < kLengthSize ||
                read_at(in.get(), at, {reinterpret_cast<std::uint8_t*>(length_bytes), kLengthSize}) != kLengthSize)
                throw damaged(QT_TRANSLATE_NOOP("CUnArchiveJobDlg", "the last block is cut short"));
            const std::size_t length = big_endian(length_bytes);
            at += kLengthSize;
            // A length below four would leave no room for the unpacked size read next. In a file
            // of 100 bytes with `at` at 4, a length of 96 still fits and 97 is refused.
            if (length < kLengthSize || length > kLargestBlock || length > size - at)
                throw damaged(QT_TRANSLATE_NOOP("CUnArchiveJobDlg", "a block's length does not fit"));
            block.resize(static_cast<int>(length));
            if (read_at(in.get(), at, {reinterpret_cast<std::uint8_t*>(block.data()), length}) != length)
                throw damaged(QT_TRANSLATE_NOOP("CUnArchiveJobDlg", "the last block is cut short"));
            at += length;
            const std::size_t unpacked_size = big_endian(block.constData());
            // Checked before unpacking, because qUncompress sizes its buffer from this number. The
            // writer stops at an empty slice, so zero never comes from it.
            if (unpacked_size == 0 || unpacked_size > kArchiveSliceSize)
                throw damaged(QT_TRANSLATE_NOOP("CUnArchiveJobDlg", "a block's unpacked length does not fit"));
            const QByteArray unpacked = qUncompress(block);
            // qUncompress returns an empty array on failure, which differs from the size since
            // that is not zero.
            if (static_cast<std::size_t>(unpacked.size()) != unpacked_size)
                throw damaged(QT_TRANSLATE_NOOP("CUnArchiveJobDlg", "a block is damaged"));
            // Output starts at offset 0 of the caller's descriptor, which stays open. When a later
            // block turns out damaged, the earlier ones have already been written.
            write_at(target_fd, written, {reinterpret_cast<const std::uint8_t*>(unpacked.constData()), unpacked_size});
            written += unpacked_size;
        }
    } catch (const std::system_error& error) {
        throw ArchiveError(error.what());
    }
}

} // namespace ov::queuedeck
