/*
 * Answers each page-size report by laying out and warning about pictures if the size changed, then
 * refits view and rulers either way.
 */
#include "shell/ui/page_size_following.h"

#include "canvas/model/layout_pages.h"
#include "canvas/ui/relayout_pictures.h"
#include "shell/model/shell_host.h"

#include <QMessageBox>

namespace ov::app {

PageSizeFollowing::PageSizeFollowing(LayoutPages& pages, Cv10RegionsScene& scene, ShellHost& shell, QWidget& window)
    : scene_(scene), shell_(shell), window_(window)
{
    connect(&pages, &LayoutPages::PageSizeTaken, this, &PageSizeFollowing::Follow);
}

void PageSizeFollowing::Follow(bool changed)
{
    // Another printer or medium: what no page holds any more is laid out anew.
    if (changed) {
        // Both the move and the list come from this one call; the names are joined, so several
        // large pictures raise one dialog.
        const QStringList too_large = RelayOutPictures(scene_);
        if (!too_large.isEmpty())
            QMessageBox::warning(&window_, tr("Orvalestra 12.0"),
                                 tr("These pictures are larger than a page of this printer: %1. They stand at the top "
                                    "left of the first page and print only in part.")
                                     .arg(too_large.join(QStringLiteral(", "))));
    }
    // Runs once the modal warning is closed.
    shell_.FitSceneToView();
    shell_.UpdateRulerScales();
}

} // namespace ov::app
