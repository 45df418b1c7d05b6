// Orders and filters a folder's entries for a browser: by name, size, date or kind of file, and by a search text.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace ov::app {

class CIconSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum SortMode { None = -1, ByName = 0, BySize = 1, ByDate = 2, ByType = 3 };

    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setSortMode(int mode, bool ascending);
    void setFolderPath(const QString& path);
    /// Files of the shown folder stay when their name matches one of the wildcard `patterns`, ignoring case; folders
    /// always stay. The patterns are compiled here once, not for every entry that is listed or sorted.
    void setNameFilters(const QStringList& patterns);
    /// Entries of the shown folder stay when their name holds it, ignoring case; an empty text keeps all.
    void setSearchText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int mode_ = None;
    bool ascending_ = true;
    QString folder_;
    QList<QRegularExpression> names_;
    QString search_;
};

} // namespace ov::app
