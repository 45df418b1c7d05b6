// A browser's view of a folder: a folder of some hundreds of entries that comes in at once is drawn over a few turns of
// the event loop, its items not drawn before a few milliseconds' worth in each, so that the window never waits for all.
#pragma once

#include <QListView>

#include <chrono>

namespace ov::app {

class CBrowserListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    /// What one paint spends on items not drawn before; by default about half a frame.
    void setNewItemsPerPaint(std::chrono::milliseconds budget) { budget_ = budget; }
    /// Whether items that a paint left are still to be drawn.
    bool drawingLater() const { return later_ || scheduled_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::chrono::milliseconds budget_{8};
    bool later_ = false;
    bool scheduled_ = false;
};

} // namespace ov::app
