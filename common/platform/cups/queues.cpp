#include "platform/cups/queues.h"

#include <cups/cups.h>

#include <system_error>

namespace ov {
namespace {

constexpr int kConnectTimeoutMs = 30'000;

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

Connection try_connect()
{
    // Nobody is there to type a password, and the default callback would wait for one on the terminal.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);
    return {httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr),
            httpClose};
}

Connection connect()
{
    Connection connection = try_connect();
    if (!connection)
        throw std::system_error(std::make_error_code(std::errc::connection_refused), "CUPS scheduler");
    return connection;
}

[[noreturn]] void throw_last_error()
{
    std::errc code = std::errc::io_error;
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        code = std::errc::no_such_file_or_directory;
    else if (cupsLastError() == IPP_STATUS_ERROR_FORBIDDEN || cupsLastError() == IPP_STATUS_ERROR_NOT_AUTHORIZED)
        code = std::errc::permission_denied;
    const char* text = cupsLastErrorString();
    throw std::system_error(std::make_error_code(code), text ? text : "CUPS");
}

std::string option_of(const cups_dest_t& queue, const char* name)
{
    const char* value = cupsGetOption(name, queue.num_options, queue.options);
    return value ? value : "";
}

} // namespace

std::vector<SystemPrinter> list_system_printers()
{
    const Connection connection = try_connect();
    if (!connection)
        return {};
    cups_dest_t* queues = nullptr;
    const int count = cupsGetDests2(connection.get(), &queues);
    std::vector<SystemPrinter> printers;
    for (const cups_dest_t& queue : std::span(queues, static_cast<std::size_t>(count)))
        if (!queue.instance)
            printers.push_back({queue.name, option_of(queue, "device-uri"), option_of(queue, "printer-make-and-model"),
                                queue.is_default != 0});
    cupsFreeDests(count, queues);
    return printers;
}

void check_system_printer(const std::string& name)
{
    const Connection connection = connect();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippDelete(cupsDoRequest(connection.get(), request, "/"));
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw_last_error();
}

struct RawPrintJob::State {
    std::string queue;
    Connection connection = connect();
    int unfinished_job = 0;

    ~State()
    {
        if (unfinished_job == 0)
            return;
        // The job's own connection is in the middle of a request.
        if (const Connection second = try_connect())
            cupsCancelJob2(second.get(), queue.c_str(), unfinished_job, 0);
    }
};

RawPrintJob::RawPrintJob(const std::string& queue, const std::string& title) : state_(new State{queue})
{
    check_system_printer(queue);
    http_t* http = state_->connection.get();
    state_->unfinished_job = cupsCreateJob(http, queue.c_str(), title.c_str(), 0, nullptr);
    if (state_->unfinished_job == 0 || cupsStartDocument(http, queue.c_str(), state_->unfinished_job, title.c_str(),
                                                         CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
        throw_last_error();
}

RawPrintJob::~RawPrintJob() = default;

void RawPrintJob::write(ByteView bytes)
{
    // An empty chunk would end the document.
    if (!bytes.empty() &&
        cupsWriteRequestData(state_->connection.get(), text_of(bytes).data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        throw_last_error();
}

void RawPrintJob::finish()
{
    if (cupsFinishDocument(state_->connection.get(), state_->queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw_last_error();
    state_->unfinished_job = 0;
}

} // namespace ov
