/*
 * Shows one document as a page strip beside a single large page. OpenInPDFBrowser sets path_ and
 * has the strip open the document; the strip then asks for a page through loadPage, which sends
 * the renderer a request, and the finished picture comes back to pageLoaded. Zooming and moving
 * the splitter repeat the request for page_ through requestShownPage. An empty path_ means that no
 * document is shown, and pages asked for or delivered then are ignored.
 */
#include "import/ui/console_pdf_window.h"

#include "import/model/opening_queue.h"
#include "import/model/pdf/pdf_document.h"
#include "import/model/pdf/single_page_band_renderer.h"
#include "import/ui/multi_page_pdf_preview.h"
#include "import/ui/pdf_label.h"
#include "import/ui/sequential_page_widget.h"
#include "shell/model/shell_host.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace ov::app {
namespace {

const QString kSettingsGroup = QStringLiteral("PDF_Browser_Window");
const QString kGeometryKey = QStringLiteral("PDF_Window_Geometry");
const QString kStateKey = QStringLiteral("PDF_Window_State");

QToolButton* zoom_button(const QString& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The queue and the shell may be null, and a double click then skips what needs them. The renderer
// gets no parent, so the destructor has to delete it.
CConsolePDFWindow::CConsolePDFWindow(QWidget* parent, OpeningQueue* queue, ShellHost* shell)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      queue_(queue), shell_(shell), splitter_(new QSplitter(this)),
      preview_(new CMultiPagePDFPreview(splitter_, queue, shell)),
      scrollArea_(new CPDFScrollArea(preview_->pageWidget())), label_(new CPDFLabel(preview_->pageWidget())),
      renderer_(new SinglePageBandRenderer)
{
    setWindowTitle(tr("PDF Browser"));
    // A document that does not open says why, a password it needs among the reasons, instead of an empty browser.
    connect(&preview_->document(), &CPDFDocument::StateChanged, this, [this](int state) {
        if (state != CPDFDocument::StateFailed)
            return;
        const QString failure = preview_->document().failure();
        QMessageBox::warning(
            this, tr("PDF Browser"),
            tr("Couldn't open %1: %2.")
                .arg(QDir::toNativeSeparators(path_), failure.isEmpty() ? tr("the file is damaged") : failure));
    });
    splitter_->setOpaqueResize(false);
    auto* panel = new QWidget(splitter_);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(1, 1, 1, 1);
    header->setSpacing(8);
    header->addWidget(new QLabel(tr("High resolution preview:"), panel));
    header->addStretch();
    zoomOut_ = zoom_button(":/import/zoom_out.svg", panel);
    zoomIn_ = zoom_button(":/import/zoom_in.svg", panel);
    header->addWidget(zoomOut_, 0, Qt::AlignRight);
    header->addWidget(zoomIn_, 0, Qt::AlignRight);
    panelLayout->addLayout(header);
    scrollArea_->setParent(panel);
    scrollArea_->setWidget(label_);
    panelLayout->addWidget(scrollArea_);
    // The order counts: the strip is pane 0 and the page pane 1, as both the sizes below and the
    // saved ones expect.
    splitter_->addWidget(preview_);
    splitter_->addWidget(panel);
    splitter_->setSizes({300, 500});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);

    connect(this, &CConsolePDFWindow::loadDocument, preview_, &CMultiPagePDFPreview::open);
    connect(&preview_->pageWidget(), &SequentialPageWidget::loadPage, this, &CConsolePDFWindow::loadPage);
    // Queued calls to one receiver arrive in the order sent, so an abort reaches the renderer
    // before the request emitted after it.
    connect(this, &CConsolePDFWindow::abortRender, renderer_, &SinglePageBandRenderer::abortRender,
            Qt::QueuedConnection);
    connect(this, &CConsolePDFWindow::requestPage, renderer_, &SinglePageBandRenderer::requestPageSlot,
            Qt::QueuedConnection);
    connect(renderer_, &SinglePageBandRenderer::pageReady, this, &CConsolePDFWindow::pageLoaded, Qt::QueuedConnection);
    connect(splitter_, &QSplitter::splitterMoved, this, &CConsolePDFWindow::OnSplitterMoved);
    connect(label_, &CPDFLabel::doubleClicked, this, &CConsolePDFWindow::OnLabelDoubleClicked);
    connect(zoomOut_, &QToolButton::clicked, this, &CConsolePDFWindow::OnZoomOut);
    connect(zoomIn_, &QToolButton::clicked, this, &CConsolePDFWindow::OnZoomIn);
    // Comes last, as saved pane sizes can only be given to a splitter that already holds its
    // panes.
    restoreGeometry();
}

CConsolePDFWindow::~CConsolePDFWindow()
{
    // The renderer was handed the address of the strip's document, so it goes here, before the
    // base class deletes the strip and the other child widgets.
    renderer_->cleanup();
    delete renderer_;
}

// Pane sizes are restored only with a geometry that Qt accepts. Without one the window takes 80
// percent of the primary screen's free area: 1536 by 864 out of 1920 by 1080.
void CConsolePDFWindow::restoreGeometry()
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
    if (geometry.size() >= 5 && QDialog::restoreGeometry(geometry)) {
        const QVariantList sizes = settings.value(kStateKey).toList();
        if (sizes.size() == 2)
            splitter_->setSizes({sizes[0].toInt(), sizes[1].toInt()});
        return;
    }
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    resize(int(std::lround(available.width() * 0.8)), int(std::lround(available.height() * 0.8)));
}

