// Running the converters, which turn picture files into the raster stream.
#pragma once

#include "formats/converter_stream.h"
#include "formats/job_description.h"
#include "formats/ov_config.h"
#include "imaging/raster.h"
#include "platform/process.h"

#include <map>

namespace ov::engine {

struct ConverterCall {
    std::filesystem::path program;
    std::vector<std::string> options;
    std::filesystem::path file;
    /// What the converter may map; a file built to explode then stops it instead of the machine.
    std::uint64_t address_space_bytes = 0;

    auto operator<=>(const ConverterCall&) const = default;
};

/// The setting `ConverterAddressSpaceMiB` of the section [Engine] in the machine's settings; 4 GiB when it is absent
/// or no positive number.
std::uint64_t converter_address_space_bytes();

/// One run of a converter, and the pixels that are taken from it.
struct Decoding {
    /// Of a stream of separations, which of how many.
    struct Plane {
        int index = 0;
        int count = 1;

        auto operator<=>(const Plane&) const = default;
    };

    ConverterCall call;
    std::optional<Plane> plane;
    /// What the converter announced when the page was planned.
    ConverterRasterHeader header;

    /// The channels include alpha, which comes first.
    imaging::RasterFormat format() const;
    bool has_alpha() const { return header.alpha && !plane; }
    imaging::ColourSpace space() const;

    /// Equal decodings deliver the same pixels.
    bool operator<(const Decoding& other) const { return std::tie(call, plane) < std::tie(other.call, other.plane); }
};

/// Asks converters about files, each question once. Everything throws ProgramError with the file's name.
class Converters {
public:
    Converters(const Config& config, Wait wait)
        : config_(config), wait_(wait), address_space_bytes_(converter_address_space_bytes())
    {
    }

    ConverterCall call(FileKind kind, std::vector<std::string> options, const std::filesystem::path& file) const;
    const ConverterRasterHeader& header_of(const ConverterCall& call);
    /// The profile that the stream carries; empty when it has none.
    Bytes profile_of(const ConverterCall& call);

private:
    const Config& config_;
    Wait wait_;
    std::uint64_t address_space_bytes_;
    std::map<ConverterCall, ConverterRasterHeader> headers_;
};

/// A running converter. It is ended when this object goes, whether or not it has delivered everything.
class ConverterRun {
public:
    /// Reads the header.
    ConverterRun(const ConverterCall& call, Wait wait);

    const ConverterRasterHeader& header() const { return header_; }
    Bytes read_profile();
    /// Moves on to the first row. Fails when the stream is not the one that was planned for.
    void begin_rows(const Decoding& planned);
    void read_row(ByteSpan row);
    void skip_rows(int count);

private:
    /// Turns a short or damaged stream into the job's failure.
    template <class Read>
    auto reading(Read read);

    ConverterCall call_;
    Child child_;
    InputStream in_;
    ConverterRasterHeader header_;
    std::size_t row_bytes_ = 0;
    Decoding::Plane plane_;
};

} // namespace ov::engine
