/*
 * Runs blocking transfers through libcurl and turns their failures into NetError. Each call builds
 * a Transfer on its stack, passes its address to curl in prepare, and runs the handle; curl then
 * calls back into write_to and report_progress, which leave notes in that Transfer for fail to
 * read. Single documents use a handle of their own, while an FTP session keeps one handle and a
 * shared connection cache, so its calls continue on the same logged-on connection. The session's
 * folder exists only as text in folder_, and goes into the URL of the calls that follow. Files are
 * committed to their target only after the transfer has succeeded.
 */
#include "net/transfer.h"

#include "platform/fd.h"
#include "platform/files.h"

#include <curl/curl.h>

#include <array>
#include <charconv>
#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

namespace ov::net {

namespace {

// Limits the connection phase only. No limit covers a whole transfer, so a large file may take as
// long as its data keeps coming.
constexpr long kConnectSeconds = 30;
// A server that sends nothing for a minute is taken for gone.
constexpr long kStalledSeconds = 60;

// curl_easy_init would set curl up by itself if nobody had, but that is not protected against two
// threads doing it at once in every build of curl. The once_flag lets worker threads create their
// first handles together.
void init_curl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view scheme_of(std::string_view url)
{
    const auto colon = url.find("://");
    return colon == std::string_view::npos ? std::string_view() : url.substr(0, colon);
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Owns one curl handle for its lifetime. It can't be copied, since two owners would clean the same
// handle up twice.
struct Easy {
    Easy()
    {
        init_curl();
        handle = curl_easy_init();
        if (!handle)
            throw NetError(NetError::Failed, "Out of memory");
    }
    ~Easy() { curl_easy_cleanup(handle); }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* handle;
};

/// What the callbacks of one transfer share.
struct Transfer {
    const CancelFlag* cancel = nullptr;
    const Progress* progress = nullptr;
    std::string* memory = nullptr;
    std::uint64_t most_bytes = 0;
    int fd = -1;
    bool too_large = false;
    std::string write_error;
    char error_text[CURL_ERROR_SIZE] = {};
};

// curl takes any result other than the number of bytes offered as an error and ends the transfer.
// The cause is noted in the Transfer first, because curl's own code says only that writing failed.
std::size_t write_to(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.memory) {
        // The limit counts the whole body so far and is checked before appending: with a limit of
        // 100 and 90 bytes held, a chunk of 10 still fits and one of 11 ends the transfer.
        if (transfer.memory->size() + bytes > transfer.most_bytes) {
            transfer.too_large = true;
            return 0;
        }
        transfer.memory->append(data, bytes);
        return bytes;
    }
    if (transfer.fd >= 0) {
        // An exception must not travel through curl's C code, so its text is kept here and thrown
        // again by fail.
        try {
            write_all(transfer.fd, ByteView(reinterpret_cast<const std::uint8_t*>(data), bytes));
        } catch (const std::exception& error) {
            transfer.write_error = error.what();
            return 0;
        }
    }
    return bytes;
}

// curl calls this regularly, also while no data arrives, which is what lets a waiting transfer
// notice the cancel flag. A result other than 0 makes curl stop with CURLE_ABORTED_BY_CALLBACK.
int report_progress(void* user, curl_off_t total_down, curl_off_t done_down, curl_off_t, curl_off_t)
{
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.cancel && transfer.cancel->cancelled())
        return 1;
    // The pointer can be set while the function behind it is empty, as with default options, and
    // calling an empty std::function throws. Nothing is reported before the first byte.
    if (transfer.progress && *transfer.progress && done_down > 0)
        (*transfer.progress)(static_cast<std::uint64_t>(done_down), static_cast<std::uint64_t>(total_down));
    return 0;
}

/// The options of every transfer: the allowed schemes, time limits and the callbacks.
void prepare(CURL* curl, Transfer& transfer, const std::string& url)
{
    // curl copies string options, so `url` may be a temporary. It doesn't copy the error buffer or
    // the Transfer given below.
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,http,https");
    // Narrower than the line above: a web server can't redirect a transfer to FTP.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this an HTTP answer of 400 or more would count as success, and its error page would
    // be delivered as the document.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next option: less than 1 byte a second for 60 seconds ends the transfer
    // with CURLE_OPERATION_TIMEDOUT, which fail reports as Unreachable.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.error_text);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_to);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress is off by default in curl. Left off, report_progress would not be called and a
    // running transfer could not be cancelled.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, report_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

// The order of the tests matters. Cancelling comes first, so that a user who cancelled is not
// shown whatever error happened at the same moment. The notes of write_to come before curl's code,
// as they name the real cause.
[[noreturn]] void fail(const Transfer& transfer, CURLcode code)
{
    // curl's error buffer has the more exact text but may stay empty; then the general text for
    // the code is used.
    const auto text = [&] { return transfer.error_text[0] ? transfer.error_text : curl_easy_strerror(code); };
    if (code == CURLE_ABORTED_BY_CALLBACK || (transfer.cancel && transfer.cancel->cancelled()))
        throw NetError(NetError::Cancelled, "Cancelled");
    if (transfer.too_large)
        throw NetError(NetError::Failed, "The document is too large");
    if (!transfer.write_error.empty())
        throw NetError(NetError::Failed, transfer.write_error);
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        throw NetError(NetError::NotAllowed, "Unsupported protocol");
    if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_COULDNT_CONNECT ||
        code == CURLE_OPERATION_TIMEDOUT)
        throw NetError(NetError::Unreachable, text());
    throw NetError(NetError::Failed, text());
}

void perform(CURL* curl, const Transfer& transfer)
{
    // A flag that is already set stops the call before any connection is opened.
    if (transfer.cancel && transfer.cancel->cancelled())
        throw NetError(NetError::Cancelled, "Cancelled");
    if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK)
        fail(transfer, code);
}

