/*
 * Loads libraries through the dynamic loader and owns their handles. Both ways of opening share
 * open_handle(), which takes the loading call as a parameter. The destructor closes the handle, so
 * pointers from symbol() must not be used after the object is gone.
 */
#include "platform/library.h"

#include <dlfcn.h>

namespace ov {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer's runtime must be the first library of the process, and a copy in another namespace ends it.
constexpr bool kCopiesApart = false;
#else
constexpr bool kCopiesApart = true;
#endif

void* open_handle(const std::filesystem::path& path, std::string* problem, const auto& load)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        if (problem)
            *problem = "no such file";
        return nullptr;
    }
    void* handle = load(path.c_str());
    if (!handle && problem)
        *problem = ::dlerror();
    return handle;
}

} // namespace

std::optional<SharedLibrary> SharedLibrary::open(const std::filesystem::path& path, std::string* problem)
{
    // RTLD_NOW makes an unresolved function fail the load here, rather than the program at its
    // first call.
    void* handle = open_handle(path, problem, [](const char* name) { return ::dlopen(name, RTLD_NOW | RTLD_LOCAL); });
    return handle ? std::optional(SharedLibrary(handle)) : std::nullopt;
}

std::optional<SharedLibrary> SharedLibrary::open_apart(const std::filesystem::path& path, std::string* problem)
{
    if (!kCopiesApart) {
        if (problem)
            *problem = "no copies apart under a sanitizer";
        return std::nullopt;
    }
    void* handle = open_handle(path, problem,
                               [](const char* name) { return ::dlmopen(LM_ID_NEWLM, name, RTLD_NOW | RTLD_LOCAL); });
    return handle ? std::optional(SharedLibrary(handle)) : std::nullopt;
}

SharedLibrary::~SharedLibrary()
{
    if (handle_)
        ::dlclose(handle_);
}

void* SharedLibrary::symbol(const std::string& name) const
{
    // A moved-from object holds null, which dlsym() would take for RTLD_DEFAULT and search the
    // process's global symbols instead.
    return handle_ ? ::dlsym(handle_, name.c_str()) : nullptr;
}

} // namespace ov
