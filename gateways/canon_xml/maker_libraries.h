// Canon's closed libraries: the raster compressor `cnwssgrc` and the printer-information library `cnwsupi`, which
// reaches a printer on USB. Both are loaded at run time from the gateway's folder.
//
// Tests put stand-ins in their place; the shared loader says when one is taken.
#pragma once

#include "gateways/runtime/maker_library.h"
#include "platform/bytes.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ov::canon {

using gateway::kStandInMarker;
using gateway::kStandInsVariable;
using gateway::load_maker_library;

/// Where a library of this name is looked for: the stand-ins' folder while the tests name one, else beside the
/// gateway.
std::filesystem::path maker_library_path(std::string_view file_name);

/// The compressor of the raster rows (method 4).
class RowCompressor {
public:
    static constexpr std::string_view kFileName = "cnwssgrc.so";

    /// Throws ProgramError (16) when the library is missing or lacks its function.
    static RowCompressor load();
    /// Another copy of the same library, whose state is its own; nothing when no more copies load.
    std::optional<RowCompressor> load_apart() const;

    /// Compresses `row` against `seed` (none: on its own) into `out`, and gives the bytes written. Throws ProgramError
    /// (16) when the library claims more than `out` holds.
    std::size_t compress(ByteSpan out, const std::uint8_t* seed, ByteView row) const;

private:
    using Compress = int(std::uint8_t* out, const std::uint8_t* seed, const std::uint8_t* row, int count);
    RowCompressor(std::filesystem::path path, SharedLibrary library, Compress* compress)
        : path_(std::move(path)), library_(std::move(library)), compress_(compress)
    {
    }

    std::filesystem::path path_;
    SharedLibrary library_;
    Compress* compress_;
};

/// Copies of the compressor for threads that compress at once. The library says nothing of being called from two
/// threads, so each copy is loaded apart and serves one thread at a time. Copies load as the threads first need them;
/// when the loader has no room for another, the threads take turns with those there are.
class RowCompressors {
public:
    /// `first` is one of the copies, and must outlive this set.
    RowCompressors(const RowCompressor& first, std::size_t most);

    /// A copy for the calling thread alone, until the lease ends.
    class Lease {
    public:
        Lease(const Lease&) = delete;
        ~Lease() { set_.give_back(compressor_); }
        const RowCompressor& operator*() const { return *compressor_; }
        const RowCompressor* operator->() const { return compressor_; }

    private:
        friend RowCompressors;
        Lease(RowCompressors& set, const RowCompressor* compressor) : set_(set), compressor_(compressor) {}
        RowCompressors& set_;
        const RowCompressor* compressor_;
    };

    /// Waits while every copy is taken and no other loads.
    Lease take();

private:
    void give_back(const RowCompressor* compressor);

    const RowCompressor& first_;
    std::size_t most_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<RowCompressor>> apart_;
    std::vector<const RowCompressor*> free_;
    /// Copies counted here are loaded or loading.
    std::size_t copies_ = 1;
};

/// The printer-information library, for one run.
class PrinterInformation {
public:
    static constexpr std::string_view kFileName = "cnwsupi.so";
    /// What the library is asked for.
    enum Request : int { Capability = 1, MediumInfo = 3, MediumName = 4, MediaList = 6, Status = 7 };

    /// Nothing when the library is missing, lacks a function or does not start.
    static std::unique_ptr<PrinterInformation> open();
    ~PrinterInformation();

    /// The printer's bytes, also written to `target`; nothing when it delivers none or `target` cannot be written.
    std::optional<Bytes> request(const std::string& usb_port, Request kind, const std::string* argument,
                                 const std::filesystem::path& target);

private:
    using Initialize = void*();
    using GetFromPrinter = int(void* context, const char* port, int kind, const void* argument, int, int);
    using Copy = int(void* context, void* buffer, std::uint32_t* size);
    using GetError = int(void* context);
    using Terminate = int(void* context);

    PrinterInformation(SharedLibrary library) : library_(std::move(library)) {}

    SharedLibrary library_;
    void* context_ = nullptr;
    GetFromPrinter* get_ = nullptr;
    Copy* copy_ = nullptr;
    GetError* error_ = nullptr;
    Terminate* terminate_ = nullptr;
};

} // namespace ov::canon