// Runs before a handle or a target file is made. It also refuses an address without a scheme, for
// which curl would guess one.
void require_allowed(std::string_view url)
{
    if (!is_allowed_url(url))
        throw NetError(NetError::NotAllowed, "Unsupported protocol");
}

/// One "/"-separated path with each part escaped for a URL.
std::string escaped_path(CURL* curl, std::string_view path)
{
    std::string result;
    std::size_t start = 0;
    // Empty parts are dropped and each other part gets a "/" after it: "/a b//c" becomes
    // "a%20b/c/", and an empty path stays empty. The bound is <= because `start` may equal the
    // size after a closing "/"; the next round then ends the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part(path.substr(start, end - start));
        if (!part.empty()) {
            char* escaped = curl_easy_escape(curl, part.c_str(), static_cast<int>(part.size()));
            if (!escaped)
                throw NetError(NetError::Failed, "Out of memory");
            result += escaped;
            result += '/';
            curl_free(escaped);
        }
        start = end + 1;
    }
    return result;
}

} // namespace

std::int64_t parse_listing_time(std::string_view text, std::int64_t now)
{
    static constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    std::vector<std::string_view> fields;
    // Splits at runs of spaces, so the double space of "Jan 05  2025" makes no empty field.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        fields.push_back(text.substr(start, end - start));
        at = end;
    }
    if (fields.size() != 3 || fields[0].size() != 3)
        return 0;
    int month = -1;
    for (std::size_t m = 0; m < kMonths.size(); ++m)
        if (equal_ignoring_case(fields[0], kMonths[m]))
            month = static_cast<int>(m) + 1;
    // The whole field must be a number: from_chars alone would accept "12x" and stop at the x.
    const auto number = [](std::string_view digits, int& out) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return error == std::errc() && end == digits.data() + digits.size();
    };
    int day = 0;
    if (month < 0 || !number(fields[1], day) || day < 1 || day > 31)
        return 0;
    int year = 0, hour = 0, minute = 0;
    // The third field is either a year or a time, told apart by the colon. With a year, hour and
    // minute stay 0, which means midnight.
    const bool has_year = fields[2].find(':') == std::string_view::npos;
    if (has_year) {
        if (!number(fields[2], year) || year < 1970)
            return 0;
    } else {
        const std::size_t colon = fields[2].find(':');
        if (!number(fields[2].substr(0, colon), hour) || !number(fields[2].substr(colon + 1), minute) || hour > 23 ||
            minute > 59)
            return 0;
    }
    // Counts UTC days since 1970, so the local time zone has no part in it: "Jan 05  2025" is day
    // 20093, or 1736035200 seconds. date.ok() refuses days that pass the test for 1 to 31 but are
    // not in the month, such as Feb 30.
    const auto seconds_of = [&](int in_year) -> std::int64_t {
        const std::chrono::year_month_day date = std::chrono::year(in_year) /
                                                 std::chrono::month(static_cast<unsigned>(month)) /
                                                 std::chrono::day(static_cast<unsigned>(day));
        if (!date.ok())
            return 0;
        return static_cast<std::int64_t>(std::chrono::sys_days(date).time_since_epoch().count()) * 86400 + hour * 3600 +
               minute * 60;
    };
    if (has_year)
        return seconds_of(year);
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(now)))};
    const int this_year = static_cast<int>(today.year());
    const std::int64_t guess = seconds_of(this_year);
    // Read on Jan 2 2025, "Dec 29 07:18" would first be Dec 29 2025, far past now, so it becomes
    // 2024. The day of leeway is for a server whose clock or time zone is ahead; without it a file
    // just changed there could be dated a year back.
    return guess > now + 86400 ? seconds_of(this_year - 1) : guess;
}

