// The steps of receiving and sending files that several requests share.
#pragma once

#include "platform/files.h"
#include "spool/server/request.h"

namespace ov::print_server {

/// Receives what the client has announced. The file appears under its name, whole and on the disk, or not at all.
void receive_file(Request& request, const std::filesystem::path& path);

/// Throws the std::system_error of a missing file for anything but a regular file.
Fd open_regular_file(const std::filesystem::path& path);

/// Fails the request when the bytes announced are more than a description may have. The engine reads a description
/// whole, so its size is the memory that a client may make it take.
void refuse_large_description(const Request& request, std::uint64_t largest);

/// What a client announces before it sends files.
struct SpaceWanted {
    std::int64_t files = 0;
    std::int64_t kilobytes = 0;
};
SpaceWanted parse_space_wanted(std::string_view numbers);
/// Tells the client whether the volume of `folder` has that much room, and fails the request when it has not.
void answer_space_wanted(Connection& connection, SpaceWanted wanted, const std::filesystem::path& folder);

} // namespace ov::print_server
