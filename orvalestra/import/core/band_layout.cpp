/*
 * Divides a page's rows into bands that should take equally long, judged by how long the bands of
 * the last run took. balanced_shares searches for a time budget per band, and cut_at tries each
 * budget by walking down the old bands at their measured speeds. cut_bands turns shares into row
 * ranges; only their proportions matter to it.
 */
#include "import/core/band_layout.h"

#include <cmath>
#include <numeric>

namespace ov::app {
namespace {

// Serves both as the slack in counting rows and as the relative width at which the search interval
// counts as closed.
constexpr double kEpsilon = 1e-6;
constexpr int kAttempts = 40;
/// Rows that a last attempt may miss and still be used.
constexpr double kRowsMissed = 8;

// One trial cut: the rows of each new band and the time they would take. `assigned` is the sum of
// the shares and stays below the page's rows when the budget was too small.
struct Attempt {
    std::vector<double> shares;
    std::vector<double> times;
    double assigned = 0;
};

/// Cuts the page from the top into bands of time `budget` each, at the speeds of the old bands that the rows belong to.
Attempt cut_at(std::span<const BandCost> last, double total_rows, double budget)
{
    const std::size_t n = last.size();
    Attempt attempt{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0), 0};
    // `old` and `used` live across the new bands, so each one continues at the row where the one
    // before stopped.
    std::size_t old = 0;
    double used = 0;
    for (std::size_t band = 0; band < n && total_rows - attempt.assigned > kEpsilon; ++band) {
        double time = 0;
        while (old < n) {
            const double speed = double(last[old].rows) / last[old].time;
            const double rest = last[old].rows - used;
            const double finished = time + rest / speed;
            // The rest of this old band fits, so the new band takes it and goes on into the next
            // one; otherwise it takes just the rows that fill its budget.
            if (budget > finished) {
                attempt.shares[band] += rest;
                attempt.assigned += rest;
                attempt.times[band] = time = finished;
                used = 0;
                if (attempt.assigned >= total_rows)
                    break;
                ++old;
            } else {
                const double taken = (budget - time) * speed;
                attempt.shares[band] += taken;
                attempt.assigned += taken;
                attempt.times[band] = time += taken / speed;
                used += taken;
                break;
            }
        }
    }
    return attempt;
}

} // namespace

std::vector<BandRows> cut_bands(int height, std::span<const double> shares)
{
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    std::vector<BandRows> bands;
    int first = 0;
    double cumulative = 0;
    for (std::size_t band = 0; band < shares.size(); ++band) {
        cumulative += shares[band];
        // Rounding the running sum keeps errors from adding up. Height 100 with shares 1, 1, 2
        // gives rows 0-24, 25-49 and 50-99.
        const int end = static_cast<int>(std::floor(height * cumulative / total + 0.5) - 1);
        // A tiny share still gets one row, and the last band ends at the page's last row whatever
        // the rounding.
        const int last = band + 1 == shares.size() ? height - 1 : std::max(end, first);
        bands.push_back({first, last});
        first = last + 1;
    }
    return bands;
}

std::vector<double> balanced_shares(std::span<const BandCost> last)
{
    const std::size_t n = last.size();
    const std::vector<double> equal(n, 1.0);
    if (n == 0)
        return equal;
    double total_rows = 0;
    long long total_time = 0;
    for (const BandCost& band : last) {
        // Speeds and times per row are divided by these, so one unmeasured band means equal
        // shares.
        if (band.rows <= 0 || band.time <= 0)
            return equal;
        total_rows += band.rows;
        total_time += band.time;
    }
    const double average = double(total_time / static_cast<long long>(n));
    double low = 0.5 * average, high = 1.5 * average;
    // The time of one row of the last old band.
    const double tolerance = double(last.back().time) / last.back().rows;
    Attempt attempt;
    for (int tries = 0; tries < kAttempts; ++tries) {
        // Two bands of 100 rows that took 10 and 30 start between 10 and 30, so the first budget
        // is 20. The first new band gets 100 + 33.3 rows, the second 66.7, both take 20, and the
        // search ends.
        const double budget = (low + high) * 0.5;
        attempt = cut_at(last, total_rows, budget);
        const bool all_rows = std::abs(attempt.assigned - total_rows) < kEpsilon;
        // A first band slower than the last means the budget is too large; missing rows mean it is
        // too small.
        if (attempt.times.front() > attempt.times.back() && all_rows)
            high = budget;
        else
            low = budget;
        if (all_rows && std::abs(attempt.times.back() - attempt.times.front()) < tolerance)
            return attempt.shares;
        // The interval has closed without a balance, so the search reopens around it: from 100 to
        // 90-135 if rows are missing, else to 55-110.
        if (std::abs(high - low) / budget < kEpsilon) {
            if (total_rows > attempt.assigned) {
                low = 0.9 * budget;
                high = 1.5 * low;
            } else {
                high = 1.1 * budget;
                low = 0.5 * high;
            }
        }
    }
    if (attempt.assigned >= total_rows - kRowsMissed && attempt.times.back() != 0)
        return attempt.shares;
    return equal;
}

} // namespace ov::app
