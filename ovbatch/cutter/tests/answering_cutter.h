// A cutter for the command writer's tests: idle, answering the query of condition 3, keeping what it was sent.
#pragma once

#include "ovbatch/cutter/command_writer.h"

#include <optional>
#include <string>

namespace ov::cutter {

/// An idle cutter that answers the query of condition 3 with `condition`, and keeps what it was sent.
class AnsweringCutter : public CommandSink {
public:
    explicit AnsweringCutter(std::string condition) : condition_(std::move(condition)) { set_tracing(false); }

    void send(std::string_view text) override
    {
        sent += text;
        last_ = text;
    }
    std::optional<std::string> receive(std::size_t) override { return last_ == "V\x03" ? "    0\x03" : condition_; }
    bool can_ask() const override { return true; }

    std::string sent;

private:
    std::string condition_;
    std::string last_;
};

} // namespace ov::cutter
