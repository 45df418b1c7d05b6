/*
 * Talks IPP to the CUPS scheduler to manage and list queues and to stream one document into a job.
 * A queue function opens a connection of its own, which closes on return, and reports CUPS's last
 * error as a std::system_error. A print job holds one connection for its whole life: the
 * constructor creates the job and opens its document, write sends bytes, and finish ends it. Once
 * the scheduler has given a job id, the id stays in the job's state until finish succeeds or a
 * cancel takes it, so an abandoned job is withdrawn.
 */
#include "platform/cups/queues.h"

#include <cups/cups.h>
// Listing devices has no newer interface than the administrative one.
#include <cups/adminutil.h>

#include <algorithm>
#include <atomic>
#include <system_error>

namespace ov {
namespace {

constexpr int kConnectTimeoutMs = 30'000;

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

// Gives null when no scheduler answers in time, for callers that can go on without one. CUPS keeps
// the password callback per thread, so it is set before each connection; its null makes a request
// that needs a password fail instead of wait.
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

// CUPS remembers only the latest outcome on a thread, so this must run before another request
// replaces it. A status without a case of its own becomes io_error. The exception copies the text,
// so CUPS calls made while unwinding cannot change it.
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

// The "localhost" here only completes the queue's name; the connection that carries a request
// decides which scheduler gets it. Port 0 leaves the port out.
std::string queue_uri(const std::string& name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.c_str());
    return uri;
}

using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// Takes over `request`, which CUPS frees on success and on failure, so callers must not touch it
// afterwards. With a file, its contents follow the request in the same POST.
Response ask(http_t* connection, ipp_t* request, const char* resource = "/admin/", const char* file = nullptr)
{
    Response response(file ? cupsDoFileRequest(connection, request, resource, file)
                           : cupsDoRequest(connection, request, resource),
                      ippDelete);
    // IPP's success codes run from 0 up to this one, so a reply that ignored or replaced an
    // attribute still counts as success.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw_last_error();
    return response;
}

} // namespace

void add_system_queue(const NewQueue& queue)
{
    const Connection connection = connect();
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    // Operation attributes go in before printer ones, the group order that IPP requires.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queue_uri(queue.name).c_str());
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, queue.device_uri.c_str());
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr, queue.info.c_str());
    // With abort-job a backend failure costs one job; stop-printer would halt the queue and hold
    // the jobs behind it.
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-error-policy", nullptr, "abort-job");
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-shared", 0);
    // CUPS creates a queue stopped and rejecting jobs, so it needs both this and the idle state
    // below before it can print.
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    ask(connection.get(), request, "/admin/", queue.ppd_path.c_str());
}

void delete_system_queue(const std::string& name)
{
    const Connection connection = connect();
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_DELETE_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queue_uri(name).c_str());
    ask(connection.get(), request);
}

std::vector<std::string> queue_state_reasons(const std::string& name)
{
    const Connection connection = connect();
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queue_uri(name).c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-reasons");
    const Response response = ask(connection.get(), request, "/");
    std::vector<std::string> reasons;
    // A queue with nothing wrong gives the one element "none"; the list is empty only when the
    // reply lacks the attribute.
    if (ipp_attribute_t* attribute = ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD))
        for (int index = 0; index < ippGetCount(attribute); ++index)
            reasons.emplace_back(ippGetString(attribute, index, nullptr));
    return reasons;
}

std::vector<SystemDevice> list_system_devices(const std::string& scheme)
{
    const Connection connection = connect();
    std::vector<SystemDevice> devices;
    // A lambda without captures converts to the C function pointer that CUPS takes, so the result
    // vector travels as the context pointer.
    const auto found = [](const char* device_class, const char*, const char* info, const char*, const char* uri,
                          const char*, void* context) {
        static_cast<std::vector<SystemDevice>*>(context)->push_back({device_class, uri, info});
    };
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const ipp_status_t status =
        cupsGetDevices(connection.get(), CUPS_TIMEOUT_DEFAULT, scheme.c_str(), CUPS_EXCLUDE_NONE, found, &devices);
#pragma GCC diagnostic pop
    if (status != IPP_STATUS_OK)
        throw_last_error();
    return devices;
}

std::vector<SystemPrinter> list_system_printers()
{
    const Connection connection = try_connect();
    if (!connection)
        return {};
    cups_dest_t* queues = nullptr;
    const int count = cupsGetDests2(connection.get(), &queues);
    std::vector<SystemPrinter> printers;
    // An instance is a saved set of options for a queue under the same name; skipping it keeps the
    // queue from being listed twice.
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
    // The reply is dropped, since the status alone tells whether the queue exists.
    ippDelete(cupsDoRequest(connection.get(), request, "/"));
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw_last_error();
}

