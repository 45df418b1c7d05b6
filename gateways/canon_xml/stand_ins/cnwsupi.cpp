// A stand-in of the printer-information library for the tests: it serves the files of the folder named by
// $OV_UPI_FIXTURES as the printer's answers: capability.xml (1), ID_HMI.xml (3), ID_HMN.xml (4), popheader.xml (6)
// and status.xml (7), and records each request in requests.log there.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The answer of the last successful request, kept between UPI_GetFromPrinter and UPI_Copy.
struct Context {
    std::string data;
};

std::string fixture_folder()
{
    const char* folder = std::getenv("OV_UPI_FIXTURES");
    return folder ? folder : ".";
}

std::string file_for(int kind, const char* argument)
{
    const std::string id = argument ? argument : "";
    switch (kind) {
    case 1:
        return "capability.xml";
    case 3:
        return id + "_HMI.xml";
    case 4:
        return id + "_HMN.xml";
    case 6:
        return "popheader.xml";
    case 7:
        return "status.xml";
    default:
        return "";
    }
}

} // namespace

extern "C" {

// A const array at namespace scope has internal linkage by default; declaring it extern first
// makes the marker visible outside the library.
__attribute__((visibility("default"))) extern const char ov_stand_in_marker[];
const char ov_stand_in_marker[] = "ov-test-stand-in-of-a-maker-library";

// The caller holds the context until it hands it to UPI_Terminate, which deletes it.
__attribute__((visibility("default"))) void* UPI_Initialize()
{
    return new Context;
}

__attribute__((visibility("default"))) int UPI_GetFromPrinter(void* context, const char* port, int kind,
                                                              const void* argument, int, int)
{
    auto* own = static_cast<Context*>(context);
    const auto* id = static_cast<const char*>(argument);
    // Logged before the lookup, so failed requests are recorded too. The temporary stream closes
    // at the end of the statement, so the line is in the file before the call returns.
    std::ofstream(fixture_folder() + "/requests.log", std::ios::app)
        << port << ' ' << kind << ' ' << (id ? id : "-") << '\n';
    const std::string name = file_for(kind, id);
    std::ifstream file(fixture_folder() + "/" + name, std::ios::binary);
    // An unknown kind has no file name, and the path would then be the folder itself. On failure
    // the data of an earlier request stays.
    if (name.empty() || !file)
        return 1;
    own->data.assign(std::istreambuf_iterator<char>(file), {});
    return 0;
}

// Meant for two calls: a null buffer asks for the size, then a buffer of that size takes the
// bytes. A smaller one gets a cut answer, and no terminating zero is added.
__attribute__((visibility("default"))) int UPI_Copy(void* context, void* buffer, std::uint32_t* size)
{
    auto* own = static_cast<Context*>(context);
    if (!buffer) {
        *size = static_cast<std::uint32_t>(own->data.size());
        return 0;
    }
    std::memcpy(buffer, own->data.data(), std::min<std::size_t>(*size, own->data.size()));
    return 0;
}

__attribute__((visibility("default"))) int UPI_GetError(void*)
{
    return 1;
}

__attribute__((visibility("default"))) int UPI_Terminate(void* context)
{
    delete static_cast<Context*>(context);
    return 0;
}
}
