// Tags that are ready to be added to a profile.
#include "profilekit/encoding.h"
#include "profilekit/profile/lut_tag.h"
#include "profilekit/profile/records.h"

using namespace ov;
using namespace ov::profilekit;

namespace {

/// The empty Unicode and ScriptCode parts of a 'desc' tag, and padding.
constexpr std::size_t kDescriptionTailSize = 81;

/// Returns the tag's size.
template <class WriteBody>
int make_tag(icTagTypeSignature type, icTagBase** tag, WriteBody write_body)
{
    // Lives outside the guarded call because its size is still needed for the result.
    ByteWriter out(std::endian::big);
    const int code = guarded_make(tag, [&] {
        write_body(out.u32(type).u32(0));
        // The copy keeps its type in file order, the form that icTagAdd expects. On failure the
        // function returns 0.
        return copy_for_caller(out.data());
    });
    return code == icOk ? static_cast<int>(out.size()) : 0;
}

} // namespace

int icFillProfileDescription(const char* text, icTagBase** tag)
{
    // The stored length includes the terminating zero, so an empty text has length 1.
    const std::size_t length = std::strlen(text) + 1;
    return make_tag('desc', tag, [&](ByteWriter& out) {
        out.u32(static_cast<std::uint32_t>(length)).text(text, length).zeros(kDescriptionTailSize);
    });
}

int icFillWhitePoint(float X, float Y, float Z, icTagBase** tag)
{
    return make_tag('XYZ ', tag, [&](ByteWriter& out) {
        // Adding 0.5 before the cast rounds positive values to the nearest step: 0.9642 gives
        // 63190.
        for (const double value : {X, Y, Z})
            out.i32(static_cast<std::int32_t>(value * kFixedOne + 0.5));
    });
}

int icFillTrc(const std::uint16_t* entries, int count, icTagBase** tag)
{
    return make_tag('curv', tag, [&](ByteWriter& out) {
        // A negative count is stored as 0, and the loop below then writes no entries.
        out.u32(std::max(count, 0));
        for (int i = 0; i < count; ++i)
            out.u16(entries[i]);
        // Written for every count and included in the returned size: one entry gives 12 + 2 + 2 =
        // 16 bytes.
        out.u16(0);
    });
}

int icAllocLut16(icLut16Type** lut, int inputs, int inputEntries, int gridPoints, int outputs, int outputEntries,
                 unsigned* size)
{
    return guarded([&] {
        LutTag blank = blank_lut16(inputs, inputEntries, gridPoints, outputs, outputEntries);
        for (Table& table : blank.last) {
            // Output tables with more than two entries are handed out as zeros for the caller to
            // fill; those with two stay linear.
            if (table.size() > 2)
                std::fill(table.begin(), table.end(), 0);
        }
        // The output space affects only tables of bytes, and this one has 16-bit samples.
        const Bytes bytes = write_lut_tag(blank, 0);
        // Either pointer may be null, so a caller can ask for the size alone.
        if (lut) {
            icTagBase* tag = tag_for_caller(bytes).release();
            // tag_for_caller has already put the type into machine order; the rest of the table is
            // left to this call.
            icSwapLut(tag, bytes.size());
            *lut = reinterpret_cast<icLut16Type*>(tag);
        }
        if (size)
            *size = static_cast<unsigned>(bytes.size());
    });
}