void CConsolePDFWindow::OpenInPDFBrowser(const QString& path)
{
    show();
    raise();
    // The old picture and path go first, so a path that is empty or not a local file leaves an
    // empty window.
    label_->clear();
    label_->documentPath.clear();
    path_.clear();
    const QUrl url = QUrl::fromLocalFile(path);
    if (path.isEmpty() || !url.isValid() || !url.isLocalFile())
        return;
    path_ = label_->documentPath = url.toLocalFile();
    emit loadDocument(url);
}

void CConsolePDFWindow::loadPage(int page, QString path)
{
    if (path_.isEmpty())
        return;
    const CPDFDocument& document = preview_->document();
    if (page < 0 || page >= document.pageCount())
        return;
    // The strip's path is ignored in favour of path_, which OpenInPDFBrowser set.
    Q_UNUSED(path);
    zoom_ = 1.0;
    page_ = label_->pageNumber = page;
    renderer_->setDocumentPath(path_);
    renderer_->setDocument(&preview_->document());
    rendererHasDocument_ = true;
    // The scale fits the page's width to the viewport in device pixels: a page 600 wide in a
    // viewport of 900 gives 1.5, and 3 on a screen with ratio 2. A width of zero is not divided
    // by.
    const double width = std::round(document.pageSizes()[page].width());
    if (width > 0)
        emit requestPage(page, scrollArea_->viewport()->width() / width * devicePixelRatioF(), 0);
}

void CConsolePDFWindow::requestShownPage()
{
    const CPDFDocument& document = preview_->document();
    // page_ can still be a page of a longer document opened before, so it is checked against the
    // present one.
    if (!rendererHasDocument_ || path_.isEmpty() || page_ >= document.pageCount())
        return;
    emit abortRender();
    const double width = document.pageSizes()[page_].width();
    if (width > 0)
        emit requestPage(page_, scrollArea_->viewport()->width() / width * zoom_ * devicePixelRatioF(), 0);
}

void CConsolePDFWindow::pageLoaded(int, double, QImage image)
{
    // A picture that arrives after the window was closed is dropped here, as closeEvent empties
    // path_.
    if (path_.isEmpty())
        return;
    // The picture is counted in device pixels: 1800 of them at ratio 2 make a label 900 wide.
    image.setDevicePixelRatio(devicePixelRatioF());
    label_->setPixmap(QPixmap::fromImage(image));
    scrollArea_->show();
    scrollArea_->setFocus();
    label_->resize((QSizeF(image.size()) / image.devicePixelRatio()).toSize());
}

void CConsolePDFWindow::OnSplitterMoved(int, int)
{
    // The label keeps the size of its present picture until the one for the new width arrives.
    if (const QPixmap picture = label_->pixmap(Qt::ReturnByValue); !picture.isNull())
        label_->resize((QSizeF(picture.size()) / picture.devicePixelRatio()).toSize());
    requestShownPage();
}

void CConsolePDFWindow::OnZoomIn()
{
    if (!rendererHasDocument_)
        return;
    // Two steps double the scale: 1, about 1.41, 2. loadPage goes back to 1 for each page it
    // requests.
    zoom_ *= std::sqrt(2.0);
    requestShownPage();
}

void CConsolePDFWindow::OnZoomOut()
{
    if (!rendererHasDocument_)
        return;
    zoom_ /= std::sqrt(2.0);
    requestShownPage();
}

void CConsolePDFWindow::OnLabelDoubleClicked()
{
    if (!rendererHasDocument_ || path_.isEmpty())
        return;
    if (queue_)
        queue_->QueueOpen(queue_->PdfPageRequest(path_, page_, true));
    if (shell_)
        shell_->AddRecentFile(path_);
}

void CConsolePDFWindow::closeEvent(QCloseEvent* event)
{
    path_.clear();
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    settings.setValue(kGeometryKey, saveGeometry());
    if (splitter_->sizes().size() == 2)
        settings.setValue(kStateKey, QVariantList{splitter_->sizes()[0], splitter_->sizes()[1]});
    settings.endGroup();
    // Writes the values out now instead of leaving it to a later turn of the event loop.
    settings.sync();
    QDialog::closeEvent(event);
}

void CConsolePDFWindow::hideEvent(QHideEvent* event)
{
    // A closed browser shows no page, so its renderer keeps no server; the next page shown starts them again.
    emit abortRender();
    // Queued like the abort before it, so the renderer handles the two in that order.
    QMetaObject::invokeMethod(renderer_, &PageServerPool::endIdleServers, Qt::QueuedConnection);
    QDialog::hideEvent(event);
}

} // namespace ov::app