namespace {

std::string queue_resource(const std::string& queue)
{
    return "/printers/" + queue;
}

// Recurses for collections: a media-col that holds a media-size that holds an x-dimension of 21590
// takes three nested calls, and each collection is filled before it joins its parent.
void add_attribute(ipp_t* target, ipp_tag_t group, const JobAttribute& attribute)
{
    const char* name = attribute.name.c_str();
    switch (attribute.type) {
    case JobAttribute::Type::Integer:
        ippAddInteger(target, group, IPP_TAG_INTEGER, name, attribute.number);
        break;
    case JobAttribute::Type::Enum:
        ippAddInteger(target, group, IPP_TAG_ENUM, name, attribute.number);
        break;
    case JobAttribute::Type::Keyword:
        ippAddString(target, group, IPP_TAG_KEYWORD, name, nullptr, attribute.text.c_str());
        break;
    case JobAttribute::Type::Name:
        ippAddString(target, group, IPP_TAG_NAME, name, nullptr, attribute.text.c_str());
        break;
    case JobAttribute::Type::Resolution:
        ippAddResolution(target, group, name, IPP_RES_PER_INCH, attribute.number, attribute.second);
        break;
    case JobAttribute::Type::Collection: {
        ipp_t* members = ippNew();
        // Members carry no group tag, as they belong to the collection and not to a group of the
        // request.
        for (const JobAttribute& member : attribute.members)
            add_attribute(members, IPP_TAG_ZERO, member);
        ippAddCollection(target, group, name, members);
        // The target keeps its own reference to the collection, so this gives up only ours.
        ippDelete(members);
        break;
    }
    case JobAttribute::Type::Option:
        // CUPS picks the type by the option's name, so "copies" with the text "2" goes out as an
        // integer.
        cupsEncodeOption(target, group, name, attribute.text.c_str());
        break;
    }
}

} // namespace

struct DocumentPrintJob::State {
    std::string queue;
    Connection connection = connect();
    /// Another thread may withdraw the job while this one sends it.
    std::atomic<int> unfinished_job = 0;

    // Runs in the destructor too, where an exception would end the program, hence try_connect and
    // not connect.
    void cancel()
    {
        // Taking the id and leaving 0 in one step lets only one of two threads cancel: the first
        // gets, say, 57, the second gets 0 and returns.
        const int job = unfinished_job.exchange(0);
        if (job == 0)
            return;
        // The job's own connection may be in the middle of a request.
        if (const Connection second = try_connect())
            cupsCancelJob2(second.get(), queue.c_str(), job, 0);
    }

    ~State() { cancel(); }
};

// A throw in the body skips ~DocumentPrintJob, but state_ is built by then, and its own destructor
// withdraws a job already created.
DocumentPrintJob::DocumentPrintJob(const std::string& queue, const std::string& title, const std::string& format,
                                   const std::vector<JobAttribute>& attributes)
    : state_(new State{queue})
{
    // Looks the queue up on a separate connection first, so an unknown one is reported before any
    // job is created.
    check_system_printer(queue);
    http_t* http = state_->connection.get();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    for (const JobAttribute& attribute : attributes)
        add_attribute(request, IPP_TAG_JOB, attribute);
    ipp_t* response = cupsDoRequest(http, request, queue_resource(queue).c_str());
    if (ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
        state_->unfinished_job = ippGetInteger(id, 0);
    ippDelete(response);
    // The order matters: a document can start only in a job that has an id. The 1 marks it as the
    // job's last document, so the scheduler waits for no other, and "continue" means that it is
    // ready for the bytes.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE || state_->unfinished_job == 0 ||
        cupsStartDocument(http, queue.c_str(), state_->unfinished_job, title.c_str(), format.c_str(), 1) !=
            HTTP_STATUS_CONTINUE)
        throw_last_error();
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
DocumentPrintJob::~DocumentPrintJob() = default;

// Appends to the document that the constructor opened, so calls belong before finish, in the order
// of the bytes.
void DocumentPrintJob::write(ByteView bytes)
{
    // An empty chunk would end the document.
    if (!bytes.empty() &&
        cupsWriteRequestData(state_->connection.get(), text_of(bytes).data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        throw_last_error();
}

void DocumentPrintJob::finish()
{
    if (cupsFinishDocument(state_->connection.get(), state_->queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw_last_error();
    // Cleared only after acceptance: a throw above leaves the id for the destructor to cancel, and
    // from here on withdraw does nothing.
    state_->unfinished_job = 0;
}

void DocumentPrintJob::withdraw()
{
    state_->cancel();
}

// The raw format makes CUPS skip its filters, so the bytes must already be in the printer's own
// language.
RawPrintJob::RawPrintJob(const std::string& queue, const std::string& title)
    : DocumentPrintJob(queue, title, CUPS_FORMAT_RAW)
{
}

} // namespace ov
