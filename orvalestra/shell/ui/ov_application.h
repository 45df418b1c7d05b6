// The layout program's application object. A request to open a file that reaches it before the main window has
// started waits on its list; afterwards it goes to the window.
#pragma once

#include <QApplication>
#include <QStringList>

namespace ov::app {

class Cv10Window;

class C_OV_Application : public QApplication {
    Q_OBJECT

public:
    C_OV_Application(int& argc, char** argv);
    ~C_OV_Application() override;

    /// Null before the window is built and after it is gone.
    void SetMainWindow(Cv10Window* window) { window_ = window; }
    /// The requests that came before the window had started.
    const QStringList& PendingFiles() const { return pending_; }

protected:
    bool event(QEvent* event) override;

private:
    Cv10Window* window_ = nullptr;
    QStringList pending_;
};

} // namespace ov::app
