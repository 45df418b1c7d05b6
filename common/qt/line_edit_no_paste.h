// A line edit for a number that is typed: pasted, dropped and middle-clicked text is refused, so that a field takes
// only what its keys and validator let through.
#pragma once

#include <QLineEdit>

namespace ov::qt {

class CLineEditNoPaste : public QLineEdit {
    Q_OBJECT

public:
    explicit CLineEditNoPaste(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace ov::qt
