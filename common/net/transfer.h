// Transfers from the maker's servers: files fetched over FTP, HTTP or HTTPS into memory or into a file, and the
// listing of an FTP folder. Every call blocks: run them on a worker thread (`net/worker.h`), never on the GUI thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::net {

/// A transfer that failed, with the text to show the user.
class NetError : public std::runtime_error {
public:
    /// Unreachable: the server could not be found or did not answer; Failed covers a refused log-on too.
    enum Kind { Failed, Cancelled, NotAllowed, Unreachable };
    NetError(Kind kind, const std::string& text) : std::runtime_error(text), kind(kind) {}
    Kind kind;
};

/// Set from any thread; a transfer that sees it stops at its next progress report, within a fraction of a second.
class CancelFlag {
public:
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

private:
    std::atomic<bool> cancelled_{false};
};

/// Bytes done and, when the server told it, the total (0: unknown). Called on the transferring thread.
using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

struct TransferOptions {
    const CancelFlag* cancel = nullptr;
    Progress progress;
    /// The most bytes that a fetch into memory takes.
    std::uint64_t most_bytes = 64 << 20;
};

/// True for the schemes that the program speaks: ftp, http and https.
bool is_allowed_url(std::string_view url);
/// True for http and https, the only schemes that an update feed may send the program to.
bool is_web_url(std::string_view url);

/// The body of a document. An HTTP answer other than success is an error. Redirects are followed to http and https.
std::string fetch(const std::string& url, const TransferOptions& options = {});
/// Writes a document beside `target` and renames it into place once it is complete. A failed or cancelled transfer
/// leaves no file of it.
void download(const std::string& url, const std::filesystem::path& target, const TransferOptions& options = {});

/// What an FTP listing tells of an entry.
struct FtpEntry {
    enum Kind { File, Folder, Link, Other };
    std::string name;
    Kind kind = File;
    std::uint64_t size = 0;
    /// When the entry was last changed, in seconds since 1970 UTC as the listing gives it (to the minute, or to the
    /// day for older entries); 0 when the listing does not tell.
    std::int64_t modified = 0;
};

/// The time of a listing line's date field ("Dec 29 07:18", "Jan 05  2025"), taken as UTC; a date without a year is
/// the latest one not after a day past `now`. 0 for a text of another form.
std::int64_t parse_listing_time(std::string_view text, std::int64_t now);

/// One logged-on connection to an FTP server. Its calls run one after another on one thread.
class FtpSession {
public:
    /// `host` may carry ":port"; 21 otherwise.
    FtpSession(std::string host, std::string user, std::string password, const CancelFlag* cancel = nullptr);
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    /// Connects and logs on.
    void log_on();
    /// Makes `folder` (relative to the log-on folder, "/"-separated) the folder of the calls that follow.
    void change_folder(const std::string& folder);
    /// The entries of the current folder whose names match `pattern` ("*", "*.zip").
    std::vector<FtpEntry> list(const std::string& pattern = "*");
    /// Fetches a file of the current folder into `target`, written beside it and renamed. The file takes the server's
    /// time of the file (MDTM), else `listed_time` when the listing told it (seconds since 1970 UTC), so that a later
    /// comparison with the listing never depends on the local clock.
    void get(const std::string& name, const std::filesystem::path& target, const Progress& progress = {},
             std::int64_t listed_time = 0);
    /// Says goodbye to the server.
    void close();

private:
    struct Handle;
    std::string url_of(const std::string& name) const;

    std::string host_;
    std::string user_;
    std::string password_;
    std::string folder_;
    const CancelFlag* cancel_;
    std::unique_ptr<Handle> handle_;
};

} // namespace ov::net
