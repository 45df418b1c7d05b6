/*
 * Walks along the page from one picture boundary to the next and records which part of the picture
 * each stretch shows, and in which direction.
 */
#include "imaging/reflections.h"

#include <algorithm>
#include <cmath>

namespace ov::imaging {

std::vector<Reflection> reflections(Range page, int start, int length)
{
    std::vector<Reflection> stretches;
    if (length <= 0)
        return stretches;
    for (int at = page.begin; at < page.end; at = stretches.back().page.end) {
        // Floor, as integer division would round towards zero: with start 10 and length 4,
        // position 7 lies in repeat -1, which begins at 6. The stretch 7 to 10 is 1 to 4 within
        // it, and mirrored 0 to 3.
        const int repeat = static_cast<int>(std::floor(static_cast<double>(at - start) / length));
        const int repeat_start = start + repeat * length;
        const Range stretch{at, std::min(page.end, repeat_start + length)};
        const Range within{stretch.begin - repeat_start, stretch.end - repeat_start};
        // Compared with 0 because -1 % 2 is -1, not 1.
        const bool reversed = repeat % 2 != 0;
        stretches.push_back({stretch, reversed ? Range{length - within.end, length - within.begin} : within, reversed});
    }
    return stretches;
}

} // namespace ov::imaging
