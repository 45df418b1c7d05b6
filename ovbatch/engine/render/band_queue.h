// Bands of rows that are rendered in parallel and taken in order, with a bound on the memory that is under way.
#pragma once

#include "platform/ordered_tasks.h"

#include <algorithm>

namespace ov::engine {

/// How many rows of `row_samples` make a band when each is made from this many source pixels. A band stays in the
/// processor's cache, yet has enough rows that those it shares with its neighbours do not count.
inline int band_height(std::size_t row_samples, double source_pixels_per_row)
{
    constexpr double kSamplesPerBand = 1 << 19;
    constexpr double kSourcePixelsPerBand = 1 << 19;
    constexpr double kMostRows = 256;
    const double rows =
        std::min(kSamplesPerBand / row_samples, kSourcePixelsPerBand / std::max(source_pixels_per_row, 1.0));
    return static_cast<int>(std::clamp(rows, 1.0, kMostRows));
}

template <class Band>
class BandQueue {
public:
    /// `take` gets each band on the thread that feeds the queue.
    explicit BandQueue(std::function<void(Band)> take) : take_(std::move(take)) {}

    /// Takes finished bands until there is room for one that holds this many source pixels.
    void make_room(double source_pixels)
    {
        while (!tasks_.empty() && (tasks_.full() || held_ + source_pixels > kMostSourcePixels))
            take_oldest();
    }

    template <class Task>
    void push(double source_pixels, Task task)
    {
        tasks_.push(std::move(task));
        weights_.push_back(source_pixels);
        held_ += source_pixels;
    }

    void finish()
    {
        while (!tasks_.empty())
            take_oldest();
    }

private:
    static constexpr double kMostSourcePixels = 4 << 20;
    /// More bands than this would only wait for the gateway, and take memory meanwhile.
    static constexpr unsigned kMostBands = 16;

    void take_oldest()
    {
        held_ -= weights_.front();
        weights_.pop_front();
        take_(tasks_.pop());
    }

    std::function<void(Band)> take_;
    std::deque<double> weights_;
    double held_ = 0;
    OrderedTasks<Band> tasks_{std::min(thread_count() + 4, kMostBands)};
};

} // namespace ov::engine
