// Running rectangles and rows of pixels through a transform.
#include "platform/parallel.h"
#include "profilekit/failure.h"
#include "profilekit/pixels/kernel.h"
#include "profilekit/profile/lut_tag.h"

using namespace ov;
using namespace ov::profilekit;

namespace {

/// Below about this much work, waking another thread costs more than it saves.
constexpr int kPixelsPerTask = 1 << 16;

/// The steps within the connection space are there to be combined, and have row functions of their own.
bool can_evaluate(const icXformInternal* xform)
{
    // icEvaluate dereferences `data` once this has returned true, so a transform without a kernel
    // has to be refused here.
    if (!xform || !xform->data)
        return false;
    const icSignature kind = xform->kind;
    return is_lut_type(kind) || kind == 'TrcM' || kind == 'MatT' || kind == 'KtoL' || kind == 'LtoK';
}

bool can_hold(const icPixelLayout_t* layout, int channels)
{
    // A planar layout must bring a plane for each channel of the kernel. An interleaved one is
    // read as packed pixels with the kernel's own channel count, so its `channels` and `pixelStep`
    // are not consulted.
    return layout && (layout->format == icSamples8 || layout->format == icSamples16) &&
           (layout->interleaved || (layout->channels >= channels && layout->channels <= icMaxPlanes));
}

std::uint8_t* address_of(const icPixelLayout_t& layout, int channel, std::ptrdiff_t row, std::ptrdiff_t column)
{
    // Both strides count bytes, not samples, and may be negative, as for a picture stored bottom
    // row first.
    return static_cast<std::uint8_t*>(layout.planes[channel]) + row * layout.rowStride + column * layout.pixelStep;
}

/// Calls `copy(address in the layout, index in packed pixels)` for each sample of a run of pixels.
template <class Copy>
void for_each_sample(const icPixelLayout_t& layout, int channels, int row, int first, int count, Copy copy)
{
    for (int channel = 0; channel < channels; ++channel) {
        for (int i = 0; i < count; ++i)
            copy(address_of(layout, channel, row, first + i), i * channels + channel);
    }
}

template <class In, class Out>
void convert_row(const icKernel& kernel, const icPixelLayout_t& in, const icPixelLayout_t& out, int row)
{
    const auto* in_row = reinterpret_cast<const In*>(address_of(in, 0, row, 0));
    auto* out_row = reinterpret_cast<Out*>(address_of(out, 0, row, 0));
    // With packed pixels on both sides the whole row goes to the kernel in one call, without
    // copies.
    if (in.interleaved && out.interleaved)
        return kernel.convert(in_row, out_row, in.width);

    In gathered[kBlockPixels * kMaxChannels];
    Out converted[kBlockPixels * kMaxChannels];
    // Otherwise the row goes in runs that fit the two buffers: a width of 600 is converted as 256,
    // 256 and 88 pixels. A side that is already packed is still used in place, and only a planar
    // side goes through its buffer.
    for (int first = 0, count = 0; first < in.width; first += count) {
        count = std::min(in.width - first, kBlockPixels);
        if (!in.interleaved)
            for_each_sample(in, kernel.in_channels, row, first, count,
                            [&](const void* sample, int i) { std::memcpy(&gathered[i], sample, sizeof(In)); });
        kernel.convert(in.interleaved ? in_row + std::ptrdiff_t{first} * kernel.in_channels : gathered,
                       out.interleaved ? out_row + std::ptrdiff_t{first} * kernel.out_channels : converted, count);
        if (!out.interleaved)
            for_each_sample(out, kernel.out_channels, row, first, count,
                            [&](void* sample, int i) { std::memcpy(sample, &converted[i], sizeof(Out)); });
    }
}

auto row_converter(const icPixelLayout_t& in, const icPixelLayout_t& out)
{
    using std::uint16_t, std::uint8_t;
    // can_hold has let only two formats through, so what is not 8-bit is 16-bit. The choice is
    // made once for all rows.
    if (in.format == icSamples8)
        return out.format == icSamples8 ? convert_row<uint8_t, uint8_t> : convert_row<uint8_t, uint16_t>;
    return out.format == icSamples8 ? convert_row<uint16_t, uint8_t> : convert_row<uint16_t, uint16_t>;
}

/// The addresses that a rectangle's samples lie between.
struct Extent {
    std::intptr_t begin = INTPTR_MAX;
    std::intptr_t end = 0;

