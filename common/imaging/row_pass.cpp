/*
 * Provides the pass that hands rows through unfiltered, and the copies that change a sample's size
 * without scaling its value.
 */
#include "imaging/row_pass.h"

#include "platform/simd.h"

namespace ov::imaging {

namespace {

class CopyPass final : public RowPass {
    void render(int y, const RowReader& source, std::span<std::uint16_t> out) override
    {
        // The length comes from `out`, so the source row must hold at least as many samples.
        std::copy_n(source(y).begin(), out.size(), out.begin());
    }
};

} // namespace

std::unique_ptr<RowPass> make_copy_pass()
{
    return std::make_unique<CopyPass>();
}

OV_VECTORIZED void copy_samples(std::span<const std::uint8_t> in, std::span<std::uint16_t> out)
{
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = in[i];
}

OV_VECTORIZED void copy_samples(std::span<const std::uint16_t> in, std::span<std::uint8_t> out)
{
    // The cast keeps the low 8 bits, so 256 would become 0; passes made with a `max_sample` of 255
    // stay below that.
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = static_cast<std::uint8_t>(in[i]);
}

} // namespace ov::imaging
