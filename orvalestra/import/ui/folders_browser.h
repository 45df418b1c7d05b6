// A browser dock's content: the files of one folder as thumbnails or a list, walked down into subfolders and back up
// to its base folder, sorted, filtered by a text, sized, opened by a double click and dragged onto the layout.
#pragma once

#include "import/model/browser/browser_images.h"

#include <QDir>
#include <QThreadPool>
#include <QWidget>

#include <memory>

class QFileSystemModel;
class QListView;
class QModelIndex;
class QToolButton;

namespace ov::app {

class CIconProviderProxy;
class CIconSortProxy;
class CSearchCriteriaPopup;
class ShellHost;
struct SAppPreferences;

class CMyFoldersBrowser : public QWidget {
    Q_OBJECT
public:
    /// `preferences` holds the kind's sizes and view; it must outlive the browser. `shell` opens files. The pictures
    /// are made on `pictures`, a pool for them alone that outlives the browser; without one the browser has its own.
    CMyFoldersBrowser(int kind, SAppPreferences& preferences, ShellHost* shell, ThumbnailCaches caches,
                      QWidget* parent = nullptr, QThreadPool* pictures = nullptr);

    QString CurrentFolder() const;
    QString RootFolderName() const;
    void SetRootFolder(const QString& path);
    void SetIconSize(int factor);
    void SetFontSize(int factor);
    /// The steps of the icon and font sizes that this browser shows.
    int IconSizeFactor() const { return iconFactor_; }
    int FontSizeFactor() const { return fontFactor_; }

    QListView& view() const { return *view_; }
    CIconProviderProxy& icons() const { return *icons_; }
    QToolButton& upButton() const { return *up_; }
    QToolButton& viewModeButton() const { return *viewMode_; }
    int sortMode() const { return sortMode_; }
    bool ascending() const { return ascending_; }
    CSearchCriteriaPopup* searchPopup() const { return search_; }

public slots:
    void SetSearchCriteria(const QString& criteria);
    void onSortByName();
    void onSortBySize();
    void onSortByType();
    void onSortByDate();
    void onSearch();
    void onViewMode();
    void onUpFolder();

signals:
    void RootChanged(QString newRoot);

private slots:
    void onDoubleClick(const QModelIndex& index);
    void onChooseFolder();
    void onSizeChange(int inNewSize);
    void onSizeOfFontChange(int inNewSize);
    void onResize();

private:
    void showFolder(const QString& path);
    void applyViewMode(bool list);
    void sortBy(int mode);

    int kind_;
    SAppPreferences& preferences_;
    ShellHost* shell_;
    QDir base_;
    std::unique_ptr<QThreadPool> ownPictures_;
    QString shown_;
    QToolButton* up_;
    QToolButton* viewMode_;
    QToolButton* sort_;
    QToolButton* resize_;
    QListView* view_;
    QFileSystemModel* files_;
    CIconSortProxy* sorter_;
    CIconProviderProxy* icons_;
    int sortMode_ = -1;
    bool ascending_ = true;
    QString pattern_;
    CSearchCriteriaPopup* search_ = nullptr;
    int iconFactor_ = 0;
    int fontFactor_ = 0;
};

} // namespace ov::app
