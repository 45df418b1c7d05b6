// How the main window follows the page size that the layout pages take: when the size changed, the pictures that no
// page holds any more are laid out anew and those larger than a page are named, so that nothing prints in part or not
// at all unsaid; then the view is fitted to the pages and the rulers follow.
#pragma once

#include <QObject>

class QWidget;

namespace ov::app {

class Cv10RegionsScene;
class LayoutPages;
class ShellHost;

class PageSizeFollowing : public QObject {
    Q_OBJECT

public:
    /// Follows `pages`, which `scene` shows, until it goes; `shell` fits the view and the rulers, and the warning
    /// stands over `window`.
    PageSizeFollowing(LayoutPages& pages, Cv10RegionsScene& scene, ShellHost& shell, QWidget& window);

private:
    void Follow(bool changed);

    Cv10RegionsScene& scene_;
    ShellHost& shell_;
    QWidget& window_;
};

} // namespace ov::app