    // `end` is one byte past the last sample: 100 packed RGB pixels of 8 bits span 299 + 1 = 300
    // bytes. With a negative stride the far row or column lies before the start, so each distance
    // moves either `begin` or `end`.
    Extent(const icPixelLayout_t& layout, int channels, std::intptr_t width, std::intptr_t height)
    {
        const int sample_size = layout.format == icSamples8 ? 1 : 2;
        const std::intptr_t down = (height - 1) * layout.rowStride;
        const std::intptr_t across =
            layout.interleaved ? (width * channels - 1) * sample_size : (width - 1) * layout.pixelStep;
        for (const void* plane : std::span(layout.planes).first(layout.interleaved ? 1 : channels)) {
            const auto start = reinterpret_cast<std::intptr_t>(plane);
            begin = std::min(begin, start + std::min(down, 0L) + std::min(across, 0L));
            end = std::max(end, start + std::max(down, 0L) + std::max(across, 0L) + sample_size);
        }
    }
};

/// False when a row could overwrite the input of another, as when a picture is packed tighter in place.
bool rows_are_independent(const icKernel& kernel, const icPixelLayout_t& in, const icPixelLayout_t& out)
{
    // In place with equal strides, each row is written over its own input, so the order of rows
    // does not matter.
    if (in.interleaved && out.interleaved && in.planes[0] == out.planes[0] && in.rowStride == out.rowStride)
        return true;
    const Extent source(in, kernel.in_channels, in.width, in.height);
    const Extent target(out, kernel.out_channels, in.width, in.height);
    // Only whole address ranges are compared. Layouts that alternate in memory without sharing a
    // byte count as dependent too, which costs speed but not correctness.
    return source.end <= target.begin || target.end <= source.begin;
}

void convert_rows(const icKernel& kernel, const icPixelLayout_t& in, const icPixelLayout_t& out,
                  icProgressCallback callback, void* user)
{
    const auto convert = row_converter(in, out);
    // A width of 1000 gives 65 rows to a task. Rows wider than kPixelsPerTask would give 0, so it
    // is raised to 1, and an empty width must not divide by zero.
    const int rows_per_task = std::max(kPixelsPerTask / std::max(in.width, 1), 1);
    // A callback forces the plain loop below, where rows finish in order and it can stop the work
    // between two of them.
    if (!callback && in.height > rows_per_task && rows_are_independent(kernel, in, out)) {
        parallel_for(in.height, rows_per_task, [&](std::size_t begin, std::size_t end) {
            for (std::size_t row = begin; row < end; ++row)
                convert(kernel, in, out, static_cast<int>(row));
        });
        return;
    }
    for (int row = 0; row < in.height; ++row) {
        convert(kernel, in, out, row);
        // Progress is taken from the row just finished, counted from 0, so 200 rows end at 99; the
        // 100 comes with icIterEnd. A nonzero answer stops the loop but raises no failure, and the
        // rows already written stay.
        if (callback && callback(icIterProgress, static_cast<int>(100LL * row / in.height), user) != 0)
            break;
    }
}

} // namespace

int icEvaluate(const icXform_t_tag* xform, const icPixelLayout_t* in, const icPixelLayout_t* out,
               icProgressCallback callback, void* user)
{
    // The callback hears of the beginning before anything is checked and of the end even after a
    // failure, so the two calls come in pairs. Its answer to the first is ignored.
    if (callback)
        callback(icIterBegin, 0, user);
    const int code = guarded([&] {
        require(can_evaluate(xform), icBadTransform);
        const icKernel& kernel = *xform->data;
        // The channel counts come from the kernel, so this check has to follow the one on the
        // transform. A null layout is refused here as well.
        require(can_hold(in, kernel.in_channels) && can_hold(out, kernel.out_channels), icBadTransform);
        convert_rows(kernel, *in, *out, callback, user);
    });
    const int answer = callback ? callback(icIterEnd, 100, user) : 0;
    // A failure takes precedence over what the callback answered.
    return code != icOk ? code : answer;
}

// The row functions from here on check nothing: `data` must be a kernel, and both arrays must hold
// `count` packed pixels with its channel counts.
void icConvertTrcMatrix(const icKernel* data, const std::uint8_t* in, std::uint16_t* out, int count)
{
    data->convert(in, out, count);
}

void icConvertTrcMatrix(const icKernel* data, const std::uint16_t* in, std::uint16_t* out, int count)
{
    data->convert(in, out, count);
}

void icConvertMatrixTrc(const icKernel* data, const std::uint16_t* in, std::uint16_t* out, int count)
{
    data->convert(in, out, count);
}

// The body is the same as that of icConvertLabToXyz. Which conversion takes place depends on the
// kernel that the caller passes, not on the function called.
void icConvertXYZToLab(const icKernel* data, const std::uint16_t* in, std::uint16_t* out, int count)
{
    data->convert(in, out, count);
}

void icConvertLabToXyz(const icKernel* data, const std::uint16_t* in, std::uint16_t* out, int count)
{
    data->convert(in, out, count);
}
