#include "discovery/snmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ov::discovery::DiscoveredPrinter printer;
    ov::discovery::ParseSnmpResponse({data, size}, printer);
    return 0;
}
