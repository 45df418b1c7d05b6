// A flat button under the saved jobs that also takes saved jobs dropped on it.
#pragma once

#include <QPushButton>

class QMimeData;

namespace ov::queuedeck {

class CDropButton : public QPushButton {
    Q_OBJECT

public:
    /// `open_icon` is shown while the mouse or a drag of saved jobs is over it; none keeps `icon`.
    CDropButton(const QString& icon, const QString& open_icon, const QString& tip, QWidget* parent = nullptr);

    /// What a drop of this data does; false for anything but saved jobs.
    bool drop_data(const QMimeData& data);

signals:
    void SignalJobsDropped(const std::vector<int>& jobs);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void show_open(bool open);

    QIcon closed_;
    QIcon open_;
};

} // namespace ov::queuedeck
