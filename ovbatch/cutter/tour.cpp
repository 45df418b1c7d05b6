/*
 * Finds a cheap closed tour by depth-first branch and bound. The constructor notes the two
 * cheapest edges of each node, solve() makes a first bound from them, and descend() extends the
 * path node by node, dropping branches that can't beat the best tour so far by that estimate. The
 * step budget is shared by the whole recursion.
 */
#include "ovbatch/cutter/tour.h"

#include <algorithm>
#include <climits>

namespace ov::cutter {
namespace {

class TourSearch {
public:
    TourSearch(int start, std::span<const int> costs, int n, long step_limit)
        : start_(start), costs_(costs), n_(n), steps_left_(step_limit), path_(n + 1, 0), visited_(n, false),
          first_(n, INT_MAX), second_(n, INT_MAX), result_(n + 1, 0)
    {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (i == j)
                    continue;
                const int c = cost(i, j);
                // On a tie the old cheapest moves to second place, so two edges of cost 1 give 1
                // and 1.
                if (c <= first_[i]) {
                    second_[i] = first_[i];
                    first_[i] = c;
                } else if (c <= second_[i]) {
                    second_[i] = c;
                }
            }
            // With two nodes there is no second edge; the one edge stands in for it.
            if (second_[i] == INT_MAX)
                second_[i] = first_[i];
        }
    }

    std::vector<int> solve()
    {
        if (n_ == 1)
            return {start_, start_};
        long sum = 0;
        for (int i = 0; i < n_; ++i)
            sum += static_cast<long>(first_[i]) + second_[i];
        // Half the sum of both edges per node, rounded up: three nodes with all costs 1 give (6 +
        // 1) / 2 = 3, the cost of their tour.
        int bound = static_cast<int>((sum + 1) / 2);
        visited_[start_] = true;
        path_[0] = start_;
        descend(bound, 0, 1);
        return result_;
    }

private:
    int cost(int i, int j) const { return costs_[static_cast<std::size_t>(i) * n_ + j]; }

    void descend(int bound, int weight, int level)
    {
        const int last = path_[level - 1];
        if (level == n_) {
            // A 0 here means the last node has no edge back, so the path is no tour and the result
            // stays as it was.
            if (const int back = cost(last, start_); back != 0 && weight + back < best_) {
                std::copy(path_.begin(), path_.begin() + n_, result_.begin());
                result_[n_] = start_;
                best_ = weight + back;
            }
            return;
        }
        for (int i = 0; i < n_; ++i) {
            if (steps_left_ <= 0)
                return;
            const int c = cost(last, i);
            if (c == 0 || visited_[i])
                continue;
            --steps_left_;
            // The start gives up its cheapest edge first, as its other one belongs to the closing
            // step; later nodes were entered already and give up their second.
            const int lowered = bound - (level == 1 ? (first_[last] + first_[i]) / 2 : (second_[last] + first_[i]) / 2);
            if (lowered + weight + c < best_) {
                path_[level] = i;
                visited_[i] = true;
                descend(lowered, weight + c, level + 1);
            }
            std::fill(visited_.begin(), visited_.end(), false);
            for (int k = 0; k < level; ++k)
                visited_[path_[k]] = true;
        }
    }

    int start_;
    // Only a view: the caller's table must outlive the search.
    std::span<const int> costs_;
    int n_;
    long steps_left_;
    int best_ = INT_MAX;
    std::vector<int> path_;
    std::vector<bool> visited_;
    std::vector<int> first_;
    std::vector<int> second_;
    std::vector<int> result_;
};

} // namespace

std::vector<int> shortest_tour(int start, std::span<const int> costs, int n, long step_limit)
{
    if (n <= 0)
        return {};
    return TourSearch(start, costs, n, step_limit).solve();
}

} // namespace ov::cutter
