/*
 * Tries the named lock once, without waiting for its holder.
 */
#include "queuedeck/single_instance.h"

namespace ov::queuedeck {

std::optional<NamedLock> claim_single_instance()
{
    return NamedLock::acquire("queuedeck_instance", Duration::zero());
}

} // namespace ov::queuedeck
