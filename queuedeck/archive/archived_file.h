// The archived form of an image or profile: blocks of a 4-byte big-endian length and the packed form of up to 65535
// bytes of the file (their count, 4 bytes big-endian, and a zlib stream, as qCompress makes it).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ov::queuedeck {

inline constexpr std::size_t kArchiveSliceSize = 65535;
inline constexpr std::string_view kArchivedSuffix = "_archive";

class ArchiveError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The part of a job description's file name after its last '/' or '\\' (the separator of the sender's system), which
/// names an image in an archive.
std::string file_name_part(std::string_view path);

/// Throws ArchiveError when the source cannot be read or the target not written completely.
void compress_file(const std::filesystem::path& source, const std::filesystem::path& target);
/// Writes to the open file `target_fd`. Throws ArchiveError for a block whose lengths do not agree with what follows
/// or with what it unpacks to, and when the file cannot be read or the target written.
void decompress_file(const std::filesystem::path& source, int target_fd);

} // namespace ov::queuedeck
