// The two SNMP version 1 questions that identify a printer, and the reader of their answers.
#pragma once

#include <cstdio>

#include "platform/bytes.h"

#include <string>

namespace ov::discovery {

struct DiscoveredPrinter {
    std::string model;
    /// The IEEE 1284 text.
    std::string device_id;
    /// The printer takes jobs over its maker's HTTP protocol.
    bool has_chmp = false;
    /// The printer speaks its maker's XML command language.
    bool has_ivec = false;
};

enum class SnmpObject { ModelName, DeviceId };

Bytes snmp_get_request(SnmpObject object, std::string_view community);

/// Takes what the answer tells into `printer`. False, with `printer` unchanged, when the answer is malformed. What is
/// wrong with it goes to `messages`: never standard output, which carries a gateway's answers.
bool ParseSnmpResponse(ByteView datagram, DiscoveredPrinter& printer, std::FILE* messages = stderr);

} // namespace ov::discovery
