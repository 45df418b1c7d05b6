/*
 * Indexes a layered document from front to back, then serves rows of its merged picture on demand.
 * The constructor walks header, colour table, resources, layers and merged picture with one
 * cursor, so each step must leave it where the next section starts. It accepts documents that
 * cannot be rendered; Open adds the checks that the row methods build on. Transparency comes from
 * a spare channel of the merged picture or from a single layer, and transparency_row hides which.
 * Stored rows are views into buffers that the next read from the same ChannelRows overwrites.
 */
#include "converters/psd/reader.h"

#include <fmt/core.h>

namespace ov::converters {
namespace {

using Resource = PsdResourceEntry;

constexpr std::size_t kColourTableSize = 256;
constexpr double kDefaultResolution = 300;
constexpr int kTransparencyChannel = -1;

/// Runs one step of opening, and names the step when it fails.
template <class Step>
void opening_step(const char* failure, Step step)
{
    // Exceptions of other types pass through unchanged.
    try {
        step();
    } catch (const StreamError&) {
        throw StreamError(failure);
    }
}

bool bit_at(ByteView row, std::size_t x)
{
    // The leftmost pixel is the highest bit: x = 10 takes byte 1 and shifts it right by 5.
    return row[x / 8] >> (7 - x % 8) & 1;
}

/// Puts `count` stored samples, from `first` on, into every `step`-th sample from `to` on, in the machine's order.
void spread_samples(ByteView stored, int depth, std::size_t first, std::size_t count, std::uint8_t* to,
                    std::size_t step, bool invert = false)
{
    // Flipping all bits turns a stored 0 into 255, which is how CMYK becomes amounts of ink.
    const std::uint8_t flip = invert ? 0xFF : 0;
    if (depth == 8) {
        for (std::size_t x = 0; x < count; ++x)
            to[x * step] = stored[first + x] ^ flip;
    } else if (depth == 16) {
        for (std::size_t x = 0; x < count; ++x) {
            // Stored samples have the high byte first, so 12 34 in the file is written as 34 12.
            // The step counts samples, hence the factor 2.
            to[2 * x * step] = stored[2 * (first + x) + 1] ^ flip;
            to[2 * x * step + 1] = stored[2 * (first + x)] ^ flip;
        }
    } else {
        // One-bit samples widen to a byte of 0 or 255, and `first` counts bits here.
        for (std::size_t x = 0; x < count; ++x)
            to[x * step] = (bit_at(stored, first + x) ? 0xFF : 0) ^ flip;
    }
}

} // namespace

CPSDReaderModule::CPSDReaderModule(int fd, bool want_transparency)
{
    if (!has_signature(fd, "8BPS"))
        throw ForeignFile();
    FileCursor file(fd);
    read_header(file);
    opening_step("Error during analyzing psd color mode", [&] {
        // Taking the whole section moves the file's cursor past it, however little of it is used.
        FileCursor data = file.take_section();
        // A shorter table is no error yet, since just indexed pictures need it; check_rows
        // decides.
        colour_map_ = data.bytes(std::min<std::uint64_t>(data.remaining(), 3 * kColourTableSize));
    });
    opening_step("Error during opening psd resources", [&] { resources_ = read_resource_list(file.take_section()); });
    opening_step("Error during opening psd layers", [&] { ReadLayers(file, want_transparency); });
    opening_step("Error during psd preparation", [&] { PrepareImageData(file); });
}

CPSDReaderModule CPSDReaderModule::Open(int fd, bool want_transparency)
{
    CPSDReaderModule reader(fd, want_transparency);
    // The header is judged first, so an unsupported depth or mode is reported as such before the
    // rows are looked at.
    reader.check_supported();
    reader.check_rows();
    return reader;
}

void CPSDReaderModule::read_header(FileCursor& file)
{
    constexpr const char* kFailure = "Error during opening psd header";
    int version = 0;
    opening_step(kFailure, [&] {
        file.skip(4);
        version = file.u16();
        file.skip(6);
        // Braced initialisers are evaluated from left to right, so the fields are read in file
        // order: channels, rows, columns, depth, mode.
        header_ = {file.u16(), file.i32(), file.i32(), file.u16(), file.u16()};
    });
    // Version 2 marks large documents, whose section lengths are wider than those read here.
    if (version != 1)
        throw StreamError("Error: wrong psd version");
    // Rejecting negative sizes here is what lets later code convert rows and columns to unsigned
    // types.
    if (header_.channels < 1 || header_.rows < 1 || header_.columns < 1)
        throw StreamError(kFailure);
}

void CPSDReaderModule::ReadLayers(FileCursor& file, bool want_transparency)
{
    // When the length is too large for the file, 0x01F40000 is taken as 500.
    std::uint32_t length = file.u32();
    // Some writers put a 16-bit length into the upper half.
    if (length > file.remaining() && length % 0x10000 == 0)
        length >>= 16;
    // This puts the file's cursor at the merged picture whatever happens to the layers, so an
    // error among them costs the transparency and nothing else.
    const FileCursor layers = file.take(length);
    try {
        if (want_transparency && length > 0)
            FindTransparencyChannel(layers);
    } catch (const StreamError&) {
        // The merged picture is whole without its layers.
    }
}

void CPSDReaderModule::FindTransparencyChannel(FileCursor layers)
{
    // All layer records come first, then the data of their channels in the same order.
    FileCursor info = layers.take_section();
    // A count of -1 without a spare channel in the merged picture still falls through to the
    // search in the single layer.
    const int signed_count = info.i16();
    // A negative count says that the merged picture's first channel after its colour is the composite's transparency.
    if (signed_count < 0 && header_.channels > stored_colour_channels()) {
        // Channels count from 0, so in an RGB document with four channels this is channel 3.
        merged_transparency_ = stored_colour_channels();
        transparency_bounds_ = PsdLayerBounds{.bottom = header_.rows, .right = header_.columns};
        return;
    }
    // The transparency of one of several layers is not the document's; only a document of one layer has it there.
    if (std::abs(signed_count) != 1)
        return;
    std::optional<PsdLayerBounds> found;
    // Offset of the transparency's data behind the layer record, summed from the lengths of the
    // channels listed before it.
    std::uint64_t data_before = 0, data_length = 0;
    const PsdLayerBounds bounds{info.i32(), info.i32(), info.i32(), info.i32()};
    // The loop runs on after a find, because the cursor has to pass all channel records to reach
    // the signature that follows them.
    for (int channels = info.u16(); channels > 0; --channels) {
        const int id = info.i16();
        const std::uint32_t length = info.u32();
        if (!found && id == kTransparencyChannel) {
            found = bounds;
            data_length = length;
        } else if (!found) {
            data_before += length;
        }
    }
    if (text_of(info.bytes(4)) != "8BIM")
        return;
    info.skip(8); // blend mode, opacity, clipping, flags, filler
    // Skips the layer's extra data. As there is one layer, its channel data begins right behind.
    info.take_section();
    // A negative extent would turn into a huge unsigned count in ChannelRows.
    if (!found || found->width() < 0 || found->height() < 0)
        return;
    info.skip(data_before);
    // Rows that do not fit throw here, before either transparency member is set.
    ChannelRows rows(info.take(data_length), found->height(), stored_row_bytes(found->width()));
    if (rows.readable()) {
        transparency_ = std::move(rows);
        // Set together with its source: whenever the bounds exist, either merged_transparency_ or
        // transparency_ does too, and transparency_row depends on that.
        transparency_bounds_ = found;
    }
}

void CPSDReaderModule::PrepareImageData(FileCursor& file)
{
    // Channels follow one another whole, so the rows of all of them are counted. The cast widens
    // the product to 64 bits before it is formed.
    merged_.emplace(file, std::uint64_t(header_.channels) * header_.rows, stored_row_bytes(header_.columns));
}

void CPSDReaderModule::check_supported() const
{
    if (header_.depth != 1 && header_.depth != 8 && header_.depth != 16)
        throw UnsupportedPicture(fmt::format("Can't handle {}-bit/sample image", header_.depth));
    switch (header_.colour_mode) {
    case PsdHeader::kIndexed:
    case PsdHeader::kGray:
    case PsdHeader::kRgb:
    case PsdHeader::kCmyk:
    case PsdHeader::kLab:
        if (header_.channels < stored_colour_channels())
            throw StreamError("the document has too few channels for its colour mode");
        break;
    default:
        throw UnsupportedPicture(fmt::format("Can't handle image with Color Mode ={}", header_.colour_mode));
    }
    if (!has_composite())
        throw UnsupportedPicture("the document was saved without a composite image: open it and save it again with "
                                 "the compatibility of its files maximised");
}

void CPSDReaderModule::check_rows() const
{
    // look_up_colours does no checks of its own. With at most 8 bits an index stays below 256, and
    // a full table then has an entry for it.
    if (header_.colour_mode == PsdHeader::kIndexed) {
        if (header_.depth == 16)
            throw StreamError(fmt::format("Depth {} not supported", header_.depth));
        if (colour_map_.size() < 3 * kColourTableSize)
            throw StreamError("Palette image w/o \"Colormap\".");
    }
    if (!merged_->readable())
        throw StreamError("unsupported compression mode.");
}

bool CPSDReaderModule::has_composite() const
{
    // The version information: a version, then a flag that says whether the merged picture is real.
    const Resource* info = find_resource(Resource::kVersionInfo);
    // Without a usable flag the merged picture is taken as real.
    if (!info || info->data.remaining() < 5)
        return true;
    FileCursor data = info->data;
    data.skip(4);
    return data.u8() != 0;
}

int CPSDReaderModule::stored_colour_channels() const
{
    // Indexed documents store one channel, although each pixel is delivered as three samples.
    return header_.colour_mode == PsdHeader::kIndexed ? 1 : GetSamplesPerPixel();
}

int CPSDReaderModule::GetSamplesPerPixel() const
{
    return header_.colour_mode == PsdHeader::kGray ? 1 : header_.colour_mode == PsdHeader::kCmyk ? 4 : 3;
}

const Resource* CPSDReaderModule::find_resource(std::uint16_t id) const
{
    // The first entry with the number wins, unlike in ReadThumbnail, which searches from the end.
    const auto found = std::find_if(resources_.begin(), resources_.end(), [&](auto& entry) { return entry.id == id; });
    return found == resources_.end() ? nullptr : &*found;
}

std::pair<double, double> CPSDReaderModule::resolution() const
{
    const Resource* resource = find_resource(Resource::kResolution);
    if (!resource || resource->data.remaining() < 12)
        return {kDefaultResolution, kDefaultResolution};
    // Values are 16.16 fixed point: 4718592 is 72. Zero and negative values fall back to the
    // default.
    const auto from_fixed_point = [](std::int32_t value) { return value > 0 ? value / 65536.0 : kDefaultResolution; };
    FileCursor data = resource->data;
    const double horizontal = from_fixed_point(data.i32());
    // Passes over the two 16-bit unit fields between the horizontal and the vertical value.
    data.skip(4);
    return {horizontal, from_fixed_point(data.i32())};
}

Bytes CPSDReaderModule::GetICCProfile() const
{
    const Resource* resource = find_resource(Resource::kProfile);
    return resource ? resource->data.rest() : Bytes{};
}

Contours CPSDReaderModule::contours() const
{
    Contours contours;
    for (const Resource& resource : resources_)
        if (resource.id >= Resource::kFirstPath && resource.id <= Resource::kLastPath)
            contours.paths.push_back({resource.name, ReadPathResource(resource.data.rest())});
    // The contour document counts only if the resources hold no path.
    if (const Resource* document = find_resource(Resource::kContourDocument); document && contours.paths.empty())
        contours.document = document->data.rest();
    return contours;
}

std::optional<PsdThumbnail> CPSDReaderModule::ReadThumbnail() const
{
    const auto latest = std::find_if(resources_.rbegin(), resources_.rend(), [](const Resource& entry) {
        return entry.id == Resource::kThumbnail || entry.id == Resource::kOldThumbnail;
    });
    if (latest == resources_.rend() || transparency_bounds_)
        return std::nullopt;
    // A preview is optional, so damage to it must not stop the reading of the document.
    try {
        return decode_thumbnail(latest->data.rest());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void CPSDReaderModule::ReadRow(ByteSpan out, std::int32_t row, int leading_samples)
{
    // Callers that used the constructor instead of Open get these checks here, provided that they
    // begin with row 0.
    if (row == 0)
        check_rows();
    if (header_.colour_mode == PsdHeader::kIndexed)
        return look_up_colours(merged_->PsdReadScanline(row), out, leading_samples);
    for (int channel = 0; channel < GetSamplesPerPixel(); ++channel) {
        // Row 5 of channel 2 in a picture of 100 rows is stored row 205.
        const ByteView stored = merged_->PsdReadScanline(std::uint64_t(channel) * header_.rows + row);
        // The offset into `out` is in bytes, the step in samples. For 8-bit RGB with one leading
        // sample, green starts at byte 2 and recurs every 4 bytes.
        spread_samples(stored, header_.depth, 0, header_.columns,
                       &out[(leading_samples + channel) * GetBytesPerSample()], leading_samples + GetSamplesPerPixel(),
                       header_.colour_mode == PsdHeader::kCmyk);
    }
}

void CPSDReaderModule::look_up_colours(ByteView indexes, ByteSpan out, int leading_samples) const
{
    auto to = out.begin();
    for (std::int32_t x = 0; x < header_.columns; ++x) {
        const std::size_t index = header_.depth == 1 ? bit_at(indexes, x) : indexes[x];
        to += leading_samples;
        // The table holds all reds, then all greens, then all blues: index 7 takes bytes 7, 263
        // and 519.
        for (std::size_t colour = 0; colour < 3; ++colour)
            *to++ = colour_map_[colour * kColourTableSize + index];
    }
}

ByteView CPSDReaderModule::transparency_row(std::int64_t row)
{
    if (merged_transparency_)
        return merged_->PsdReadScanline(std::uint64_t(*merged_transparency_) * header_.rows + row);
    // Throws std::bad_optional_access when no transparency was found, so callers check
    // transparency_bounds first.
    return transparency_.value().PsdReadScanline(row);
}

void CPSDReaderModule::ReadTransparencyRow(ByteSpan out, std::int64_t row)
{
    const ByteView stored = transparency_row(row);
    const std::size_t width = transparency_bounds_->width();
    if (header_.depth != 16)
        return spread_samples(stored, header_.depth, 0, width, out.data(), 1);
    // Keeps the high byte, which is stored first: 0x8040 becomes 0x80.
    for (std::size_t x = 0; x < width; ++x)
        out[x] = stored[2 * x];
}

void CPSDReaderModule::read_alpha(ByteSpan out, std::int32_t row)
{
    const std::size_t samples = 1 + GetSamplesPerPixel(), pixel_bytes = samples * GetBytesPerSample();
    // Clears the alpha sample of each pixel. At one byte a sample both targets are the same byte;
    // at two they are its halves.
    for (std::size_t at = 0; at < out.size(); at += pixel_bytes)
        out[at] = out[at + GetBytesPerSample() - 1] = 0;
    const PsdLayerBounds& layer = transparency_bounds_.value();
    // Crops the layer to the canvas. A layer from -10 to 50 covers columns 0 to 49, and its row is
    // read from stored sample 10 on.
    const std::int64_t left = std::max<std::int64_t>(layer.left, 0);
    const std::int64_t right = std::min<std::int64_t>(layer.right, header_.columns);
    // Rows above or below the layer, and layers beside the canvas, keep the zeros set above.
    if (row >= layer.top && row < layer.bottom && left < right)
        spread_samples(transparency_row(row - layer.top), header_.depth, left - layer.left, right - left,
                       &out[left * pixel_bytes], samples);
}

} // namespace ov::converters
