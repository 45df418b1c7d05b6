/*
 * Lists one folder as icons or names and lets the user move through folders, sort, search and
 * resize. Entries run from the file-system model through the sorter, which filters and orders
 * them, and the icon proxy, which supplies pictures, to the view; an index from the view therefore
 * has to be mapped back through both proxies, and a folder's index forward through both. shown_ is
 * the folder on display and base_ the one where the way up ends. Changes of view mode and size go
 * into the preference fields that the browser's kind selects.
 */
#include "import/ui/folders_browser.h"

#include "import/model/browser/browser_kinds.h"
#include "import/ui/browser_item_delegate.h"
#include "import/ui/browser_list_view.h"
#include "import/ui/browser_popups.h"
#include "import/ui/icon_provider_proxy.h"
#include "import/ui/icon_sort_proxy.h"
#include "platform/parallel.h"
#include "platform/paths.h"
#include "shell/model/shell_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QListView>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Stands outside the namespace because Q_INIT_RESOURCE does not work inside one. Resources built
// into a static library may not be registered without it.
static void init_browser_pictures()
{
    Q_INIT_RESOURCE(import_pictures);
}

namespace ov::app {
namespace {

constexpr int kItemSpacing = 12;

QString folder_of(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

QDir start_folder(int kind, const SAppPreferences& preferences)
{
    switch (kind) {
    case kBorderBrowser:
        return QDir(folder_of(data_folder("borders")));
    case kShapeBrowser:
        return QDir(folder_of(data_folder("shapes")));
    default: {
        QString path = preferences.FileBrowserPath;
        if (path.isEmpty())
            path = folder_of(data_root() / "test images");
        // A preferred folder that does not exist gives the current directory, not the test images,
        // which stand in only for an empty preference.
        return QDir(path).exists() ? QDir(path) : QDir::current();
    }
    }
}

QToolButton* tool_button(QWidget* parent, const QIcon& icon, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// A thread pool passed in stays the caller's. Without one the browser makes its own, which has to
// exist before icons_ is built on it. The caches are copied into the loading function, so it does
// not depend on the argument after the constructor returns.
CMyFoldersBrowser::CMyFoldersBrowser(int kind, SAppPreferences& preferences, ShellHost* shell, ThumbnailCaches caches,
                                     QWidget* parent, QThreadPool* pictures)
    : QWidget(parent), kind_(kind), preferences_(preferences), shell_(shell), base_(start_folder(kind, preferences)),
      ownPictures_(pictures ? nullptr : std::make_unique<QThreadPool>()), view_(new CBrowserListView(this)),
      files_(new QFileSystemModel(this)), sorter_(new CIconSortProxy(this)),
      icons_(new CIconProviderProxy(
          kind, [caches](const QString& path, int of) { return LoadBrowserImage(path, of, caches); },
          pictures ? *pictures : *ownPictures_, this))
{
    init_browser_pictures();
    // As many threads as the processors that the program may use: Qt counts all of the machine's, and on a program held
    // to a few of them the pictures' threads together would outweigh the window's, low as their priority is.
    (pictures ? *pictures : *ownPictures_).setMaxThreadCount(int(thread_count()));
    const BrowserKindRow& row = BrowserKindInfo(kind);
    // The kind's row names the preference fields by pointers to members, so the same code reads
    // and writes the settings of whichever kind this is.
    iconFactor_ = preferences.*row.iconFactor;
    fontFactor_ = preferences.*row.fontFactor;

    view_->setDragEnabled(true);
    // The view measures one item and takes its size for the others, which saves a size hint per
    // entry in large folders.
    view_->setUniformItemSizes(true);
    view_->setSelectionRectVisible(true);
    view_->setResizeMode(QListView::Adjust);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->setSelectionMode(row.extendedSelection ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);

    // The names are filtered by the sorter: the file-system model would make a pattern anew for each entry and filter.
    sorter_->setNameFilters(row.nameFilters);
    files_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    shown_ = base_.absolutePath();
    files_->setRootPath(shown_);
    sorter_->setSourceModel(files_);
    sorter_->setFolderPath(shown_);
    // Without dynamic sorting, changed entries do not move by themselves; sortBy sorts when the
    // user asks.
    sorter_->setDynamicSortFilter(false);
    icons_->setSourceModel(sorter_);
    view_->setModel(icons_);
    // files_ knows the folder by its own index, which is carried through both proxies to give the
    // view's root.
    view_->setRootIndex(icons_->mapFromSource(sorter_->mapFromSource(files_->index(shown_))));
    view_->setItemDelegate(new CBrowserItemDelegate(view_));
    SetIconSize(iconFactor_);
    SetFontSize(fontFactor_);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(1);
    bar->setContentsMargins(1, 1, 1, 1);
    up_ = tool_button(this, style()->standardIcon(QStyle::SP_ArrowUp), tr("Up to the parent folder"));
    // The browser starts in base_, where the way up ends.
    up_->setEnabled(false);
    viewMode_ = tool_button(this, {}, tr("Toggle between list and icon view mode"));
    viewMode_->setCheckable(true);
    viewMode_->setChecked(preferences.*row.listView);
    bar->addWidget(up_);
    bar->addWidget(viewMode_);
    // Only the image browser can change its base folder from the bar.
    if (kind == kImageBrowser) {
        QToolButton* choose =
            tool_button(this, style()->standardIcon(QStyle::SP_DialogOpenButton), tr("Choose folder"));
        connect(choose, &QToolButton::clicked, this, &CMyFoldersBrowser::onChooseFolder);
        bar->addWidget(choose);
    }
    sort_ = tool_button(this, QIcon(":/import/sort.svg"), tr("Sort by.."));
    auto* menu = new QMenu(sort_);
    connect(menu->addAction(tr("Sort by name")), &QAction::triggered, this, &CMyFoldersBrowser::onSortByName);
    connect(menu->addAction(tr("Sort by size")), &QAction::triggered, this, &CMyFoldersBrowser::onSortBySize);
    connect(menu->addAction(tr("Sort by type")), &QAction::triggered, this, &CMyFoldersBrowser::onSortByType);
    connect(menu->addAction(tr("Sort by date")), &QAction::triggered, this, &CMyFoldersBrowser::onSortByDate);
    sort_->setMenu(menu);
    sort_->setPopupMode(QToolButton::DelayedPopup);
    // Held down or clicked, the button offers its orders: a click alone would otherwise do nothing.
    connect(sort_, &QToolButton::clicked, sort_, &QToolButton::showMenu);
    QToolButton* search = tool_button(this, QIcon(":/import/search.svg"), tr("Search.."));
    resize_ = tool_button(this, QIcon(":/import/resize.svg"), tr("Size of the icons.."));
    QToolButton* resize = resize_;
    bar->addWidget(sort_);
    bar->addWidget(search);
    bar->addWidget(resize);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(view_);

    connect(up_, &QToolButton::clicked, this, &CMyFoldersBrowser::onUpFolder);
    connect(viewMode_, &QToolButton::clicked, this, &CMyFoldersBrowser::onViewMode);
    connect(search, &QToolButton::clicked, this, &CMyFoldersBrowser::onSearch);
    connect(resize, &QToolButton::clicked, this, &CMyFoldersBrowser::onResize);
    connect(view_, &QListView::doubleClicked, this, &CMyFoldersBrowser::onDoubleClick);
    applyViewMode(viewMode_->isChecked());
}

QString CMyFoldersBrowser::CurrentFolder() const
{
    return shown_;
}

QString CMyFoldersBrowser::RootFolderName() const
{
    return base_.dirName();
}

// Shows a folder without touching base_ or the up button: the callers set these, since going down,
// going up and choosing a new base each need something else.
void CMyFoldersBrowser::showFolder(const QString& path)
{
    shown_ = QDir(path).absolutePath();
    sorter_->setFolderPath(shown_);
    files_->setRootPath(shown_);
    view_->setRootIndex(icons_->mapFromSource(sorter_->mapFromSource(files_->index(shown_))));
    SetIconSize(iconFactor_);
}

void CMyFoldersBrowser::SetRootFolder(const QString& path)
{
    if (path.isEmpty())
        return;
    // A new base disables the way up until a subfolder is opened. Unlike onChooseFolder, this does
    // not write the path to the preferences.
    base_ = QDir(path);
    showFolder(path);
    up_->setEnabled(false);
    emit RootChanged(QDir(path).dirName());
}

void CMyFoldersBrowser::SetIconSize(int factor)
{
    // A factor outside 0 to 100 becomes 0 and not the nearest bound: 120 gives 0, not 100.
    iconFactor_ = factor > 100 || factor < 0 ? 0 : factor;
    const int side = BrowserIconSide(iconFactor_);
    view_->setIconSize(QSize(side, side));
    // The ratio is rounded up, so the pictures have at least the pixels shown: a side of 64 at
    // ratio 1.25 asks for 128, not 80.
    icons_->setIconSide(side * int(std::ceil(devicePixelRatioF())));
    view_->setSpacing(kItemSpacing);
    view_->setTextElideMode(Qt::ElideRight);
}

void CMyFoldersBrowser::SetFontSize(int factor)
{
    fontFactor_ = factor;
    QFont font(QApplication::font().family(), BrowserFontPoints(factor), QFont::Normal, false);
    view_->setFont(font);
}

void CMyFoldersBrowser::applyViewMode(bool list)
{
    if (list) {
        viewMode_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        view_->setViewMode(QListView::ListMode);
        view_->setFlow(QListView::TopToBottom);
        view_->setMovement(QListView::Free);
    } else {
        viewMode_->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
        view_->setViewMode(QListView::IconMode);
        view_->setFlow(QListView::LeftToRight);
    }
    // setViewMode and setMovement switch dragging on or off to suit the mode, so it is turned on
    // again after them.
    view_->setDragEnabled(true);
    SetIconSize(iconFactor_);
}

void CMyFoldersBrowser::onViewMode()
{
    applyViewMode(viewMode_->isChecked());
    preferences_.*BrowserKindInfo(kind_).listView = viewMode_->isChecked();
}

void CMyFoldersBrowser::onDoubleClick(const QModelIndex& index)
{
    const QModelIndex file = sorter_->mapToSource(icons_->mapToSource(index));
    // Entering a folder keeps base_, so the way up is open from here.
    if (files_->isDir(file)) {
        showFolder(files_->filePath(file));
        up_->setEnabled(true);
        emit RootChanged(files_->fileName(file));
        return;
    }
    // Files open only in kinds whose row allows it and with a shell to open them; otherwise a
    // double click on a file does nothing.
    if (!BrowserKindInfo(kind_).opensFiles || !shell_)
        return;
    shell_->OpenFile(files_->filePath(file));
    shell_->AddRecentFile(files_->filePath(file));
}

void CMyFoldersBrowser::onUpFolder()
{
    QDir parent(shown_);
    if (!parent.cdUp())
        return;
    showFolder(parent.absolutePath());
    // With base /pics and /pics/a/b shown, the first click shows /pics/a and leaves the button on;
    // the second shows /pics and turns it off.
    up_->setEnabled(parent.absolutePath() != base_.absolutePath());
    emit RootChanged(parent.dirName());
}

void CMyFoldersBrowser::onChooseFolder()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Choose folder"), shown_, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    base_ = QDir(chosen);
    showFolder(chosen);
    up_->setEnabled(false);
    if (kind_ == kImageBrowser) {
        preferences_.FileBrowserPath = chosen;
        emit RootChanged(QDir(chosen).dirName());
    }
}

void CMyFoldersBrowser::sortBy(int mode)
{
    // Choosing the same order again reverses it, while a new one keeps the direction: by name
    // descending, then by size, sorts descending too.
    if (mode == sortMode_)
        ascending_ = !ascending_;
    sortMode_ = mode;
    // The sorter gets the mode before it is invalidated, so what it works out anew already follows
    // the new order.
    sorter_->setSortMode(mode, ascending_);
    sorter_->invalidate();
    sorter_->sort(0, ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CMyFoldersBrowser::onSortByName()
{
    sortBy(CIconSortProxy::ByName);
}

void CMyFoldersBrowser::onSortBySize()
{
    sortBy(CIconSortProxy::BySize);
}

void CMyFoldersBrowser::onSortByDate()
{
    sortBy(CIconSortProxy::ByDate);
}

void CMyFoldersBrowser::onSortByType()
{
    sortBy(CIconSortProxy::ByType);
}

void CMyFoldersBrowser::SetSearchCriteria(const QString& criteria)
{
    // Kept as the starting text for the search window, which onSearch creates on first use.
    pattern_ = criteria;
    sorter_->setSearchText(criteria);
}

void CMyFoldersBrowser::onSearch()
{
    // The window is made once and shown again later; closing it clears its field, which reaches
    // SetSearchCriteria as an empty text.
    if (!search_) {
        search_ = new CSearchCriteriaPopup(pattern_, this);
        connect(search_, &CSearchCriteriaPopup::criteriaChanged, this, &CMyFoldersBrowser::SetSearchCriteria);
    }
    search_->show();
}

void CMyFoldersBrowser::onSizeChange(int inNewSize)
{
    SetIconSize(inNewSize);
    // Stores iconFactor_ and not the argument, so a value that SetIconSize replaced is saved as
    // replaced.
    preferences_.*BrowserKindInfo(kind_).iconFactor = iconFactor_;
}

void CMyFoldersBrowser::onSizeOfFontChange(int inNewSize)
{
    SetFontSize(inNewSize);
    preferences_.*BrowserKindInfo(kind_).fontFactor = inNewSize;
}

void CMyFoldersBrowser::onResize()
{
    // The popup lives on the stack while exec blocks. Its signals arrive during that time, so
    // sizes change and are stored while a slider moves, and closing the popup does not undo them.
    CSizeSliderPopup popup(iconFactor_, fontFactor_, window());
    connect(&popup, &CSizeSliderPopup::sizeChanged, this, &CMyFoldersBrowser::onSizeChange);
    connect(&popup, &CSizeSliderPopup::sizeOfFontChanged, this, &CMyFoldersBrowser::onSizeOfFontChange);
    // Places the popup 100 pixels left of the button's left edge and level with its top.
    popup.move(resize_->mapToGlobal(QPoint(-100, 0)));
    popup.exec();
}

} // namespace ov::app
