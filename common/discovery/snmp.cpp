#include "discovery/snmp.h"

#include "formats/byte_io.h"

#include <fmt/core.h>

using namespace std::string_view_literals;

namespace ov::discovery {
namespace {

enum Tag : std::uint8_t {
    kInteger = 0x02,
    kOctetString = 0x04,
    kNull = 0x05,
    kObjectId = 0x06,
    kSequence = 0x30,
    kGetRequest = 0xA0,
};

/// In a length's first byte: the low bits count the bytes of the length that follow.
constexpr std::uint8_t kLongForm = 0x80;

/// 1.3.6.1.4.1.1602.1.1.1.1.0, of Canon's private objects.
constexpr std::string_view kModelNameId = "\x2B\x06\x01\x04\x01\x8C\x42\x01\x01\x01\x01\x00"sv;
/// 1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1, of the Printer Port Monitor MIB.
constexpr std::string_view kDeviceIdId = "\x2B\x06\x01\x04\x01\x95\x0B\x01\x02\x01\x02\x01\x01\x03\x01"sv;

std::string encode(Tag tag, std::string_view content)
{
    ByteWriter out(std::endian::big);
    out.u8(tag);
    if (content.size() < kLongForm)
        out.u8(static_cast<std::uint8_t>(content.size()));
    else
        out.u8(kLongForm | 2).u16(static_cast<std::uint16_t>(content.size()));
    return std::string(text_of(out.bytes(content).data()));
}

struct Element {
    std::uint8_t tag;
    ByteView content;

    ByteReader reader() const { return {content, std::endian::big}; }
};

Element read_element(ByteReader& in)
{
    const std::uint8_t tag = in.u8();
    std::size_t length = in.u8();
    if (length == (kLongForm | 1))
        length = in.u8();
    else if (length == (kLongForm | 2))
        length = in.u16();
    else if (length & kLongForm)
        throw StreamError("maximum length overflow");
    return {tag, in.bytes(length)};
}

/// Devices are sloppy about the tags of fields that mean nothing to us, so a wrong one is only logged.
void skip_field(ByteReader& in, Tag expected, std::string_view name, std::FILE* messages)
{
    if (const Element field = read_element(in); field.tag != expected)
        fmt::print(messages, "Illegal format : at {} 0x{:x}\n", name, field.tag);
}

Element read_expecting(ByteReader& in, Tag expected, std::string_view complaint, std::FILE* messages)
{
    const Element element = read_element(in);
    if (element.tag != expected)
        fmt::print(messages, "{}\n", complaint);
    return element;
}

/// From `key` to the next ";", without either; empty when one of them is missing.
std::string_view device_id_field(std::string_view device_id, std::string_view key)
{
    const std::size_t start = device_id.find(key);
    const std::size_t end = device_id.find(';', start);
    return end == device_id.npos ? "" : device_id.substr(start + key.size(), end - start - key.size());
}

void take_device_id(std::string_view device_id, DiscoveredPrinter& printer)
{
    const std::string_view model = device_id_field(device_id, "MDL");
    printer.model = model.substr(model.find(':') + 1);
    printer.device_id = device_id;
    printer.has_chmp = device_id_field(device_id, "SOJ").find("CHMP") != std::string_view::npos;
    printer.has_ivec = device_id_field(device_id, "CMD").find("IVEC") != std::string_view::npos;
}

void read_binding(ByteReader in, DiscoveredPrinter& printer, std::FILE* messages)
{
    const std::string_view object =
        text_of(read_expecting(in, kObjectId, "Object ID: Tag is not found", messages).content);
    const Element value = read_element(in);
    const auto printable = [](std::uint8_t c) { return c >= 32 && c <= 127; };
    if (value.tag != kOctetString || !std::all_of(value.content.begin(), value.content.end(), printable))
        return;
    if (object == kModelNameId)
        printer.model = text_of(value.content);
    else if (object == kDeviceIdId)
        take_device_id(text_of(value.content), printer);
}

void read_message(ByteView datagram, DiscoveredPrinter& printer, std::FILE* messages)
{
    if (datagram.empty() || datagram.front() != kSequence)
        throw StreamError("First structure tag is not found");
    ByteReader whole(datagram, std::endian::big);
    ByteReader message = read_element(whole).reader();
    skip_field(message, kInteger, "version", messages);
    skip_field(message, kOctetString, "community", messages);

    ByteReader response = read_element(message).reader();
    for (const std::string_view field : {"Request ID", "Error Status", "Error Index"})
        skip_field(response, kInteger, field, messages);

    constexpr std::string_view kNoSequence = "Object ID: structure tag is not found";
    ByteReader bindings = read_expecting(response, kSequence, kNoSequence, messages).reader();
    while (bindings.remaining() > 0)
        read_binding(read_expecting(bindings, kSequence, kNoSequence, messages).reader(), printer, messages);
}

} // namespace

Bytes snmp_get_request(SnmpObject object, std::string_view community)
{
    const std::string zero = encode(kInteger, "\0"sv);
    const std::string& version = zero;
    const std::string name = encode(kObjectId, object == SnmpObject::ModelName ? kModelNameId : kDeviceIdId);
    const std::string bindings = encode(kSequence, encode(kSequence, name + encode(kNull, "")));
    // Request ID, error status and error index are all zero.
    const std::string request = encode(kGetRequest, zero + zero + zero + bindings);
    const std::string message = encode(kSequence, version + encode(kOctetString, community) + request);
    return {message.begin(), message.end()};
}

bool ParseSnmpResponse(ByteView datagram, DiscoveredPrinter& printer, std::FILE* messages)
{
    try {
        DiscoveredPrinter updated = printer;
        read_message(datagram, updated, messages);
        printer = std::move(updated);
        return true;
    } catch (const StreamError& error) {
        fmt::print(messages, "{}\n", error.what());
        return false;
    }
}

} // namespace ov::discovery
