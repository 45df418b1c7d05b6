// The largest void among the dots is the tightest cluster among the gaps, so one step serves throughout: take the
// most crowded cell out of a set.
#include "void_and_cluster.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace ov::ink {

namespace {

constexpr int kStartingShare = 10; // one cell in ten
constexpr int kRelaxations = 4;
constexpr double kNarrowestSigma = 1.5;
constexpr double kSigmaPerSpacing = 0.5;
constexpr double kReachInSigmas = 3.2;
// The weights are cut to whole numbers, so taking a cell out subtracts exactly what putting it in
// had added.
constexpr double kPeakWeight = 1 << 20;
constexpr int kTieBreakers = 64;

/// For each cell, whether it belongs.
using CellSet = std::vector<std::uint8_t>;

/// How crowded the cells of a set are: the set blurred with a Gaussian.
class Crowding {
public:
    Crowding(const BlueNoiseTile& tile, const CellSet& set, double sigma, std::mt19937& random)
        : rows_(tile.rows), columns_(tile.columns), levels_(set.size()), segments_(std::ssize(set) / kSegment),
          bounds_(2 * segments_)
    {
        make_weights(sigma * std::sqrt(tile.aspect), sigma / std::sqrt(tile.aspect));
        for (int cell = 0; cell < std::ssize(set); ++cell)
            levels_[cell] = set[cell] ? static_cast<int>(random() % kTieBreakers) : kOutside;
        // This needs a loop of its own: the one above sets levels, and would overwrite weights
        // already spread to later cells.
        for (int cell = 0; cell < std::ssize(set); ++cell)
            if (set[cell])
                spread(cell, 1);
        // Fixed cells still crowd their neighbours, but most_crowded must not pick them: they are
        // taken when their own rank comes up.
        for (const auto& [rank, cell] : tile.fixed_cells)
            levels_[cell] = kOutside;
        for (int segment = 0; segment < segments_; ++segment)
            refresh(segment);
    }

    // Walks down a tree of maxima from node 1 to the segment with the highest bound, then makes
    // that bound exact. If it was exact already, no other segment can beat it. If a bound of 900
    // turns out to be 850 and another segment's is 880, that one is looked at next.
    int most_crowded()
    {
        // Levels only fall, so the tree holds upper bounds, and a segment is looked at again only when it leads.
        for (;;) {
            int node = 1;
            while (node < segments_)
                node = 2 * node + (bounds_[2 * node + 1] > bounds_[2 * node]);
            const int bound = bounds_[node];
            const int cell = refresh(node - segments_);
            if (levels_[cell] == bound)
                return cell;
        }
    }

    void remove(int cell)
    {
        spread(cell, -1);
        levels_[cell] = kOutside;
    }

private:
    static constexpr int kSegment = 32;
    // Far below any member's level, with room left in an int for the weights that neighbours still
    // add and subtract.
    static constexpr int kOutside = -(1 << 30);

    void make_weights(double sigma_x, double sigma_y)
    {
        // The reach stops short of half the tile, so the wrapped blur doesn't touch a cell twice:
        // 256 columns allow 127 to each side, 255 in all.
        reach_x_ = std::min(static_cast<int>(kReachInSigmas * sigma_x + 0.5), columns_ / 2 - 1);
        reach_y_ = std::min(static_cast<int>(kReachInSigmas * sigma_y + 0.5), rows_ / 2 - 1);
        for (int dy = -reach_y_; dy <= reach_y_; ++dy)
            for (int dx = -reach_x_; dx <= reach_x_; ++dx) {
                const double distance = std::hypot(dx / sigma_x, dy / sigma_y);
                weights_.push_back(static_cast<int>(kPeakWeight * std::exp(-distance * distance / 2)));
            }
    }

    void spread(int cell, int sign)
    {
        const int left = cell % columns_ - reach_x_;
        const int top = cell / columns_ - reach_y_;
        const int width = 2 * reach_x_ + 1;
        // Masking wraps the blur around the tile's edges, so that -3 & 255 gives column 253. It
        // needs rows and columns that are powers of two.
        const int column_mask = columns_ - 1;
        for (int y = 0; y <= 2 * reach_y_; ++y) {
            int* const row = &levels_[((top + y) & (rows_ - 1)) * columns_];
            const int* const weights = &weights_[y * width];
            for (int x = 0; x < width; ++x)
                row[(left + x) & column_mask] += sign * weights[x];
        }
    }