bool is_allowed_url(std::string_view url)
{
    const std::string_view scheme = scheme_of(url);
    return equal_ignoring_case(scheme, "ftp") || is_web_url(url);
}

bool is_web_url(std::string_view url)
{
    const std::string_view scheme = scheme_of(url);
    return equal_ignoring_case(scheme, "http") || equal_ignoring_case(scheme, "https");
}

std::string fetch(const std::string& url, const TransferOptions& options)
{
    require_allowed(url);
    Easy easy;
    std::string body;
    Transfer transfer{
        .cancel = options.cancel, .progress = &options.progress, .memory = &body, .most_bytes = options.most_bytes};
    prepare(easy.handle, transfer, url);
    perform(easy.handle, transfer);
    return body;
}

void download(const std::string& url, const std::filesystem::path& target, const TransferOptions& options)
{
    require_allowed(url);
    Easy easy;
    ReplacementFile file(target);
    Transfer transfer{.cancel = options.cancel, .progress = &options.progress, .fd = file.fd()};
    prepare(easy.handle, transfer, url);
    perform(easy.handle, transfer);
    // Reached only if perform did not throw, so an incomplete file is not put in place of the
    // target.
    file.commit();
}

// The session's transfers share one connection cache, so that curl logs on once and changes folders on that
// connection. The listing runs on a handle of its own: curl frees what its wildcard matching collected only when the
// handle goes.
struct FtpSession::Handle {
    Handle() : share(curl_share_init())
    {
        if (!share)
            throw NetError(NetError::Failed, "Out of memory");
        // No lock functions are set on the share, so its handles must stay on one thread.
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    }
    ~Handle()
    {
        // The handles first: the share may go only once nobody uses it.
        easy.reset();
        curl_share_cleanup(share);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    /// A handle for the next transfer, on the session's connections.
    CURL* fresh()
    {
        // Clears what the last call set, such as CURLOPT_NOBODY, which would leave get without
        // data, and the pointers to that call's Transfer, which is gone by now. Live connections
        // survive the reset. Each call must therefore set all its options again.
        curl_easy_reset(easy->handle);
        curl_easy_setopt(easy->handle, CURLOPT_SHARE, share);
        return easy->handle;
    }

    CURLSH* share;
    std::optional<Easy> easy{std::in_place};
};

FtpSession::FtpSession(std::string host, std::string user, std::string password, const CancelFlag* cancel)
    : host_(std::move(host)), user_(std::move(user)), password_(std::move(password)), cancel_(cancel),
      handle_(std::make_unique<Handle>())
{
}

// Defined here because the unique_ptr needs the complete Handle to delete it, and the header only
// declares that type.
FtpSession::~FtpSession() = default;

std::string FtpSession::url_of(const std::string& name) const
{
    return "ftp://" + host_ + "/" + escaped_path(handle_->easy->handle, folder_) + name;
}

namespace {

void log_on_options(CURL* curl, const std::string& user, const std::string& password)
{
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
}

// curl calls this for each matching entry before fetching it. The entry is noted and the answer is
// to skip it, so a wildcard transfer yields a listing and downloads no file.
extern "C" long note_entry(const void* info, void* user, int)
{
    const auto& file = *static_cast<const curl_fileinfo*>(info);
    auto& entries = *static_cast<std::vector<FtpEntry>*>(user);
    FtpEntry entry{.name = file.filename ? file.filename : ""};
    switch (file.filetype) {
    case CURLFILETYPE_FILE:
        entry.kind = FtpEntry::File;
        break;
    case CURLFILETYPE_DIRECTORY:
        entry.kind = FtpEntry::Folder;
        break;
    case CURLFILETYPE_SYMLINK:
        entry.kind = FtpEntry::Link;
        break;
    default:
        entry.kind = FtpEntry::Other;
        break;
    }
    // Without the flag the size field means nothing, and the entry keeps size 0.
    if (file.flags & CURLFINFOFLAG_KNOWN_SIZE)
        entry.size = static_cast<std::uint64_t>(file.size);
    // curl keeps the listing's date as text only.
    if (file.strings.time)
        entry.modified = parse_listing_time(file.strings.time, static_cast<std::int64_t>(std::time(nullptr)));
    entries.push_back(std::move(entry));
    return CURL_CHUNK_BGN_FUNC_SKIP;
}

} // namespace

void FtpSession::log_on()
{
    CURL* curl = handle_->fresh();
    Transfer transfer{.cancel = cancel_};
    prepare(curl, transfer, "ftp://" + host_ + "/");
    log_on_options(curl, user_, password_);
    // Asks for no body, so curl connects and logs on without fetching a listing.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    perform(curl, transfer);
}

void FtpSession::change_folder(const std::string& folder)
{
    CURL* curl = handle_->fresh();
    const std::string before = folder_;
    // Set before the transfer because url_of reads it. The URL then ends in "/", so curl enters
    // each part as a folder, and one that can't be entered fails the transfer. The former folder
    // is then put back, and later calls still work there.
    folder_ = folder;
    Transfer transfer{.cancel = cancel_};
    prepare(curl, transfer, url_of(""));
    log_on_options(curl, user_, password_);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    try {
        perform(curl, transfer);
    } catch (...) {
        folder_ = before;
        throw;
    }
}

std::vector<FtpEntry> FtpSession::list(const std::string& pattern)
{
    Easy lister;
    CURL* curl = lister.handle;
    curl_easy_setopt(curl, CURLOPT_SHARE, handle_->share);
    std::vector<FtpEntry> entries;
    Transfer transfer{.cancel = cancel_};
    // The pattern goes to curl's matcher as it stands; only the folder is escaped.
    prepare(curl, transfer, url_of(pattern));
    log_on_options(curl, user_, password_);
    curl_easy_setopt(curl, CURLOPT_WILDCARDMATCH, 1L);
    curl_easy_setopt(curl, CURLOPT_CHUNK_BGN_FUNCTION, note_entry);
    curl_easy_setopt(curl, CURLOPT_CHUNK_DATA, &entries);
    // Repeats the test of perform, which can't be used here because it would throw for the code
    // that is accepted below.
    if (transfer.cancel && transfer.cancel->cancelled())
        throw NetError(NetError::Cancelled, "Cancelled");
    const CURLcode code = curl_easy_perform(curl);
    // A folder where nothing matches is an empty list.
    if (code != CURLE_OK && !(code == CURLE_REMOTE_FILE_NOT_FOUND && entries.empty()))
        fail(transfer, code);
    return entries;
}

void FtpSession::get(const std::string& name, const std::filesystem::path& target, const Progress& progress,
                     std::int64_t listed_time)
{
    CURL* curl = handle_->fresh();
    ReplacementFile file(target);
    Transfer transfer{.cancel = cancel_, .progress = &progress, .fd = file.fd()};
    char* escaped = curl_easy_escape(curl, name.c_str(), static_cast<int>(name.size()));
    if (!escaped)
        throw NetError(NetError::Failed, "Out of memory");
    // The name is escaped here, unlike a pattern in list, so that characters such as "#" or "?"
    // stay part of the file name.
    const std::string url = url_of(escaped);
    curl_free(escaped);
    prepare(curl, transfer, url);
    log_on_options(curl, user_, password_);
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    perform(curl, transfer);
    curl_off_t server_time = -1;
    // curl reports -1 when the server gave no time. The listed time then steps in if it is above
    // 0; with neither, the file keeps the time at which it was written.
    if (curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &server_time) != CURLE_OK || server_time < 0)
        server_time = listed_time > 0 ? listed_time : -1;
    if (server_time >= 0) {
        const auto when =
            std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(server_time)));
        // A time that can't be set does not fail the download. It is set before the commit, so the
        // file has it when it appears under its final name.
        std::error_code ignored;
        std::filesystem::last_write_time(file.temporary_path(), when, ignored);
    }
    file.commit();
}

void FtpSession::close()
{
    // Cleaning the handle up sends QUIT on its connection.
    handle_ = std::make_unique<Handle>();
}

} // namespace ov::net
