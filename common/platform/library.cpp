#include "platform/library.h"

#include <dlfcn.h>

namespace ov {

std::optional<SharedLibrary> SharedLibrary::open(const std::filesystem::path& path, std::string* problem)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        if (problem)
            *problem = "no such file";
        return std::nullopt;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (problem)
            *problem = ::dlerror();
        return std::nullopt;
    }
    return SharedLibrary(handle);
}

SharedLibrary::~SharedLibrary()
{
    if (handle_)
        ::dlclose(handle_);
}

void* SharedLibrary::symbol(const std::string& name) const
{
    return handle_ ? ::dlsym(handle_, name.c_str()) : nullptr;
}

} // namespace ov
