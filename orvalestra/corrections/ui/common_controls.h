// The corrections window's side panel: the zoom buttons, the "Set Zoom" menu of presets, the tool selector that
// shows a page of the Toolset (modes 0 and 1), and the probe (not in the contouring and separations modes).
#pragma once

#include <QMenu>
#include <QWidget>

class QComboBox;
class QPushButton;
class QToolButton;

namespace ov::app {

class CCorrectionsControls;
class CProbeWidget;

class CCommonControls : public QWidget {
    Q_OBJECT

public:
    /// `gamut_text` names the Toolset's gamut tool.
    CCommonControls(int mode, CCorrectionsControls& toolset, const QString& gamut_text, QWidget* parent = nullptr);

    /// Null outside modes 0 and 1.
    QComboBox* ToolSelector() const { return tools_; }
    QPushButton& SetZoomButton() const { return *setZoom_; }
    QMenu& ZoomMenu() { return zoomMenu_; }
    QToolButton& ZoomInButton() const { return *zoomIn_; }
    QToolButton& ZoomOutButton() const { return *zoomOut_; }
    CProbeWidget& Probe() const { return *probe_; }

signals:
    void ZoomInPressed();
    void ZoomOutPressed();
    /// A preset of the zoom menu, by its index.
    void ZoomPresetChosen(int preset);

public slots:
    void ZoomTriggered(QAction* inAction);

private:
    QComboBox* tools_ = nullptr;
    QToolButton* zoomIn_;
    QToolButton* zoomOut_;
    QPushButton* setZoom_;
    QMenu zoomMenu_;
    CProbeWidget* probe_;
};

} // namespace ov::app
