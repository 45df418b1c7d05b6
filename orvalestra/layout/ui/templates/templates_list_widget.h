// The templates editor's list of saved templates: a drag source for the linked template's chain, and where a box
// dragged out of the chain is dropped to leave it.
#pragma once

#include <QListWidget>

namespace ov::app {

class CTemplatesListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit CTemplatesListWidget(QWidget* parent = nullptr);

signals:
    void SignalToUnlinkTemplate(QString name);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace ov::app
