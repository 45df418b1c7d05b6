// The small wheel of bars that turns while a worker is busy.
#pragma once

#include <QTimeLine>
#include <QWidget>

namespace ov::qt {

class CChasingBars : public QWidget {
public:
    explicit CChasingBars(QWidget* parent = nullptr);

    /// Cheap, and harmless to repeat.
    void set_active(bool active);
    bool is_active() const { return timeline_.state() == QTimeLine::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimeLine timeline_;
};

} // namespace ov::qt
