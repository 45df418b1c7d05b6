// The threads that make the canvas's pictures for the frames to come: the copies of pictures at the size they show,
// and the marks' and labels' kept pictures. They leave a core to the user-interface thread, and the jobs that a frame
// on screen asks for wait until it has painted, so that the frame does not share the cores with work that only later
// frames can show.
#pragma once

#include <QThreadPool>

#include <functional>
#include <vector>

namespace ov::app {

class PictureWorkers {
public:
    PictureWorkers();
    /// Drops the jobs not yet started and waits for those running.
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    /// Hands `job` to the threads, higher `priority` first, or keeps it until the frame being painted ends. From the
    /// user-interface thread.
    void Start(std::function<void()> job, int priority = 0);
    /// Hands `release`, which gives memory back, to the threads at once, ahead of the jobs that make pictures.
    void Release(std::function<void()> release);
    /// A frame on screen begins to paint, and ends: the jobs kept meanwhile go to the threads in the order asked for.
    void FrameBegins() { holding_ = true; }
    void FrameEnds();
    /// Hands out what is kept and waits up to `budget_ms` for every job; true when none is left.
    bool WaitForDone(int budget_ms);
    /// Drops the jobs not yet started.
    void Clear();
    /// How many jobs run at once.
    int ThreadCount() const { return pool_.maxThreadCount(); }

private:
    struct Held {
        std::function<void()> job;
        int priority = 0;
    };
    QThreadPool pool_;
    std::vector<Held> held_;
    bool holding_ = false;
};

} // namespace ov::app
