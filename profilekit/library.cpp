// What concerns the library as a whole: its version, its error texts and its memory.
#include "profilekit/profilekit.h"

#include <cstdlib>

// Nothing is set up here, and the arguments are ignored.
int icInitialize(icCallerId_t_tag**, icProgressCallback, void*)
{
    return icOk;
}

int icTerminate(icCallerId_t_tag*)
{
    return icOk;
}

int icInitThread(icCallerId_t_tag*, icProgressCallback, void*)
{
    return icOk;
}

int icTermThread(icCallerId_t_tag*)
{
    return icOk;
}

int icGetInfo(icDBInfo_s* info, int size)
{
    if (!info || size < static_cast<int>(sizeof *info))
        return icBufferTooSmall;
    *info = {.version = "2.1.0", .revision = "1.0", .reserved = 0};
    return icOk;
}

int icGetErrorText(int code, int size, char* buffer)
{
    if (!buffer || size <= 0)
        return icBufferTooSmall;
    // snprintf returns the length of the full text without its terminator, so a result equal to
    // `size` already means that the text was cut.
    return std::snprintf(buffer, size, "Profile Processor Error: %d", code) < size ? icOk : icBufferTooSmall;
}

void icFree(void* block)
{
    // The block must come from malloc or its relatives; null is allowed.
    std::free(block);
}
