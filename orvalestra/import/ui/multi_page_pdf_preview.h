// The PDF browser's page strip with its zoom and page controls and a status line.
#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace ov::app {

class CPDFDocument;
class OpeningQueue;
class SequentialPageWidget;
class ShellHost;

class CMultiPagePDFPreview : public QWidget {
    Q_OBJECT
public:
    // `queue` and `shell` are handed on to the page strip; this class keeps neither.
    explicit CMultiPagePDFPreview(QWidget* parent = nullptr, OpeningQueue* queue = nullptr, ShellHost* shell = nullptr);

    SequentialPageWidget& pageWidget() const { return *pages_; }
    // The same object for the widget's whole life; its content changes when open() loads another
    // file.
    CPDFDocument& document() const { return *document_; }
    QLineEdit& zoomField() const { return *zoomField_; }
    QLineEdit& pageField() const { return *pageField_; }
    QLabel& status() const { return *status_; }
    QScrollArea& scrollArea() const { return *scrollArea_; }

public slots:
    void open(QUrl docLocation);
    // `page` counts from 0, as do the three values of showingPageRange().
    void pageDropped(int page);
    void showingPageRange(int start, int middle, int end);
    void zoomChanged(double factor);
    void zoomEdited();
    void onZoomIn();
    void onZoomOut();
    void onPageGo();

private:
    // Checks only that there are pages at all; `page` must be a valid index counted from 0.
    void centrePage(int page);

    QWidget* toolRow_;
    QToolButton* zoomOut_;
    QToolButton* zoomIn_;
    QLineEdit* zoomField_;
    QLineEdit* pageField_;
    // Must stay declared before pages_: members are initialised in this order, and the strip's
    // constructor is given the scroll area.
    QScrollArea* scrollArea_;
    QLabel* status_;
    SequentialPageWidget* pages_;
    CPDFDocument* document_;
};

} // namespace ov::app
