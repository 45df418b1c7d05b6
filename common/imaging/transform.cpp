/*
 * Runs one row of packed pixels through a colour transform. The public functions differ only in
 * sample types and in the order of the output channels; all of them go through evaluate_row, which
 * takes the channel counts from the transform itself.
 */
#include "imaging/transform.h"

#include "imaging/raster.h"

#include <algorithm>

namespace ov::imaging {

namespace {

enum class ChannelOrder { Same, Reversed };

template <class In, class Out>
void evaluate_row(const Transform& transform, std::span<const In> in, std::span<Out> out, ChannelOrder order)
{
    // Without a transform `out` is left untouched, so a caller that needs the pixels there must
    // copy them.
    if (!transform)
        return;
    // An incomplete pixel at the end of `in` is dropped. 300 samples of three channels make 100
    // pixels, which need 400 samples of room for four output channels. The check comes before the
    // evaluation, so nothing is written to a short buffer.
    const std::size_t pixels = in.size() / transform->inChannels;
    const int channels = transform->outChannels;
    if (out.size() < pixels * channels)
        throw std::out_of_range("a converted row does not fit its buffer");

    const icPixelLayout_t from = icPackedLayout(in.data(), transform->inChannels, static_cast<int>(pixels));
    const icPixelLayout_t to = icPackedLayout(out.data(), channels, static_cast<int>(pixels));
    if (icEvaluate(transform.get(), &from, &to, nullptr, nullptr) != icOk)
        throw ImagingError("a colour transform cannot be evaluated");

    // Each pixel is turned round on its own after the conversion, so 10, 20, 30 becomes 30, 20, 10
    // while the pixels keep their places.
    if (order == ChannelOrder::Reversed)
        for (std::size_t i = 0; i < pixels; ++i)
            std::reverse(out.begin() + i * channels, out.begin() + (i + 1) * channels);
}

} // namespace

void EvaluateRow8To8(const Transform& transform, std::span<const std::uint8_t> in, std::span<std::uint8_t> out)
{
    evaluate_row(transform, in, out, ChannelOrder::Same);
}

void EvaluateRow16To16(const Transform& transform, std::span<const std::uint16_t> in, std::span<std::uint16_t> out)
{
    evaluate_row(transform, in, out, ChannelOrder::Same);
}

void EvaluateRow16To8(const Transform& transform, std::span<const std::uint16_t> in, std::span<std::uint8_t> out)
{
    evaluate_row(transform, in, out, ChannelOrder::Same);
}

void EvaluateRow8ToReversed8(const Transform& transform, std::span<const std::uint8_t> in, std::span<std::uint8_t> out)
{
    evaluate_row(transform, in, out, ChannelOrder::Reversed);
}

void EvaluateRow16ToReversed8(const Transform& transform, std::span<const std::uint16_t> in,
                              std::span<std::uint8_t> out)
{
    evaluate_row(transform, in, out, ChannelOrder::Reversed);
}

} // namespace ov::imaging
