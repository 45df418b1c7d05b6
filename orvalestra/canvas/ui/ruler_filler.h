// The corner where the rulers meet. Pressing on it and dragging out a grid of page symbols sets how many pages
// stand side by side and one above the other, and which way the grid grows.
#pragma once

#include "canvas/core/ruler_scale.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>

namespace ov::app {

/// The pages-layout popup shown while the filler is dragged.
class CTransparentPages : public QWidget {
    Q_OBJECT

public:
    CTransparentPages(QWidget* parent, bool book_mode);

    /// Sizes the popup to the grid that fits `rect` (main-window coordinates).
    void SetGridFromRect(const QRect& rect);
    int Columns() const { return grid_.columns; }
    int Rows() const { return grid_.rows; }
    bool ColumnMajor() const { return grid_.columnMajor; }
    void SetBookMode(bool book_mode) { bookMode_ = book_mode; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FillerGrid grid_;
    bool bookMode_;
};

class CRulerFiller : public QFrame {
    Q_OBJECT

public:
    /// Columns in bits 0 to 7, rows in bits 8 to 15, bit 16 when the grid grows sideways.
    static std::uint32_t LayoutMask(int columns, int rows, bool column_major);

    /// The popup is a child of `window`; `book_mode` tells whether the layout is in book mode.
    CRulerFiller(QWidget* parent, QWidget* window, std::function<bool()> book_mode);

    const CTransparentPages* Popup() const { return popup_; }

signals:
    void SignalPagesLayoutChanged(std::uint32_t inLayoutMask);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* window_;
    std::function<bool()> bookMode_;
    QPointer<CTransparentPages> popup_;
    QPoint pressPoint_;
};

} // namespace ov::app
