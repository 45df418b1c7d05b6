/*
 * Checks the numerics functions on small inputs whose results are known in closed form or can be
 * worked out by hand. Several tests aim at the edges: coinciding knots, targets out of reach,
 * singular matrices, kernels wider than the curve, and values outside 16 bits. The root, minimum
 * and endless-slope tests count the calls of their function, so a slower search fails even when
 * its answer is right.
 */
#include "numerics/brent.h"
#include "numerics/lightness.h"
#include "numerics/matrix.h"
#include "numerics/rounding.h"
#include "numerics/simplex.h"
#include "numerics/smoothing.h"
#include "numerics/spline.h"

#include <gmock/gmock.h>

#include <array>
#include <numbers>
#include <numeric>

namespace ov::numerics {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Floats = std::vector<float>;

TEST(Spline, FollowsTheNaturalCubicInEitherDirection)
{
    // Through these knots the second derivatives are 0, 3, 0.
    for (const Spline& spline : {Spline(Floats{0, 1, 2}, Floats{0, 1, 4}), Spline(Floats{2, 1, 0}, Floats{4, 1, 0})}) {
        EXPECT_FLOAT_EQ(spline(1), 1);
        // Halfway the line gives 2.5 and the bend adds (0.125 - 0.5) * 3 / 6 = -0.1875.
        EXPECT_FLOAT_EQ(spline(1.5), 2.3125);
        // Before the first knot the first interval's cubic goes on: its shares are 2 and -1, and
        // the bend term at -1 vanishes.
        EXPECT_FLOAT_EQ(spline(-1), -1);
        EXPECT_NEAR(*spline.position_of(2.3125, 5e-6), 1.5, 2e-5);
    }
    EXPECT_FLOAT_EQ(Spline(Floats{0, 1, 2}, Floats{0, 1, 4}, Spline::Shape::Linear)(1.5), 2.5);
}

TEST(Spline, AWalkAlongRisingPositionsFindsTheSearchsIntervals)
{
    // Knots that coincide, where the curve jumps, and positions before, on, between and past the knots, each twice.
    const Floats x{0, 1, 1, 2.5f, 4};
    const Floats y{0, 1, 3, 2, 5};
    Floats y2(x.size());
    spline_second_derivs(x, y, y2);
    const Floats falling_x{4, 2.5f, 1, 0};
    const Floats falling_y{5, 2, 1, 0};
    Floats falling_y2(falling_x.size());
    spline_second_derivs(falling_x, falling_y, falling_y2);
    // The second curve has no derivatives and so is a polyline; the third makes the walk fall back
    // on the search.
    const std::array<std::array<std::span<const float>, 3>, 3> curves{
        {{x, y, y2}, {x, y, {}}, {falling_x, falling_y, falling_y2}}};
    for (const auto& [knots, values, bends] : curves) {
        SplineWalk walk(knots, values, bends);
        // Steps of 0.125 are exact in binary, so the positions hit the knots 1 and 2.5 themselves.
        // Both ways share their arithmetic, so the results must be equal to the last bit.
        for (double position = -1; position <= 5; position += 0.125)
            for (int twice = 0; twice < 2; ++twice)
                EXPECT_EQ(walk(position), spline_eval(knots, values, bends, position)) << position;
    }
}

TEST(Spline, SolvesUnevenKnots)
{
    // 6 a + 2 b = -9 and 2 a + 6 b = 15.
    Floats y2(4);
    spline_second_derivs(Floats{0, 1, 3, 4}, Floats{0, 1, 0, 2}, y2);
    EXPECT_THAT(y2, Pointwise(FloatNear(1e-5), Floats{0, -2.625, 3.375, 0}));
}

TEST(Spline, StaysFiniteWhereKnotsCoincide)
{
    // The doubled last knot ends the natural spline there, so the first three knots give the same
    // curve as without it. At 2 the interval has no width and the knot's value is returned.
    const Spline spline(Floats{0, 1, 2, 2}, Floats{0, 1, 4, 4});
    EXPECT_FLOAT_EQ(spline(1.5), 2.3125);
    EXPECT_FLOAT_EQ(spline(2), 4);
}

TEST(Brent, FindsARootInFewSteps)
{
    int calls = 0;
    const auto f = [&](double x) {
        ++calls;
        return x * x * x - 2;
    };
    EXPECT_NEAR(*find_root(f, 0, 4, 1e-9), std::cbrt(2), 2e-7);
    EXPECT_LT(calls, 16) << "bisection alone needs 27";
}

TEST(Brent, TakesTheNearerEndForATargetOutOfReach)
{
    // On 0 to 1 the function 2x reaches 0 to 2, so -1 and 3 have no root, while 0 and 2 have
    // theirs exactly at an end.
    for (const auto& [target, end] : {std::pair{-1.0, 0.0}, {0.0, 0.0}, {2.0, 1.0}, {3.0, 1.0}})
        EXPECT_EQ(find_root([target = target](double x) { return 2 * x - target; }, 0, 1, 0.0005), end) << target;
}

TEST(Brent, FindsAMinimumInFewSteps)
{
    int calls = 0;
    const auto f = [&](double x) {
        ++calls;
        return std::cos(x);
    };
    const Minimum minimum = find_minimum(f, 6, 2, 1, 1e-6);
    EXPECT_NEAR(minimum.position, std::numbers::pi, 1e-5);
    // The cosine is flat at its minimum: a position off by 1e-5 changes the value by about 5e-11.
    EXPECT_NEAR(minimum.value, -1, 1e-9);
    EXPECT_LT(calls, 16) << "golden sections alone need 28";
}

TEST(Simplex, DescendsACurvedValley)
{
    // Rosenbrock's function, whose minimum is 0 at (1, 1), at the end of a narrow bent valley.
    const auto valley = [](std::span<const double> p) {
        return 100 * std::pow(p[1] - p[0] * p[0], 2) + std::pow(1 - p[0], 2);
    };
    const SimplexResult result = simplex_minimize(valley, {{-1.2, 1}, {-1, 1}, {-1.2, 1.2}}, 1e-7);
    EXPECT_TRUE(result.converged);
    EXPECT_THAT(result.point, Pointwise(testing::DoubleNear(1e-5), Vertex{1, 1}));
}

TEST(Simplex, GivesUpOnAnEndlessSlope)
{
    int calls = 0;
    // Each call returns less than all before it, so every reflection is a new lowest and is
    // followed by an expansion.
    const auto slope = [&](std::span<const double>) { return 1.0 / ++calls; };
    EXPECT_FALSE(simplex_minimize(slope, {{0, 0}, {1, 0}, {0, 1}}, 1e-7).converged);
    // Three calls for the first vertices, then 250 steps of two calls each.
    EXPECT_EQ(calls, 503);
}

TEST(Matrix, SolvesASystemThatNeedsPivoting)
{
    // The zero in the first place cannot serve as a pivot, so rows must be exchanged.
    const Matrix matrix{{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
    Floats values{4, 10, 9, 8};
    ASSERT_TRUE(solve_linear(matrix, values));
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(matrix_vector_multiply(matrix, values), ElementsAre(4, 10, 9, 8));
    EXPECT_EQ(matrix_multiply(*matrix_inverse(matrix), matrix),
              (Matrix{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}));
}

TEST(Matrix, RefusesZeroRowsAndWrongShapes)
{
    Floats values{1, 2};
    EXPECT_FALSE(solve_linear(Matrix{{1, 2}, {0, 0}}, values));
    EXPECT_THAT(values, ElementsAre(1, 2));
    // The second row is twice the first: singular, yet without a zero row, so factors are still
    // returned.
    EXPECT_TRUE(lu_decompose(Matrix{{1, 2}, {2, 4}}));
    // Three columns on the left meet two rows on the right.
    EXPECT_THROW(matrix_multiply(Matrix(2, 3), Matrix(2, 3)), std::invalid_argument);
    EXPECT_THROW(matrix_vector_multiply(Matrix(2, 3), values), std::invalid_argument);
}

TEST(Matrix, InvertsThreeByThree)
{
    // The determinant is -24 + 40 - 15 = 1, so the inverse has whole entries and can be compared
    // exactly.
    EXPECT_EQ(Invert3x3({1, 2, 3, 0, 1, 4, 5, 6, 0}), (Matrix3x3{-24, 18, 5, 20, -15, -4, -5, 4, 1}));
    // The second row is twice the first, which makes the determinant zero.
    EXPECT_FALSE(Invert3x3({1, 2, 3, 2, 4, 6, 5, 6, 0}));
}

TEST(Smoothing, SpreadsASpikeByTheKernel)
{
    // Width 5 meets the shape at its points: 0.1, 0.2, 1, 0.2, 0.1.
    Floats values{0, 0, 0, 16, 0, 0, 0};
    smooth_curve(values, 5);
    // The weights add up to 1.6, so the spike gives 16 * 0.1 / 1.6 = 1, then 2, then 10.
    EXPECT_THAT(values, Pointwise(FloatNear(1e-5), Floats{0, 1, 2, 10, 2, 1, 0}));

    // An even width stretches the shape over one place more than it has weights: the peak falls between two values.
    Floats spike(21, 0);
    spike[10] = 16;
    smooth_curve(spike, 10);
    EXPECT_FLOAT_EQ(spike[10], spike[11]);
    EXPECT_FLOAT_EQ(spike[9], spike[12]);
    EXPECT_GT(spike[10], 2 * spike[9]);
    // The weights are divided by their total and the spike lies far from the ends, so the sum is
    // kept.
    EXPECT_NEAR(std::accumulate(spike.begin(), spike.end(), 0.0), 16, 1e-4);

    std::vector<std::uint16_t> samples{0, 0, 0, 200, 0, 0, 0};
    box_smooth_u16(samples, 4);
    // Width 4 averages three values: 200 / 3 rounds to 67.
    EXPECT_THAT(samples, ElementsAre(0, 0, 67, 67, 67, 0, 0));
}

TEST(Smoothing, KeepsALineEvenUnderAKernelWiderThanIt)
{
    // Falls by 16383 a step. Its continuation leaves the 16-bit range on both sides, so the
    // padding must not be clamped.
    const std::vector<std::uint16_t> line{65535, 49152, 32769, 16386, 3};
    auto samples = line;
    // The kernel reaches 68 places to each side of five values, so the reflection is repeated many
    // times.
    smooth_curve(samples, 137);
    EXPECT_EQ(samples, line);
    box_smooth_u16(samples, 21);
    EXPECT_EQ(samples, line);
}

TEST(Rounding, NeverWraps)
{
    // The pairs cover a negative value, a half that goes up, both sorts of overflow at the top,
    // and a value that fails every comparison.
    for (const auto& [value, sample] : {std::pair{-3.0, 0}, {0.5, 1}, {65535.7, 65535}, {1e30, 65535}, {NAN, 0}})
        EXPECT_EQ(round_to_u16(value), sample) << value;
}

TEST(Lightness, MatchesKnownGraysBothWays)
{
    // The second pair lies on the straight part of the CIE curve near black (0.005 * 9.033), the
    // third on its cube-root part.
    for (const auto& [y, lstar] : {std::pair{0.0, 0.0}, {0.005, 0.045165}, {0.184187, 0.5}, {1.0, 1.0}}) {
        EXPECT_NEAR(lstar_from_y(y), lstar, 1e-6);
        EXPECT_NEAR(y_from_lstar(lstar), y, 1e-6);
    }
}

} // namespace
} // namespace ov::numerics
