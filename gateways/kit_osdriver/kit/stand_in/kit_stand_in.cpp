// A stand-in of the print-engine kit's core for the tests. Each call appends one JSON line to $OV_KIT_RECORD (when it
// is set) with the bytes of the records it was handed, in hexadecimal, and the texts they point to; the calls that
// the kit answers through the output callback send their own name and a line end through it. The call that
// $OV_KIT_FAIL names returns 7. GetCalibData writes the printer's calibration file where it is asked to.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

extern "C" {
__attribute__((visibility("default"))) extern const char ov_stand_in_marker[];
const char ov_stand_in_marker[] = "ov-test-stand-in-of-a-maker-library";
}

namespace {

using Spool = int(void*, const std::uint8_t*, std::int32_t);

Spool* spool = nullptr;
void* spool_param = nullptr;
int job_handle = 0;

std::string hex(const void* data, std::size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

std::string quoted(const char* text)
{
    if (!text)
        return "null";
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '"' || *c == '\\')
            out += '\\';
        out += *c;
    }
    return out + "\"";
}

std::string field(const char* name, const std::string& value)
{
    return std::string(",\"") + name + "\":" + value;
}

std::string bytes_field(const char* name, const void* data, std::size_t size)
{
    return field(name, data ? "\"" + hex(data, size) + "\"" : "null");
}

template <class T>
T read_at(const void* record, std::size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(record) + offset, sizeof value);
    return value;
}

bool recording()
{
    const char* path = std::getenv("OV_KIT_RECORD");
    return path && *path;
}

void record(const char* call, const std::string& fields)
{
    if (!recording())
        return;
    std::ofstream(std::getenv("OV_KIT_RECORD"), std::ios::app) << "{\"call\":\"" << call << "\"" << fields << "}\n";
}

/// The call's answer: 7 when the tests ask this call to fail.
std::int32_t answer(const char* call)
{
    const char* failing = std::getenv("OV_KIT_FAIL");
    return failing && std::strcmp(failing, call) == 0 ? 7 : 0;
}

void send_through_callback(const char* call)
{
    if (!spool)
        return;
    const std::string text = std::string(call) + "\n";
    spool(spool_param, reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<std::int32_t>(text.size()));
}

} // namespace

#define OV_KIT_ENTRY extern "C" __attribute__((visibility("default"))) std::int32_t

OV_KIT_ENTRY InitJob(void** handle, const void* print, const void* options)
{
    spool = read_at<Spool*>(options, 32);
    spool_param = read_at<void*>(options, 40);
    std::string fields = bytes_field("PRTSTRUCT3", print, 232) + bytes_field("SALLYOPT", options, 48);
    const auto pointer = [&](std::size_t offset) { return read_at<const void*>(print, offset); };
    fields += bytes_field("CUTCMD", pointer(112), 12) + bytes_field("MEDIAOPT", pointer(136), 128) +
              bytes_field("JOBDATA", pointer(144), 144) + bytes_field("TRIMINFO", pointer(152), 28) +
              bytes_field("BRSDATA", pointer(192), 80) + field("hmm", quoted(read_at<const char*>(print, 184)));
    fields +=
        field("ht", quoted(read_at<const char*>(options, 0))) + field("mw", quoted(read_at<const char*>(options, 8)));
    std::string resources = "[";
    if (const auto* list = read_at<const char* const*>(options, 16))
        for (const char* const* entry = list; *entry; ++entry)
            resources += (entry == list ? "" : ",") + quoted(*entry);
    fields += field("rsc", resources + "]");
    if (const void* job = pointer(144)) {
        std::string texts = "[";
        for (std::size_t offset : {24, 40, 56, 80, 96, 112})
            texts += (offset == 24 ? "" : ",") + quoted(read_at<const char*>(job, offset));
        fields += field("job_texts", texts + "]");
        fields += bytes_field("ink_sets", read_at<const void*>(job, 8), 7) +
                  bytes_field("hdd_options", read_at<const void*>(job, 128), 8);
    }
    if (const void* bands = pointer(192))
        fields += field("brs", quoted(read_at<const char*>(bands, 8))) +
                  field("cdg", quoted(read_at<const char*>(bands, 24))) +
                  field("printer", quoted(read_at<const char*>(bands, 64))) +
                  field("folder", quoted(read_at<const char*>(bands, 72)));
    record("InitJob", fields);
    *handle = &job_handle;
    send_through_callback("InitJob");
    return answer("InitJob");
}

OV_KIT_ENTRY InitPage(void* handle, const void* halftone)
{
    std::string fields = field("handle_ok", handle == &job_handle ? "true" : "false") +
                         bytes_field("HTSTRUCT3", halftone, 104) +
                         bytes_field("ABWP_PARAMS", read_at<const void*>(halftone, 88), 40);
    record("InitPage", fields);
    send_through_callback("InitPage");
    return answer("InitPage");
}

OV_KIT_ENTRY BandOut(void* handle, const void* source, const void* buffer, const void* unused, const void* rect,
                     const void* tail)
{
    const auto row_bytes = read_at<std::uint32_t>(buffer, 0);
    const auto* rows = read_at<const std::uint8_t*>(buffer, 8);
    // Without a record the band is dropped, as fast as it comes.
    if (!recording()) {
        send_through_callback("BandOut");
        return answer("BandOut");
    }
    std::string fields =
        field("handle_ok", handle == &job_handle ? "true" : "false") + bytes_field("source", source, 16) +
        bytes_field("buffer", buffer, 32) + bytes_field("rect", rect, 16) +
        field("unused_null", unused ? "false" : "true") +
        field("tail_in_buffer", tail == static_cast<const std::uint8_t*>(buffer) + 16 ? "true" : "false") +
        bytes_field("band", rows, std::size_t{row_bytes} * 64);
    record("BandOut", fields);
    send_through_callback("BandOut");
    return answer("BandOut");
}

OV_KIT_ENTRY TerminatePageEx(void* handle, const void* info)
{
    record("TerminatePageEx",
           field("handle_ok", handle == &job_handle ? "true" : "false") + bytes_field("TPINFOSTRUCT", info, 8));
    send_through_callback("TerminatePageEx");
    return answer("TerminatePageEx");
}

OV_KIT_ENTRY DestroyJob(void* handle)
{
    record("DestroyJob", field("handle_ok", handle == &job_handle ? "true" : "false"));
    send_through_callback("DestroyJob");
    spool = nullptr;
    return answer("DestroyJob");
}

OV_KIT_ENTRY TerminatePage(void*)
{
    record("TerminatePage", "");
    return answer("TerminatePage");
}

OV_KIT_ENTRY ResetJob(void*)
{
    record("ResetJob", "");
    return answer("ResetJob");
}

OV_KIT_ENTRY GetCalibData(const void* request)
{
    const char* tool = read_at<const char*>(request, 8);
    const char* address = read_at<const char*>(request, 24);
    const char* folder = read_at<const char*>(request, 32);
    record("GetCalibData", bytes_field("request", request, 40) + field("tool", quoted(tool)) +
                               field("address", quoted(address)) + field("folder", quoted(folder)));
    const std::int32_t result = answer("GetCalibData");
    if (result == 0 && address && folder)
        std::ofstream(std::string(folder) + "/" + address + ".HC1") << "stand-in calibration\n";
    return result;
}
