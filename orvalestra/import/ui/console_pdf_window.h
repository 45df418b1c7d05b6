// The PDF browser: the page strip of a document on the left and one page at high resolution on the right, from
// which pages are dragged or double-clicked onto the layout. One window serves the program; closing hides it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QUrl>

class QSplitter;
class QToolButton;

namespace ov::app {

class CMultiPagePDFPreview;
class CPDFLabel;
class CPDFScrollArea;
class OpeningQueue;
class ShellHost;
class SinglePageBandRenderer;

class CConsolePDFWindow : public QDialog {
    Q_OBJECT
public:
    explicit CConsolePDFWindow(QWidget* parent = nullptr, OpeningQueue* queue = nullptr, ShellHost* shell = nullptr);
    ~CConsolePDFWindow() override;

    /// Shows the window and the document, without a page until the strip asks for one.
    void OpenInPDFBrowser(const QString& path);

    CMultiPagePDFPreview& preview() const { return *preview_; }
    CPDFLabel& label() const { return *label_; }
    double zoomFactor() const { return zoom_; }
    int shownPage() const { return page_; }

signals:
    void loadDocument(QUrl toOpen);
    void abortRender();
    void requestPage(int page, double scale, int rotation);

public slots:
    void pageLoaded(int page, double zoom, QImage image);
    void loadPage(int page, QString path);

private slots:
    void OnSplitterMoved(int pos, int index);
    void OnLabelDoubleClicked();
    void OnZoomIn();
    void OnZoomOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void requestShownPage();
    void restoreGeometry();

    QString path_;
    int page_ = 0;
    double zoom_ = 1.0;
    bool rendererHasDocument_ = false;
    OpeningQueue* queue_;
    ShellHost* shell_;
    QSplitter* splitter_;
    CMultiPagePDFPreview* preview_;
    CPDFScrollArea* scrollArea_;
    CPDFLabel* label_;
    QToolButton* zoomOut_;
    QToolButton* zoomIn_;
    SinglePageBandRenderer* renderer_;
};

} // namespace ov::app
