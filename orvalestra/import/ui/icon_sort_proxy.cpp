/*
 * Decides which entries of a QFileSystemModel a browser lists and in what order. The setters keep
 * the criteria, and those for filtering also invalidate the filter, so that filterAcceptsRow()
 * runs again over the rows. Both overrides fall back to plain behaviour, accepting the row or
 * using the base comparison, when the source is another kind of model.
 */
#include "import/ui/icon_sort_proxy.h"

#include "shell/core/text_helpers.h"

#include <QDateTime>
#include <QDir>
#include <QFileSystemModel>

#include <algorithm>

namespace ov::app {

// Records the mode only; the rows keep their order until the proxy is sorted again.
void CIconSortProxy::setSortMode(int mode, bool ascending)
{
    mode_ = mode;
    ascending_ = ascending;
}

void CIconSortProxy::setFolderPath(const QString& path)
{
    // Cleaned like the path it is compared with, so that "/a/b/" and "/a/b" are equal as strings.
    folder_ = QDir::cleanPath(path);
    invalidateFilter();
}

void CIconSortProxy::setNameFilters(const QStringList& patterns)
{
    names_.clear();
    for (const QString& pattern : patterns) {
        names_.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                         QRegularExpression::CaseInsensitiveOption));
        names_.back().optimize();
    }
    invalidateFilter();
}

void CIconSortProxy::setSearchText(const QString& text)
{
    search_ = text;
    invalidateFilter();
}

bool CIconSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Rows outside the shown folder pass unfiltered: if a parent folder were filtered out, the
    // shown folder below it would lose its index.
    if (!files || (search_.isEmpty() && names_.isEmpty()) || QDir::cleanPath(files->filePath(sourceParent)) != folder_)
        return true;
    const QModelIndex entry = files->index(sourceRow, 0, sourceParent);
    const QString name = files->fileName(entry);
    const auto matches = [&name](const QRegularExpression& pattern) { return pattern.match(name).hasMatch(); };
    // The patterns spare folders, but the search text below does not. With "*.pdf" and the text
    // "lab", the folder "Lab" stays and "Label.txt" goes.
    if (!names_.isEmpty() && !files->isDir(entry) && std::none_of(names_.begin(), names_.end(), matches))
        return false;
    return name.contains(search_, Qt::CaseInsensitive);
}

bool CIconSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files)
        return QSortFilterProxyModel::lessThan(left, right);
    // The model's own sizes and dates, which it has read already.
    switch (mode_) {
    // Folders come before files, and among themselves go by name. A descending sort swaps the
    // operands, which puts the folders last.
    case BySize: {
        const bool leftFolder = files->isDir(left), rightFolder = files->isDir(right);
        if (leftFolder && rightFolder)
            return files->fileName(left) < files->fileName(right);
        if (leftFolder != rightFolder)
            return leftFolder;
        return files->size(left) < files->size(right);
    }
    case ByDate:
        return files->lastModified(left) < files->lastModified(right);
    case ByType: {
        // A folder gets its kind without a look at its name, so a folder called "a.pdf" does not
        // sort among the PDF files.
        const auto kind = [&](const QModelIndex& index) {
            return files->isDir(index) ? kFileOther : FileKindFromSuffix(files->fileName(index).toStdString());
        };
        return kind(left) < kind(right);
    }
    default:
        return QSortFilterProxyModel::lessThan(left, right);
    }
}

} // namespace ov::app
