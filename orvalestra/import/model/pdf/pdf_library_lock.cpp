/*
 * Owns the one mutex, created on first use, for the whole program.
 */
#include "import/model/pdf/pdf_library_lock.h"

namespace ov::app {

std::mutex& pdf_library_lock()
{
    static std::mutex lock;
    return lock;
}

} // namespace ov::app
