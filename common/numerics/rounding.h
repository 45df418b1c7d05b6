// From real numbers to 16-bit samples.
#pragma once

#include <concepts>
#include <cstdint>

namespace ov::numerics {

/// The nearest sample, halves upward, within 0 to 65535. What is not a number gives 0. Loops over it vectorise.
template <std::floating_point Real>
constexpr std::uint16_t round_to_u16(Real value)
{
    const Real raised = value + Real{0.5};
    const Real above_zero = raised > 0 ? raised : 0;
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(above_zero < 65535 ? above_zero : 65535));
}

} // namespace ov::numerics
