// Cutter commands: steps of 1/254 inch, and the sink that takes the commands, a cutter or a job file.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ov::cutter {

inline constexpr char kEsc = '\x1b';
inline constexpr char kEtx = '\x03';
inline constexpr float kStepsPerInch = 254.0f;
/// The perforation command carries 16 bits.
inline constexpr int kLongestPerforation = 32767;

/// To the nearest step, in single precision: half a step is added and the result truncated towards zero.
inline int to_steps(float inches)
{
    const float steps = inches * kStepsPerInch;
    return static_cast<int>(steps + 0.5f);
}

/// Hanger lengths round upwards, so that a hanger is never shorter than asked.
inline int up_to_steps(float inches)
{
    const float steps = inches * kStepsPerInch;
    return static_cast<int>(std::ceil(steps));
}

/// A send that did not go out whole. Once one is lost, the cut could no longer be trusted.
class CutterLost : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Where the commands of a cut go.
class CommandSink {
public:
    virtual ~CommandSink() = default;

    /// Throws CutterLost when the text did not go out whole in time.
    virtual void send(std::string_view text) = 0;
    /// The answer to a question, at most `count` bytes, or nothing when none came in time.
    virtual std::optional<std::string> receive(std::size_t count) = 0;
    /// A job file can be asked nothing: it would read its own commands back as answers.
    virtual bool can_ask() const = 0;

    /// Lines for the spool log: the waypoints of pen-up moves and the cutter's busy polls.
    void trace(std::FILE* stream, std::string_view text) const
    {
        if (tracing_)
            std::fwrite(text.data(), 1, text.size(), stream);
    }
    void set_tracing(bool on) { tracing_ = on; }

private:
    bool tracing_ = true;
};

/// Collects the commands, as a job file holds them.
class CommandRecorder : public CommandSink {
public:
    void send(std::string_view text) override { commands_ += text; }
    std::optional<std::string> receive(std::size_t) override { return std::nullopt; }
    bool can_ask() const override { return false; }

    const std::string& commands() const { return commands_; }

private:
    std::string commands_;
};

} // namespace ov::cutter
