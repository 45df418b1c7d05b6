// A dock of a folder browser that the user added; it tells the main window when it is closed.
#pragma once

#include <QDockWidget>

namespace ov::app {

class CGenericBrowserDock : public QDockWidget {
    Q_OBJECT

public:
    using QDockWidget::QDockWidget;

signals:
    void OnBeingClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace ov::app
