// The main window's view of the layout: zoom, the fit of the pages into the view, the rulers, and the files that
// are opened onto the layout, with what the opening thread hands back.
#include "canvas/model/import_options.h"
#include "canvas/ui/canvas_opened_pictures.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "canvas/ui/ruler.h"
#include "colour/model/icc_entity.h"
#include "import/model/opening_operations.h"
#include "import/model/opening_thread.h"
#include "import/ui/console_pdf_window.h"
#include "layout/model/templates/layout_templates.h"
#include "shell/model/layout_stores.h"
#include "shell/model/window_rules.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "shell/ui/preferences/preferences_dialog.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QSettings>

namespace ov::app {

namespace {

// Passed as both margins to each ensureVisible call here, so a picture scrolled into view keeps
// some room to the edge of the window.
constexpr int kVisibleMargin = 50;
// AddRecentFile writes under this key and UpdateRecentFileActions reads it; a changed key would
// leave the users' saved lists unread.
const QString kRecentFilesKey = QStringLiteral("RecentFilesList");

// The page grid travels packed in one number: columns in the low byte, rows in the next, and bit
// 16 for column-major order. 0x10203 therefore means 3 columns and 2 rows, column-major.
constexpr std::uint32_t kGridColumnsMask = 0xFF;
constexpr int kGridRowsShift = 8;
constexpr std::uint32_t kGridColumnMajorBit = 1u << 16;

} // namespace

void Cv10Window::ZoomStep(bool in)
{
    // The view's transform is a plain scale, so setting the product is the same as scaling by the step.
    const double zoom = view_->ZoomFactor() * ZoomStepFactor(in);
    // The zoom has to be read before this reset. Read afterwards, it would start from the plain
    // scale again and earlier steps would be lost.
    view_->resetTransform();
    view_->ScaleBy(zoom);
    UpdateRulerScales();
    view_->ensureVisible(scene_->PageItems().RegionsBoundingRect(), kVisibleMargin, kVisibleMargin);
}

void Cv10Window::OnZoomIn()
{
    ZoomStep(true);
}

void Cv10Window::OnZoomOut()
{
    ZoomStep(false);
}

// Changes only the view's scale and leaves the rulers as they were, so a caller has to follow it
// with UpdateRulerScales.
void Cv10Window::FitSceneToView()
{
    // FitZoom works from the two sizes alone and gives an absolute factor, so whatever zoom was
    // set before must be cleared first.
    view_->resetTransform();
    const QRectF scene = scene_->sceneRect();
    view_->ScaleBy(FitZoom(QSizeF(view_->width(), view_->height()), scene.size()));
}

void Cv10Window::OnViewMode(int)
{
    // Only the Spreads action counts: spreads lay the pages out in two columns, as many rows as the pictures need.
    if (Action(QStringLiteral("actionSpreads"))->isChecked()) {
        // The growing comes before the fit, since the fit is worked out from the scene's rectangle
        // as it stands at that moment.
        scene_->PageItems().GrowPagesToFitRegions();
        FitSceneToView();
        UpdateRulerScales();
    } else {
        // Leaving spreads only refreshes the pages of the regions; zoom and rulers stay as the
        // user has them.
        scene_->PageItems().RefreshRegionPages();
    }
}

void Cv10Window::OnPagesLayoutChange(uint32_t inMask)
{
    // The rows reuse the column mask after the shift, which cuts off the order bit: 0x10203
    // shifted by 8 is 0x102, and masked it is 2.
    scene_->PageLayout().RebuildPageGrid(static_cast<std::uint8_t>(inMask & kGridColumnsMask),
                                         static_cast<std::uint8_t>((inMask >> kGridRowsShift) & kGridColumnsMask),
                                         (inMask & kGridColumnMajorBit) != 0);
    // The rulers are computed from the view's zoom, so they are updated only after the fit has set
    // it.
    FitSceneToView();
    UpdateRulerScales();
    if (panel_)
        panel_->ImageImports().PlaceOP_At_PA_Clicked();
}

void Cv10Window::SlotUnitsChanged()
{
    // The ruler scale depends on the chosen unit, while the zoom is untouched; the regions are
    // told separately.
    UpdateRulerScales();
    scene_->Refreshes().NotifyRegionsOfUnits();
}

void Cv10Window::EnsureRegionVisible(const Cv10Region& region)
{
    // With the preference off, the view stays where the user left it. With it on, the view scrolls
    // but keeps its zoom.
    if (context_.settings.Preferences.DoLockZoomWhenAddingPages)
        view_->ensureVisible(region.sceneBoundingRect(), kVisibleMargin, kVisibleMargin);
}

void Cv10Window::OnMousePos(QPoint inPt)
{
    vRuler_->SetMarker(inPt.y());
    hRuler_->SetMarker(inPt.x());
}

void Cv10Window::UpdateRulerRanges()
{
    // Working on copies keeps the page length and margins that UpdateRulerScales stored; only the
    // page starts are gathered anew.
    RulerGeometry horizontal = hRulerGeometry_;
    RulerGeometry vertical = vRulerGeometry_;
    horizontal.pageStarts.clear();
    vertical.pageStarts.clear();
    view_->UpdateHorizontalRulerPages(horizontal.pageStarts);
    view_->UpdateVerticalRulerPages(vertical.pageStarts);
    // A ruler is given at least one page start, so a view that reports no pages still yields one
    // page at 0.
    if (horizontal.pageStarts.empty())
        horizontal.pageStarts.push_back(0);
    if (vertical.pageStarts.empty())
        vertical.pageStarts.push_back(0);
    hRulerGeometry_ = horizontal;
    vRulerGeometry_ = vertical;
    hRuler_->SetGeometry(hRulerGeometry_, scene_->PageLayout().Columns());
    vRuler_->SetGeometry(vRulerGeometry_, scene_->PageLayout().Rows());
}

void Cv10Window::UpdateRulerScales()
{
    const double zoom = view_->ZoomFactor();
    const PageGeometry& page = scene_->PageLayout().PageSize().page;
    const bool centimetres = context_.settings.Preferences.Units() == DisplayUnit::Centimetres;
    const double scale = RulerPixelsPerUnit(centimetres, zoom);

    // Page lengths are scaled by 1000 and by the zoom here: a width of 8.5 at zoom 0.1 gives 850.
    hRulerGeometry_.pageLength = page.width * 1000.0 * zoom;
    vRulerGeometry_.pageLength = page.length * 1000.0 * zoom;
    // The margins get the factor 1000 but not the zoom, because SceneToViewScale below converts
    // these four variables in place. Multiplying by the zoom here as well would apply it twice.
    double left = page.left * 1000.0;
    double right = page.right * 1000.0;
    double top = page.top * 1000.0;
    double bottom = page.bottom * 1000.0;
    view_->SceneToViewScale(left, right, top, bottom);
    hRulerGeometry_.leadingMargin = left;
    hRulerGeometry_.trailingMargin = right;
    vRulerGeometry_.leadingMargin = top;
    vRulerGeometry_.trailingMargin = bottom;
    // Must follow the assignments above, since it hands the stored geometry to the rulers; called
    // earlier, it would pass on the old margins.
    UpdateRulerRanges();
    hRuler_->SetScale(scale);
    vRuler_->SetScale(scale);
}

// Files

void Cv10Window::OpenFile(const QString& path)
{
    // Until start-up has set started_, a request is dropped without a message, not kept for later.
    // StartUp therefore sets the flag before it opens the files of the command line.
    if (!started_)
        return;
    switch (RouteOpenFile(path)) {
    case OpenRoute::PdfBrowser:
        OpenInPdfBrowser(path);
        return;
    case OpenRoute::Missing:
        QMessageBox::critical(this, tr("Error"), QStringLiteral("Selected file \"%1\" does not exist.").arg(path),
                              QMessageBox::Ok);
        return;
    case OpenRoute::OpeningThread:
        break;
    }
    // The preferences are copied into the request now, so a change made while the file waits does
    // not affect it.
    SOpenFileRequest request;
    request.path = path;
    request.autoPlace = !context_.settings.IsTemplateMode();
    request.useAlpha = context_.settings.Preferences.DoUseAlpha;
    request.previewBitmapSize = context_.settings.Preferences.PreviewBitmapSize;
    // The request is moved into the queue and must not be used after this. The outcome comes back
    // later through the slots below.
    opening_->QueueOpen(std::move(request));
}

void Cv10Window::OpenInPdfBrowser(const QString& path)
{
    // The browser window is made at the first PDF and used again for later ones. It borrows the
    // opening thread, which the main window keeps owning.
    if (!pdfBrowser_)
        pdfBrowser_ = new CConsolePDFWindow(this, opening_.get(), this);
    pdfBrowser_->OpenInPDFBrowser(path);
}

void Cv10Window::OnFileOpen()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        nullptr, tr("Open File"), openFolder_,
        QStringLiteral("All supported images (*.tif *.tiff *.jpg *.jpeg *.psd *.pdf *.svg *.png);;All (*);;"
                       "TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd);;PDF (*.pdf);;SVG (*.svg);;"
                       "PNG (*.png)"));
    // A cancelled dialog returns an empty list, so the folder and the recent files stay unchanged.
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        OpenFile(path);
        openFolder_ = QFileInfo(path).absolutePath();
        // Only this path records a file as recent; OpenFile does not, so files from the command
        // line stay out of the list.
        AddRecentFile(path);
    }
}

