/*
 * Presents the separation settings as an editable table and writes the user's edits straight back
 * into them. The model holds no rows of its own: it keeps a reference to the settings and a flag
 * for the two white columns. A cell is found by turning its row into a plane name and asking the
 * settings for that name, for reading and writing alike. Changes made to the settings elsewhere
 * reach the view only through Refresh, while setData announces its own.
 */
#include "corrections/ui/separations/separations_table_model.h"

#include "corrections/model/separations/separation_panel.h"
#include "corrections/separations/records/dot_shapes.h"

#include <QBrush>
#include <QColor>

namespace ov::app {

// The settings are held by reference, so they must outlive the model, and edits made here show at
// once in the owner's object.
CSeparationsTableModel::CSeparationsTableModel(SSeparationSettings& settings, QObject* parent)
    : QAbstractTableModel(parent), settings_(settings)
{
}

void CSeparationsTableModel::SetWhiteColumnsShown(bool shown)
{
    // The column count changes between 4 and 6, so views must drop their indexes; the flag may
    // change only between the two reset calls.
    beginResetModel();
    whiteColumns_ = shown;
    endResetModel();
}

void CSeparationsTableModel::Refresh()
{
    // With no planes there is no first or last cell to name, so only the layout signal goes out.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit layoutChanged();
}

int CSeparationsTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has neither rows nor, below, columns.
    return parent.isValid() ? 0 : static_cast<int>(settings_.PlaneNames().size());
}

int CSeparationsTableModel::columnCount(const QModelIndex& parent) const
{
    // The white columns are hidden by counting 4 instead of 6, which works only while they stay
    // last in the Column enum.
    return parent.isValid() ? 0 : whiteColumns_ ? 6 : 4;
}

bool CSeparationsTableModel::IsWhiteRow(int row) const
{
    // The name alone is not enough: a plane called "WhiteUC" in another row, or while the white
    // columns are hidden, is treated as an ordinary ink.
    return whiteColumns_ && row == rowCount() - 1 &&
           settings_.NameAt(row).compare(QLatin1String("whiteuc"), Qt::CaseInsensitive) == 0;
}

QVariant CSeparationsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QString name = settings_.NameAt(index.row());
    const SSeparationParams params = settings_.ParamsOf(name);
    // White cannot go under itself, so in the white row these cells get no text and no check box,
    // only a dark background.
    const bool whiteCell = index.column() >= WhiteUC && IsWhiteRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Channel:
            return name;
        case Frequency:
            return FrequencyText(params.frequency);
        case Angle:
            return AngleText(params.angle);
        case DotShape:
            // The settings keep a dot shape as its code; setData makes the opposite step from a
            // list index to a code.
            return CDotShapes::Instance().NameOfCode(params.dotShape);
        case WhiteUC:
            return whiteCell ? QVariant() : QVariant(tr("Include"));
        case WhiteMode:
            return whiteCell ? QVariant()
                             : QVariant(settings_.WhiteMode(name) != 0 ? QStringLiteral("Halftone")
                                                                       : QStringLiteral("Solid"));
        default:
            return {};
        }
    case Qt::CheckStateRole:
        if (index.column() == Channel)
            return settings_.IsPrinted(name) ? Qt::Checked : Qt::Unchecked;
        if (index.column() == WhiteUC && !whiteCell)
            return settings_.IsWhiteUC(name) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ToolTipRole:
        switch (index.column()) {
        case Frequency:
            return QStringLiteral("Double click to select frequency.");
        case Angle:
            return QStringLiteral("Double click to select angle.");
        case DotShape:
            return QStringLiteral("Double click to select halftoning dot shape.");
        case WhiteMode:
            return QStringLiteral("Double click to select white mode.");
        default:
            return {};
        }
    case Qt::BackgroundRole:
        return whiteCell ? QVariant(QBrush(Qt::darkGray)) : QVariant();
    default:
        return {};
    }
}

bool CSeparationsTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // flags() decides here too, so a write from code cannot change a cell that the user could not.
    if (!index.isValid() || index.row() >= rowCount() ||
        !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const QString name = settings_.NameAt(index.row());
    // A check state arrives as a number; a partly checked one counts as unchecked.
    const bool checked = value.toInt() == Qt::Checked;
    if (role == Qt::CheckStateRole && index.column() == Channel) {
        // The channel's box carries the white one along: ticking a plane also puts white under it,
        // and unticking removes both. The user can afterwards change the white box alone.
        settings_.SetPrinted(name, checked);
        settings_.SetWhiteUC(name, checked);
    } else if (role == Qt::CheckStateRole && index.column() == WhiteUC) {
        settings_.SetWhiteUC(name, checked);
    } else if (role == Qt::EditRole && index.column() == Frequency) {
        settings_.SetFrequency(name, value.toDouble());
    } else if (role == Qt::EditRole && index.column() == Angle) {
        settings_.SetAngle(name, value.toDouble());
    } else if (role == Qt::EditRole && index.column() == DotShape) {
        // The editor hands over a position in the list of shapes, not the code that is stored.
        settings_.SetDotShape(name, CDotShapes::Instance().CodeAtIndex(value.toInt()));
    } else if (role == Qt::EditRole && index.column() == WhiteMode) {
        settings_.SetWhiteMode(name, value.toInt());
    } else {
        // A role that does not suit its column, such as an edit of the channel name, ends in the
        // base class, which refuses it.
        return QAbstractTableModel::setData(index, value, role);
    }
    // The whole row is announced, since a tick in the first column also changes the white cell.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

QVariant CSeparationsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const kHeaders[] = {"Channel", "Frequency", "Angle", "Dot shape", "White UC", "Mode"};
    // The texts follow the order of the Column enum; the check against columnCount() hides the
    // last two while the white columns are off.
    return section >= 0 && section < columnCount() ? QVariant(QLatin1String(kHeaders[section])) : QVariant();
}

Qt::ItemFlags CSeparationsTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The last row's white cells take nothing, whatever its name.
    if (index.column() >= WhiteUC && index.row() == rowCount() - 1)
        return Qt::ItemIsEnabled;
    // Check box columns are not editable and edited columns have no check box, so a double click
    // opens an editor only on the latter.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    switch (index.column()) {
    case Channel:
    case WhiteUC:
        return flags | Qt::ItemIsUserCheckable;
    case Frequency:
    case Angle:
    case DotShape:
    case WhiteMode:
        return flags | Qt::ItemIsEditable;
    default:
        return flags;
    }
}

} // namespace ov::app
