// The words of the print-server protocol: letters, selectors, flags and fixed texts. See
// docs/formats/print-protocol.md.
#pragma once

#include <cstdint>
#include <string_view>

namespace ov::spool {

/// The first character of a request line, and of its reply.
enum class Letter : char {
    Quit = '-',
    Add = 'A',
    RemoveSaved = 'C',
    GetSavedFile = 'D',
    SaveEdited = 'E',
    GetFile = 'F',
    Heartbeat = 'H',
    SendJob = 'J',
    Kill = 'K',
    ListPrinters = 'L',
    Move = 'M',
    Status = 'P',
    ListJobs = 'Q',
    Remove = 'R',
    Schedule = 'S',
    Transfer = 'T', ///< answered with the letter of Add
    Resubmit = 'U',
    SavePreview = 'V',
    Watch = 'W',
    Prompt = 'Y', ///< from a server only
    Error = 'Z',  ///< from a server only
    AddProfile = 'a',
    CheckProfile = 'c',
    SaveText = 'e',
    PutFile = 'f',
    Log = 'l',
    RaiseFlag = 'q',
    Test = 't',
    Cut = 'u',
    GetPreview = 'v',
    SaveCut = 'w',
};

/// The first character of a line inside a request.
enum class DialogueLetter : char {
    Options = 'O', ///< that many option lines follow
    File = 'F',    ///< that many bytes follow, as with the next two
    OptionFile = 'R',
    Description = 'D',
    Space = 'C', ///< how many files and kilobytes the client wants to send; the server answers
};

enum class JobList : std::int32_t { Queue = 0, Saved = 1 };
enum class SchedCommand : std::int32_t { Start = 0, Disable = 2, Enable = 3 };
enum class WatchCommand : std::int32_t { Start = 0, Stop = 1 };

/// What a heartbeat reports, one bit each.
enum Change : unsigned {
    kQueueChanged = 1,
    kSavedJobsChanged = 2,
    kQueueFileRewritten = 4,
    kStatusChanged = 8,
    kLogChanged = 16,
};

/// The user id that may move jobs up. The queue viewer sends it; other clients send 0.
inline constexpr std::uint32_t kAdministratorId = 1;

inline constexpr std::string_view kGreeting = "+Go\r\n";
inline constexpr std::string_view kAliveText = "I'm Alive!";
inline constexpr std::string_view kProfileMissingText = "profile is missing";
/// The size and " bytes" follow.
inline constexpr std::string_view kPreviewSizeText = "Preview is ";

/// Longer lines are read in pieces.
inline constexpr std::size_t kLineLimit = 1022;
inline constexpr std::size_t kOptionLineLimit = 1023;

inline constexpr std::uint64_t kKilobyte = 1024;

} // namespace ov::spool