void Cv10Window::AddRecentFile(const QString& path)
{
    QSettings& settings = context_.settings.settings();
    settings.setValue(kRecentFilesKey, RecentFilesAfterAdding(settings.value(kRecentFilesKey).toStringList(), path));
    UpdateRecentFileActions();
}

void Cv10Window::UpdateRecentFileActions()
{
    // The first entry stands for the whole row: while it is null the menu has not been made, and
    // there is nothing to update.
    if (!recentFiles_[0])
        return;
    const QStringList files = context_.settings.settings().value(kRecentFilesKey).toStringList();
    // The stored list may be shorter or longer than the menu; the smaller count keeps both indexes
    // in range.
    const int count = std::min(static_cast<int>(files.size()), kMaxRecentFiles);
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        QAction* action = recentFiles_[static_cast<std::size_t>(i)];
        if (i < count) {
            // The number doubles as the entry's shortcut key: the first file, /a/scan.tif, reads
            // "&1 scan.tif". The full path goes into the action's data, where OpenRecentFile finds
            // it.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
            action->setData(files[i]);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    recentSeparator_->setVisible(count > 0);
}

void Cv10Window::OpenRecentFile()
{
    // Works only when triggered by a menu action; called directly, sender() gives null and nothing
    // opens.
    if (const auto* action = qobject_cast<const QAction*>(sender()))
        OpenFile(action->data().toString());
}

// What the opening thread hands back

void Cv10Window::SlotToAddRegion(CImageDescription inImage)
{
    if (!inImage.valid && !inImage.failure.isEmpty()) {
        // The reader said what is wrong with the file: that, and not a guess.
        QMessageBox::critical(this, tr("Orvalestra 12.0"),
                              tr("<p>Error: couldn't open file %1.</p><p>%2</p>")
                                  .arg(inImage.filePath.toHtmlEscaped(), inImage.failure.toHtmlEscaped()));
    } else if (!inImage.valid) {
        // The path is shown as rich text, in which a name may hold markup of its own.
        QMessageBox::critical(
            this, tr("Orvalestra 12.0"),
            tr("<p>Error: couldn't open file %1.</p><p>Check for illegal characters in the file's name or path.</p>"
               "<p>Check that zip compression was not enabled when the file was saved.</p>")
                .arg(inImage.filePath.toHtmlEscaped()));
    } else {
        const int mode = context_.settings.Preferences.LayoutMode;
        // Set when the linked template reports a refill; the view then does not jump to the last
        // region.
        bool refilled = false;
        if (mode == int(LayoutType::Template) || mode == int(LayoutType::LinkedTemplate)) {
            // The pictures put into frames show their previews through the printer's colour plan, as they print.
            const QList<Cv10Region*> before = scene_->Regions();
            if (mode == int(LayoutType::Template))
                scene_->Templates().PlaceImageInTemplate(inImage);
            else
                refilled = scene_->Templates().PlaceImageInLinkedTemplate(inImage);
            // Comparing the regions before and after finds what the placing added. With A and B
            // before and A, B and C after, only C is prepared, and only if it sits in a template
            // frame.
            const QSet<Cv10Region*> earlier(before.begin(), before.end());
            for (Cv10Region* region : scene_->Regions())
                if (!earlier.contains(region) && region->State().flags.has(RegionFlag::InTemplateFrame))
                    region->RefreshProfilesAndPrepare(CurrentPrinterColour());
        } else if (Cv10Region* region = scene_->AddRegion(inImage)) {
            // A new picture shows its preview through the printer's colour plan, as it will print.
            region->RefreshProfilesAndPrepare(CurrentPrinterColour());
        }
        // The layout may hold no region at all, so the pointer is tested before the scroll.
        const Cv10Region* last = scene_->PageLayout().LastRegion();
        if (!refilled && context_.settings.Preferences.DoLockZoomWhenAddingPages && last)
            view_->ensureVisible(last->sceneBoundingRect(), kVisibleMargin, kVisibleMargin);
    }
    // Runs after a failed opening too, once the user has closed the message.
    DoUpdateActions();
}

Cv10Region::PrinterColour Cv10Window::CurrentPrinterColour() const
{
    // Read from the catalogue at each call, so a picture gets the profiles in force when it is
    // placed.
    const CICCEntity& catalogue = *context_.profiles;
    return {.printer = catalogue.GetPrinterProfile(),
            .proofer = catalogue.GetProoferProfile(),
            .prooferIntent = catalogue.ProoferIntent(),
            .colorize = catalogue.CloneColorizeProfile()};
}

void Cv10Window::RefreshRegionColours()
{
    // Gives the pictures already on the layout the same colours that new ones receive in
    // SlotToAddRegion.
    scene_->Refreshes().RespondToPrinterProfileChange(CurrentPrinterColour());
}

void Cv10Window::SlotToSpawnSeparation(Cv10Region* inRefRegion, CImageDescription inImage, int index, QString name,
                                       QByteArray planeBytes, SSeparationParams sepParams, SWhiteUCParams whiteUCParams)
{
    // A separation needs its reference region, which is dereferenced below; an invalid image is
    // dropped here without a message.
    if (!inRefRegion || !inImage.valid || !scene_)
        return;
    scene_->AddSeparationRegion(*inRefRegion, inImage, {index, name, planeBytes, sepParams, whiteUCParams});
}

void Cv10Window::SlotToAssignBorder(Cv10Region* inTargetRegion, CImageDescription inImage, bool)
{
    scene_->OpenedPictures().ForwardToRegion(inTargetRegion, inImage);
}

void Cv10Window::SlotRegionAcceptBackground(ThreadData_AddBackground* inAddBackgr, CImageDescription inImage)
{
    if (inAddBackgr)
        RegionAcceptBackground(*inAddBackgr, inImage);
}

void Cv10Window::SlotDeployTemplate(CImageDescription inImage, bool ensureVisible)
{
    // The template is looked up when the image arrives, not when it was requested, so the current
    // one at that moment is used; with none, the image is ignored.
    const CTemplateData* deployed = context_.layout_stores->templates.Current();
    if (!deployed)
        return;
    ShowDeployedTemplate(scene_->Templates().AddTemplateBackgroundRegion(inImage, *deployed), ensureVisible);
}

void Cv10Window::ShowDeployedTemplate(const Cv10Region* background, bool ensureVisible)
{
    // A null background skips the scroll, but the actions are still updated.
    if (background && ensureVisible && context_.settings.Preferences.DoLockZoomWhenAddingPages)
        view_->ensureVisible(background->sceneBoundingRect(), kVisibleMargin, kVisibleMargin);
    DoUpdateActions();
}

} // namespace ov::app
