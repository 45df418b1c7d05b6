// How a request fails: with a message for the error reply, after which the connection goes on.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ov::print_server {

/// The message may be empty.
class RequestError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs `action`, and fails the request with `message` when the system refuses.
template <class Action>
auto or_fail(const std::string& message, Action action)
{
    try {
        return action();
    } catch (const std::system_error&) {
        throw RequestError(message);
    }
}

/// Likewise, with the system's text behind `prefix`.
template <class Action>
auto or_explain(const std::string& prefix, Action action)
{
    try {
        return action();
    } catch (const std::system_error& error) {
        throw RequestError(prefix + error.code().message());
    }
}

/// A path as error replies show it: below the data root, relative to it, since a client has no business knowing where
/// the data root lies.
std::string shown(const std::filesystem::path& path);

[[noreturn]] inline void throw_missing_file()
{
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
}

} // namespace ov::print_server
