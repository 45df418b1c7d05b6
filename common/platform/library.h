// Closed libraries of a printer's maker, loaded at run time when they are present.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace ov {

class SharedLibrary {
public:
    /// Nothing when the file is missing or does not load; `problem` then says why.
    static std::optional<SharedLibrary> open(const std::filesystem::path& path, std::string* problem = nullptr);
    /// Another copy of the library and of what it needs, in a namespace of the loader's own, so that nothing it keeps
    /// is shared with a copy loaded before. Nothing when the loader has no room for another namespace.
    static std::optional<SharedLibrary> open_apart(const std::filesystem::path& path, std::string* problem = nullptr);

    SharedLibrary(SharedLibrary&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    SharedLibrary& operator=(SharedLibrary other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~SharedLibrary();

    /// Null when the library has no such name.
    void* symbol(const std::string& name) const;

    template <class Function>
    Function* function(const std::string& name) const
    {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}

    void* handle_ = nullptr;
};

} // namespace ov