    /// Makes a segment's bound exact, and returns its most crowded cell.
    int refresh(int segment)
    {
        const int* const first = &levels_[segment * kSegment];
        const int* const highest = std::max_element(first, first + kSegment);
        int node = segments_ + segment;
        bounds_[node] = *highest;
        while ((node /= 2) > 0)
            bounds_[node] = std::max(bounds_[2 * node], bounds_[2 * node + 1]);
        return static_cast<int>(highest - levels_.data());
    }

    int rows_;
    int columns_;
    int reach_x_ = 0;
    int reach_y_ = 0;
    std::vector<int> weights_;
    std::vector<int> levels_;
    int segments_;
    std::vector<int> bounds_;
};

class Ranker {
public:
    explicit Ranker(const BlueNoiseTile& tile)
        : tile_(tile), cells_(tile.rows * tile.columns), random_(tile.seed), dots_(cells_), ranks_(cells_)
    {
    }

    // Scatters a tenth of the cells, then evens them out by removing half, a third, a quarter and
    // a fifth of the dots in turn and putting as many back. From the relaxed pattern it counts
    // down to 0 for the low ranks, restores the pattern, and fills up the tile for the others.
    // These two runs overwrite the ranks that the rounds left behind.
    std::vector<int> run()
    {
        const int start = cells_ / kStartingShare;
        scatter(start);
        for (int round = 1; round <= kRelaxations; ++round) {
            move_to(start - start / (round + 1));
            move_to(start);
        }
        const CellSet relaxed = dots_;
        move_to(0);
        dots_ = relaxed;
        count_ = start;
        move_to(cells_);
        return ranks_;
    }

private:
    void scatter(int count)
    {
        CellSet taken(cells_);
        for (const auto& [rank, cell] : tile_.fixed_cells) {
            taken[cell] = true;
            // A fixed cell is a dot just while its rank is below the count, so it is in the set
            // when its rank is taken.
            dots_[cell] = rank < count;
            count_ += dots_[cell];
        }
        while (count_ < count) {
            const int cell = static_cast<int>(random_() % cells_);
            if (!taken[cell]) {
                taken[cell] = dots_[cell] = true;
                ++count_;
            }
        }
    }

    /// Adds or removes dots until there are `target`, and ranks each by the number of dots without it.
    void move_to(int target)
    {
        while (count_ != target) {
            // Sparse dots, or sparse gaps, must see further: the blur is renewed whenever their number has changed
            // much.
            const int minority = std::max(std::min(count_, cells_ - count_), 1);
            // When a tenth of the cells are dots, sigma is about 1.58; near half, the floor of 1.5
            // holds.
            const double sigma = std::max(kNarrowestSigma, kSigmaPerSpacing * std::sqrt(1.0 * cells_ / minority));
            // One blur serves for at most half of the minority: 6553 dots allow 3277 steps.
            const int steps = std::min(std::abs(target - count_), (minority + 1) / 2);
            if (target > count_)
                fill_voids(steps, sigma);
            else
                thin_clusters(steps, sigma);
        }
    }

    void thin_clusters(int steps, double sigma)
    {
        Crowding crowding(tile_, dots_, sigma, random_);
        // The count falls before the rank is taken, while in fill_voids it rises after, so both
        // directions give a cell the same kind of rank.
        while (steps-- > 0)
            dots_[take(crowding, --count_)] = false;
    }

    void fill_voids(int steps, double sigma)
    {
        CellSet gaps(cells_);
        std::transform(dots_.begin(), dots_.end(), gaps.begin(), std::logical_not());
        Crowding crowding(tile_, gaps, sigma, random_);
        while (steps-- > 0)
            dots_[take(crowding, count_++)] = true;
    }

    int take(Crowding& crowding, int rank)
    {
        const auto fixed = tile_.fixed_cells.find(rank);
        const int cell = fixed != tile_.fixed_cells.end() ? fixed->second : crowding.most_crowded();
        crowding.remove(cell);
        ranks_[cell] = rank;
        return cell;
    }

    const BlueNoiseTile& tile_;
    // Must be declared before `dots_` and `ranks_`, which take their sizes from it.
    int cells_;
    std::mt19937 random_;
    CellSet dots_;
    int count_ = 0;
    std::vector<int> ranks_;
};

} // namespace

// Gives the cells, row by row, their ranks: each number from 0 to one less than the number of
// cells, once.
std::vector<int> rank_cells(const BlueNoiseTile& tile)
{
    return Ranker(tile).run();
}

} // namespace ov::ink
