// The regions' previews, held in the pages of nameless work files rather than of the heap. A preview that the view
// shows only through its copies at the size it shows (`PictureLevels`), or not at all, needs none of its pixels in
// memory: its pages go back to the system, and its pixels stay in the file, exactly as they were, to come back when
// something reads them again. Those that the view draws from their own pixels stay, within a budget that the copies
// count in too; beyond it the farthest from the view go first. A zoom that shows a picture larger
// reads it on a worker thread as it makes the finer copy, the soft proof and the colour probes read the same pixels,
// and nothing but the memory changes.
//
// 200 previews of 1536 pixels on a roll hold some 1.2 GB; the view needs a fraction of that at any one scale.
#pragma once

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace ov::app {

class PicturePages {
public:
    /// What the held pictures' pages in memory may come to, by default.
    static constexpr qint64 kDefaultBudget = qint64{512} << 20;
    /// Smaller pictures stay on the heap: a file of their own would cost more than it saves.
    static constexpr qint64 kSmallestHeld = 256 << 10;

    /// Work files go to `folder`.
    explicit PicturePages(std::filesystem::path folder = std::filesystem::temp_directory_path());
    ~PicturePages();
    PicturePages(const PicturePages&) = delete;
    PicturePages& operator=(const PicturePages&) = delete;

    /// A picture with `picture`'s pixels and form in a work file's pages, which start in memory; `picture` itself
    /// when it is small, held already, or no work file can be had.
    QImage Hold(const QImage& picture);

    /// `picture`'s pixels are read now, on this thread: its pages come back at once, rather than one by one as they
    /// are read.
    void Touch(const QImage& picture);
    /// While the token lives, this thread reads `picture`'s pixels: its pages stay, brought back at once where they
    /// had gone. Taken as the reading begins, not when it is asked for, so that a queue of jobs keeps no pages. None
    /// for a picture not held here.
    std::shared_ptr<void> Reading(const QImage& picture);

    void SetBudget(qint64 bytes) { budget_ = bytes; }
    qint64 Budget() const { return budget_; }

    /// How far a picture (by its pixels' address) that the view reads lies from the view, in device pixels; none
    /// for a picture that the view does not read (shown through a copy, or not shown).
    using Distance = std::function<std::optional<double>(const uchar* bits)>;
    /// Lets the pages of held pictures go: of all that the view does not read, and then of those that it does,
    /// farthest first, until what is left in memory, with the `besides` bytes that the same budget covers, fits it.
    /// Pictures being read keep theirs. Returns the giving back of the pages, to run on another thread; none when
    /// nothing goes.
    std::function<void()> Trim(const Distance& distance, qint64 besides = 0);

    /// The bytes of held pictures whose pages are in memory, and of all held pictures.
    qint64 ResidentBytes() const;
    qint64 HeldBytes() const;
    /// Whether `picture` is held here with its pages in memory; whether it is held with its pages away; whether it
    /// is held here at all.
    bool Resident(const QImage& picture) const;
    bool Away(const QImage& picture) const;
    bool Holds(const QImage& picture) const;

    /// What the store and the pictures it holds share: a picture may outlive the store.
    struct State;

private:
    std::shared_ptr<State> state_;
    std::filesystem::path folder_;
    qint64 budget_ = kDefaultBudget;
};

} // namespace ov::app
