#include "gateways/kit_osdriver/osdriver/canon_description.h"

#include "gateways/kit_osdriver/osdriver/descriptions.h"

namespace ov::osdriver {

Bytes canon_property_list()
{
    const ByteView text = bytes_of(std::string_view(kCanonPro1000Description));
    return {text.begin(), text.end()};
}

} // namespace ov::osdriver
