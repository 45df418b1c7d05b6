// Preloaded into a program under test, this gives it another system's memory figures: every opening of
// /proc/meminfo opens the file that OV_TEST_MEMINFO names instead. A picture then goes to the corrections window's
// work file as it does on a computer with little free memory, without the test filling this one's.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* replaced(const char* path)
{
    const char* meminfo = std::getenv("OV_TEST_MEMINFO");
    return meminfo && path && std::strcmp(path, "/proc/meminfo") == 0 ? meminfo : path;
}

template <typename Open>
Open next(const char* name)
{
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Seen from outside, though the build hides what it does not export by name.
#define OV_SHIM_EXPORT __attribute__((visibility("default")))

extern "C" {

OV_SHIM_EXPORT FILE* fopen(const char* path, const char* mode)
{
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen");
    return real(replaced(path), mode);
}

OV_SHIM_EXPORT FILE* fopen64(const char* path, const char* mode)
{
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen64");
    return real(replaced(path), mode);
}

} // extern "C"
