/*
 * Converts both descriptions on every call, so sorting a long list repeats that work.
 */
#include "printing/core/profile_order.h"

#include "formats/utf16.h"

namespace ov::app {

bool ProfileNameLess(const CProfileInfo& a, const CProfileInfo& b)
{
    return utf16_from_utf8(a.description) < utf16_from_utf8(b.description);
}

} // namespace ov::app
