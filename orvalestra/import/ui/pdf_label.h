// The PDF browser's large view of one page: pages dragged from the strip are shown in it, and it is dragged out or
// double-clicked to place the page on the layout. The scroll area around it takes the same drops.
#pragma once

#include <QLabel>
#include <QScrollArea>

namespace ov::app {

class SequentialPageWidget;

/// Takes a page dragged from `strip` and has the strip load it; anything else is refused or changes nothing.
void TakePdfPageDrop(QDropEvent* event, SequentialPageWidget& strip);
void AcceptPdfPageDrag(QDragEnterEvent* event);

class CPDFLabel : public QLabel {
    Q_OBJECT
public:
    CPDFLabel(SequentialPageWidget& strip, QWidget* parent = nullptr);

    QString documentPath;
    int pageNumber = -1;

signals:
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    SequentialPageWidget& strip_;
    QPoint pressPosition_;
};

class CPDFScrollArea : public QScrollArea {
    Q_OBJECT
public:
    CPDFScrollArea(SequentialPageWidget& strip, QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    SequentialPageWidget& strip_;
};

} // namespace ov::app
