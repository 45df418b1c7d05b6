#include "queuedeck/drop_button.h"

#include "queuedeck/read_only_item_model.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace ov::queuedeck {

CDropButton::CDropButton(const QString& icon, const QString& open_icon, const QString& tip, QWidget* parent)
    : QPushButton(parent), closed_(icon), open_(open_icon.isEmpty() ? icon : open_icon)
{
    setFlat(true);
    setFixedHeight(48);
    setIconSize({40, 40});
    setIcon(closed_);
    setToolTip(tip);
    setAcceptDrops(true);
}

void CDropButton::show_open(bool open)
{
    setIcon(open ? open_ : closed_);
}

void CDropButton::enterEvent(QEvent* event)
{
    show_open(true);
    QPushButton::enterEvent(event);
}

void CDropButton::leaveEvent(QEvent* event)
{
    show_open(false);
    QPushButton::leaveEvent(event);
}

void CDropButton::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(kSavedJobsDrag)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    show_open(true);
}

void CDropButton::dragLeaveEvent(QDragLeaveEvent* event)
{
    show_open(false);
    QPushButton::dragLeaveEvent(event);
}

bool CDropButton::drop_data(const QMimeData& data)
{
    if (!data.hasFormat(kSavedJobsDrag))
        return false;
    if (const std::vector<int> jobs = dragged_jobs(data, kSavedJobsDrag); !jobs.empty())
        emit SignalJobsDropped(jobs);
    return true;
}

void CDropButton::dropEvent(QDropEvent* event)
{
    show_open(false);
    if (!drop_data(*event->mimeData())) {
        event->ignore();
        return;
    }
    // The jobs leave the list when the server has acted.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

} // namespace ov::queuedeck
