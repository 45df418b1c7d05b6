/*
 * Answers questions about a PDF by looking up its objects through Source, without drawing. Lookups
 * go through a helper that turns missing keys into null objects, and stream contents are gathered
 * in chunks into one string. Absent data therefore comes out as an empty result, not an error.
 * Illustrator's data takes one more step, as its joined blocks may hold a part packed with zlib.
 */
#include "converters/pdf/document.h"

#include "converters/pdf/drawing/source.h"

#include <fmt/core.h>
#include <zlib.h>

namespace ov::pdf {
namespace {

/// Bounds what a small file can make us unpack.
constexpr std::size_t kLongestStream = 128 << 20;
constexpr std::size_t kChunk = 64 << 10;

/// Null unless `dictionary` is one and has the key.
Object entry(const Object& dictionary, const std::string& key)
{
    return dictionary.isDict() ? dictionary.dictLookup(key.c_str()) : Object(objNull);
}

void append_stream(const Object& object, std::string& content)
{
    // Anything but a stream leaves the content as it was, which callers rely on for their empty
    // results.
    if (!object.isStream())
        return;
    Stream& stream = *object.getStream();
    stream.reset();
    Bytes chunk(kChunk);
    // The limit covers what the string already held, so blocks appended in turn share it. It is
    // tested before each chunk, so the content can pass it by less than one chunk.
    while (content.size() < kLongestStream) {
        const int count = stream.doGetChars(kChunk, chunk.data());
        if (count <= 0)
            break;
        content += text_of(ByteView(chunk).first(count));
    }
    stream.close();
}

/// As much as can be unpacked.
std::string inflated(std::string_view packed)
{
    z_stream stream{.next_in = const_cast<Bytef*>(bytes_of(packed).data()),
                    .avail_in = static_cast<uInt>(packed.size())};
    std::string content;
    Bytes chunk(kChunk);
    // Ends at the end of the packed data, at an error, or when the input runs out and inflate can
    // make no progress.
    for (int status = inflateInit(&stream); status == Z_OK && content.size() < kLongestStream;) {
        stream.next_out = chunk.data();
        stream.avail_out = kChunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Output is kept whatever the status, so bytes unpacked before damage survive. With 65000
        // bytes of the chunk left free, 536 are added.
        content += text_of(ByteView(chunk).first(kChunk - stream.avail_out));
    }
    inflateEnd(&stream);
    return content;
}

} // namespace

Document::Document(const std::filesystem::path& path) : path_(path), source_(std::make_unique<Source>(path)) {}

// Defined here because the header only declares Source, and unique_ptr needs the whole type to
// delete it.
Document::~Document() = default;

int Document::page_count() const
{
    return source_->document().getNumPages();
}

PageSize Document::page_size(int page) const
{
    return source_->page_size(page);
}

Bytes Document::output_intent(int index) const
{
    const Object intents = entry(source_->document().getXRef()->getCatalog(), "OutputIntents");
    if (!intents.isArray() || intents.arrayGetLength() == 0)
        return {};
    const bool in_range = index >= 0 && index < intents.arrayGetLength();
    std::string profile;
    append_stream(entry(intents.arrayGet(in_range ? index : 0), "DestOutputProfile"), profile);
    return {profile.begin(), profile.end()};
}

Bytes Document::stream(int number, int generation) const
{
    std::string content;
    if (number >= 0)
        append_stream(source_->document().getXRef()->fetch(number, generation), content);
    return {content.begin(), content.end()};
}

std::string Document::illustrator_data(int page) const
{
    // A missing level gives null, whose own lookups give null again, so no step needs a check.
    const Object blocks = entry(entry(entry(source_->page_dictionary(page), "PieceInfo"), "Illustrator"), "Private");
    std::string data;
    // A PDF that was saved for editing and a native document name their blocks differently.
    for (const std::string_view prefix : {"AIPDFPrivateData", "AIPrivateData"}) {
        // Counting stops at the first gap: with blocks 1, 2 and 4, the last is not read.
        for (int number = 1;; ++number) {
            const Object block = entry(blocks, fmt::format("{}{}", prefix, number));
            if (!block.isStream())
                break;
            append_stream(block, data);
        }
    }

    constexpr std::string_view kPackedMark = "%AI12_CompressedData";
    // The text before the mark is kept as it is and the mark is dropped. With the mark at 1000,
    // unpacking starts at 1020.
    if (const std::size_t mark = data.find(kPackedMark); mark != std::string::npos)
        return data.substr(0, mark) + inflated(std::string_view(data).substr(mark + kPackedMark.size()));
    return data;
}

} // namespace ov::pdf
