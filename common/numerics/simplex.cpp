/*
 * Walks a simplex of n + 1 points downhill until their costs nearly agree or the evaluations run
 * out. Every round ranks the costs, tests them, and then either moves the highest vertex along the
 * line through the centre of the others or halves the simplex towards its lowest vertex. The steps
 * share the costs, the ranking indices and the per-axis sums, so a vertex must not change without
 * its cost and the sums following.
 */
#include "numerics/simplex.h"

#include <algorithm>

namespace ov::numerics {

namespace {

constexpr int kMaxEvaluations = 500;
constexpr double kReflect = -1;
constexpr double kExpand = 2;
constexpr double kContract = 0.5;

class Simplex {
public:
    Simplex(const Objective& cost, std::vector<Vertex> vertices) : cost_(cost), vertices_(std::move(vertices))
    {
        for (const Vertex& vertex : vertices_)
            values_.push_back(cost_(vertex));
        sum_vertices();
    }

    SimplexResult minimize(double tolerance)
    {
        // Ranking comes first, since the test and the step both read the indices it sets.
        for (rank(); !converged(tolerance); rank()) {
            if (evaluations_ >= kMaxEvaluations)
                return {vertices_[0], values_[0], false};
            step();
        }
        return {vertices_[lowest_], values_[lowest_], true};
    }

private:
    void sum_vertices()
    {
        sums_.assign(vertices_.size() - 1, 0);
        for (const Vertex& vertex : vertices_)
            for (std::size_t axis = 0; axis < sums_.size(); ++axis)
                sums_[axis] += vertex[axis];
    }

    void rank()
    {
        lowest_ = std::min_element(values_.begin(), values_.end()) - values_.begin();
        // The first two vertices seed both places, so there must be at least two.
        highest_ = values_[0] > values_[1] ? 0 : 1;
        next_highest_ = 1 - highest_;
        for (std::size_t i = 2; i < values_.size(); ++i) {
            if (values_[i] > values_[highest_]) {
                next_highest_ = highest_;
                highest_ = i;
            } else if (values_[i] > values_[next_highest_]) {
                next_highest_ = i;
            }
        }
    }

    bool converged(double tolerance) const
    {
        const double high = values_[highest_];
        const double low = values_[lowest_];
        // For a positive tolerance the first test also ends the search when all costs are zero,
        // where the fraction would be 0 / 0.
        return high < tolerance * tolerance || 2 * (high - low) / (low + high) < tolerance;
    }

    void step()
    {
        const double reflected = try_moving_highest(kReflect);
        if (reflected <= values_[lowest_]) {
            // An accepted reflection already stands at highest_, so the expansion doubles its
            // distance on the new side.
            try_moving_highest(kExpand);
        } else if (reflected >= values_[next_highest_]) {
            // Read after the reflection, which may have lowered this cost.
            const double before = values_[highest_];
            if (try_moving_highest(kContract) >= before)
                shrink();
        }
    }

    /// Scales the highest vertex's distance from the centre of the others, and keeps it there if that is lower.
    double try_moving_highest(double factor)
    {
        Vertex& highest = vertices_[highest_];
        // With two axes and factor -1 the weight is 1, so values 0, 1 and a highest 5 give 6 - 5 *
        // 2 = -4, the mirror image of 5 about 0.5.
        const double sum_weight = (1 - factor) / static_cast<double>(sums_.size());
        Vertex trial(sums_.size());
        for (std::size_t axis = 0; axis < trial.size(); ++axis)
            trial[axis] = sums_[axis] * sum_weight - highest[axis] * (sum_weight - factor);

        const double value = evaluate(trial);
        if (value < values_[highest_]) {
            // The sums need the old coordinates, so they change before the vertex does.
            for (std::size_t axis = 0; axis < trial.size(); ++axis)
                sums_[axis] += trial[axis] - highest[axis];
            highest = std::move(trial);
            values_[highest_] = value;
        }
        return value;
    }

    void shrink()
    {
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            if (i == lowest_)
                continue;
            for (std::size_t axis = 0; axis < sums_.size(); ++axis)
                vertices_[i][axis] = (vertices_[i][axis] + vertices_[lowest_][axis]) / 2;
            values_[i] = evaluate(vertices_[i]);
        }
        // The loop moved vertices without touching the sums.
        sum_vertices();
    }

    double evaluate(const Vertex& vertex)
    {
        ++evaluations_;
        return cost_(vertex);
    }

    const Objective& cost_;
    std::vector<Vertex> vertices_;
    std::vector<double> values_;
    Vertex sums_;
    std::size_t lowest_ = 0;
    std::size_t highest_ = 0;
    std::size_t next_highest_ = 0;
    int evaluations_ = 0;
};

} // namespace

SimplexResult simplex_minimize(const Objective& cost, std::vector<Vertex> vertices, double tolerance)
{
    return Simplex(cost, std::move(vertices)).minimize(tolerance);
}

} // namespace ov::numerics
