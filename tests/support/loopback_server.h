// A loopback server of common/net/tests/servers.py for the tests that fetch over the network, and a helper that runs
// a tool and takes its output.
#pragma once

#include "platform/files.h"
#include "platform/process.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ov::test {

// An absolute path, so PATH has no say in which interpreter runs.
inline const std::filesystem::path kPython = "/usr/bin/python3";

/// A server of common/net/tests/servers.py, ended with the test.
class LoopbackServer {
public:
    // Starting the child in the initializer list puts it ahead of the body, which then blocks
    // until the server has printed its port. The object is thus ready for address() and url() as
    // soon as it is constructed.
    explicit LoopbackServer(std::vector<std::string> arguments)
        : child_(Command{.program = kPython,
                         .arguments = with_script(std::move(arguments)),
                         .output = Redirect::Piped,
                         .group = Command::OwnGroup})
    {
        // Read byte by byte up to the newline: "8123\n" gives the line "8123" and takes nothing
        // that the server prints after it.
        std::string line;
        char c = 0;
        while (read_some(child_.output.get(), ByteSpan(reinterpret_cast<std::uint8_t*>(&c), 1),
                         Wait{std::chrono::seconds(20)}) == 1 &&
               c != '\n')
            line += c;
        // std::stoi throws on a line without a number, so a server that ends or stays silent
        // before printing one fails the construction.
        port_ = std::stoi(line);
    }
    ~LoopbackServer() { child_.kill(); }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url() const { return "http://" + address(); }

private:
    static std::vector<std::string> with_script(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), (source_dir() / "common/net/tests/servers.py").string());
        return arguments;
    }

    Child child_;
    int port_ = 0;
};

// `arguments` must not be empty: its first element is the program, the rest its arguments.
inline std::string run_tool(std::vector<std::string> arguments, std::string_view input = {})
{
    Command command{
        .program = arguments.front(), .arguments = {arguments.begin() + 1, arguments.end()}, .error = Redirect::Null};
    const Captured result = run_captured(command, input);
    // A failed expectation does not stop the test, so the caller gets the output even after a
    // nonzero exit code.
    EXPECT_EQ(result.exit_code, 0) << arguments.front();
    return result.output;
}

} // namespace ov::test
