// The state of one region as an undo command keeps it before and after a change, and its JSON form.
#pragma once

#include <QJsonObject>
#include <QVariantList>

#include <cstdint>

namespace ov::app {

/// Which values each command keeps is the command's affair; lists hold horizontal values in `Array1` and the
/// matching vertical ones in `Array2`.
struct CRegionUndoState {
    double X = 0;
    double Y = 0;
    std::int32_t Page = 0;
    std::int32_t Rotate = 0;
    QVariantList Array1;
    QVariantList Array2;

    /// Entry `i` of a list as a number; 0 when it is missing.
    static double number(const QVariantList& list, int i) { return i < list.size() ? list[i].toDouble() : 0; }

    bool operator==(const CRegionUndoState&) const = default;
};

/// The numbers as JSON numbers, each list entry as its text.
QJsonObject RegionStateToJson(const CRegionUndoState& state);
/// Missing or mistyped members read as 0 or empty lists; list entries are read back as numbers from their text.
CRegionUndoState RegionStateFromJson(const QJsonObject& object);

/// Whether a region is out of the layout, and where it stands in the layout's list of regions.
struct CDeleteState {
    bool Delete = false;
    std::int32_t ZOrder = 0;
};

QJsonObject DeleteStateToJson(const CDeleteState& state);
CDeleteState DeleteStateFromJson(const QJsonObject& object);

} // namespace ov::app
