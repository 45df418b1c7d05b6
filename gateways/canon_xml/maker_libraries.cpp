/*
 * Loads two closed libraries at run time and wraps their C functions. The compressor is required,
 * so failing to load it throws, while the printer-information library is optional and its absence
 * gives a null pointer. Threads borrow compressor copies from a shared set through leases, and a
 * mutex guards the free list and the copy count.
 */
#include "gateways/canon_xml/maker_libraries.h"

#include "gateways/canon_xml/settings.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <fmt/core.h>

namespace ov::canon {

std::filesystem::path maker_library_path(std::string_view file_name)
{
    return gateway::stand_ins_folder().value_or(program_folder()) / file_name;
}

RowCompressor RowCompressor::load()
{
    const std::filesystem::path path = maker_library_path(kFileName);
    const auto missing = [&] {
        return ProgramError(CanonExit::NoCompressor,
                            fmt::format("Error: the raster compression library {} is not installed.\n", path.string()));
    };
    std::optional<SharedLibrary> library = load_maker_library(path);
    if (!library)
        throw missing();
    Compress* compress = library->function<Compress>("SGRC_Compress");
    if (!compress)
        throw missing();
    // The function pointer points into the loaded library, so both move into the same object and
    // live equally long.
    return {path, std::move(*library), compress};
}

std::optional<RowCompressor> RowCompressor::load_apart() const
{
    // The file was looked at when the first copy loaded.
    std::optional<SharedLibrary> library = SharedLibrary::open_apart(path_);
    Compress* compress = library ? library->function<Compress>("SGRC_Compress") : nullptr;
    if (!compress)
        return std::nullopt;
    return RowCompressor(path_, std::move(*library), compress);
}

std::size_t RowCompressor::compress(ByteSpan out, const std::uint8_t* seed, ByteView row) const
{
    const int written = compress_(out.data(), seed, row.data(), static_cast<int>(row.size()));
    // The count is known only once the library has written, so the caller must size `out` for the
    // largest result beforehand.
    if (written < 0 || static_cast<std::size_t>(written) > out.size())
        throw ProgramError(CanonExit::NoCompressor,
                           fmt::format("Error: the raster compression library wrote {} bytes into room for {}.\n",
                                       written, out.size()));
    return static_cast<std::size_t>(written);
}

RowCompressors::RowCompressors(const RowCompressor& first, std::size_t most) : first_(first), most_(most)
{
    free_.push_back(&first_);
}

RowCompressors::Lease RowCompressors::take()
{
    std::unique_lock lock(mutex_);
    if (free_.empty() && copies_ < most_) {
        // Counting the copy before unlocking reserves its place: with `most_` 3 and one copy, two
        // threads may load at once and a third waits. The lock is released so that leases can end
        // during the load. A failed load gives the place back and lowers the limit to the copies
        // left.
        ++copies_;
        lock.unlock();
        std::optional<RowCompressor> copy = first_.load_apart();
        lock.lock();
        if (copy) {
            // Held by pointer so that addresses in leases and in `free_` survive growth of the
            // vector. The new copy reaches `free_` only when its lease ends.
            apart_.push_back(std::make_unique<RowCompressor>(std::move(*copy)));
            return {*this, apart_.back().get()};
        }
        // The loader is out of namespaces: no later attempt would fare better.
        most_ = copies_ = copies_ - 1;
    }
    returned_.wait(lock, [this] { return !free_.empty(); });
    const RowCompressor* compressor = free_.back();
    free_.pop_back();
    return {*this, compressor};
}

void RowCompressors::give_back(const RowCompressor* compressor)
{
    {
        // The lock ends before the notification, so the woken thread need not wait for it.
        const std::lock_guard lock(mutex_);
        free_.push_back(compressor);
    }
    returned_.notify_one();
}

std::unique_ptr<PrinterInformation> PrinterInformation::open()
{
    std::optional<SharedLibrary> library = load_maker_library(maker_library_path(kFileName));
    if (!library)
        return nullptr;
    // `context_` is still null here, so an early return below destroys the object without calling
    // `terminate_`.
    std::unique_ptr<PrinterInformation> info(new PrinterInformation(std::move(*library)));
    auto* initialize = info->library_.function<Initialize>("UPI_Initialize");
    info->get_ = info->library_.function<GetFromPrinter>("UPI_GetFromPrinter");
    info->copy_ = info->library_.function<Copy>("UPI_Copy");
    info->error_ = info->library_.function<GetError>("UPI_GetError");
    info->terminate_ = info->library_.function<Terminate>("UPI_Terminate");
    if (!initialize || !info->get_ || !info->copy_ || !info->error_ || !info->terminate_)
        return nullptr;
    info->context_ = initialize();
    return info->context_ ? std::move(info) : nullptr;
}

PrinterInformation::~PrinterInformation()
{
    // Runs before `library_` is destroyed, while the library's code is still loaded.
    if (context_)
        terminate_(context_);
}

std::optional<Bytes> PrinterInformation::request(const std::string& usb_port, Request kind, const std::string* argument,
                                                 const std::filesystem::path& target)
{
    if (get_(context_, usb_port.c_str(), kind, argument ? argument->c_str() : nullptr, 0, 0) != 0) {
        error_(context_);
        return std::nullopt;
    }
    // Two calls: with no buffer the library reports the size, then it fills the buffer and may
    // lower the size, to which the bytes are cut.
    std::uint32_t size = 0;
    if (copy_(context_, nullptr, &size) != 0 || size == 0)
        return std::nullopt;
    Bytes bytes(size);
    if (copy_(context_, bytes.data(), &size) != 0 || size > bytes.size())
        return std::nullopt;
    bytes.resize(size);
    try {
        replace_file(target, text_of(bytes));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace ov::canon
