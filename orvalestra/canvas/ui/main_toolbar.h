// The main tool bar beside the canvas: zoom, the current picture's turns, flips, fits and deletes, the text tool, and
// the alignment button whose grid of modes opens under the pointer while the mouse button is held.
#pragma once

#include <QFrame>
#include <QPointF>
#include <QToolBar>

#include <cstdint>
#include <functional>

class QAction;

namespace ov::app {

class CScreenInfo;
class Cv10RegionsScene;

/// The screen's logical pixels per inch over 96: 1 at a desktop's 100 % scaling, 2 at 200 %.
float WindowsDisplayScale(const CScreenInfo& screens);

/// The grid of alignment modes, a child of the main window so that it may reach beyond the tool bar. Cell codes run
/// row by row: top, middle, bottom edges; then left, centre, right; 6 is outside the grid.
class CTransparentAlignmentModes : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCellSize = 32;
    static constexpr std::uint32_t kNoAlignment = 6;

    CTransparentAlignmentModes(QWidget* parent, std::uint8_t columns, std::uint8_t rows);

    std::uint8_t Columns() const { return columns_; }
    std::uint8_t Rows() const { return rows_; }
    /// The pointer relative to the grid; (-1, -1) before the first move.
    void SetPointer(QPointF pointer);
    /// The cell under the pointer as last painted.
    std::uint32_t SelectedAlignment() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint8_t columns_;
    std::uint8_t rows_;
    QPointF pointer_{-1, -1};
    std::uint32_t selected_ = kNoAlignment;
};

/// Pressed, it opens the grid at the pointer when two or more pictures are selected; released over a cell, it sends
/// that cell's mode.
class CAlignToolButton : public QFrame {
    Q_OBJECT

public:
    /// `window` holds the grid; `selected` counts the selected pictures.
    CAlignToolButton(QWidget* window, std::function<int()> selected, QWidget* parent = nullptr);

    /// Null before the first press that opened it.
    CTransparentAlignmentModes* Modes() const { return modes_; }

signals:
    void SignalAlignmentSelected(uint align);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Restore();

    QWidget* window_;
    std::function<int()> selected_;
    CTransparentAlignmentModes* modes_ = nullptr;
    QPointF pressedAt_;
    bool open_ = false;
};

class CMainToolbar : public QToolBar {
    Q_OBJECT

public:
    /// `zoom` steps the window's view in (true) or out.
    CMainToolbar(QWidget* window, Cv10RegionsScene& scene, std::function<void(bool)> zoom);

    QAction* TextToolAction() const { return textTool_; }
    CAlignToolButton& AlignButton() const { return *align_; }

private slots:
    void OnZoomIn();
    void OnZoomOut();
    void OnRotateCW();
    void OnRotateCCW();
    void OnFlipH();
    void OnFlipV();
    void OnFill();
    void OnFit();
    void OnCenter();
    void OnRestoreSize();
    void OnDeleteRegion();
    void OnDeleteAllRegions();
    void OnTextTool();

private:
    Cv10RegionsScene& scene_;
    std::function<void(bool)> zoom_;
    QAction* textTool_ = nullptr;
    CAlignToolButton* align_ = nullptr;
};

} // namespace ov::app
