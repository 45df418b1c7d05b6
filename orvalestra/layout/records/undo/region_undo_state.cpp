/*
 * Turns undo states into JSON objects and back, each reader looking up the keys that its writer
 * uses.
 */
#include "layout/records/undo/region_undo_state.h"

#include <QJsonArray>

namespace ov::app {
namespace {

QJsonArray texts_of(const QVariantList& list)
{
    QJsonArray array;
    for (const QVariant& value : list)
        array.append(value.toString());
    return array;
}

QVariantList numbers_of(const QJsonValue& value)
{
    QVariantList list;
    // Text "12.5" and the plain number 12.5 both give 12.5. Text that is no number gives 0 and
    // still takes its place, so the entries of both arrays stay paired by index.
    for (const QJsonValue& entry : value.toArray())
        list.append(entry.isString() ? entry.toString().toDouble() : entry.toDouble());
    return list;
}

} // namespace

QJsonObject RegionStateToJson(const CRegionUndoState& state)
{
    return {{"X", state.X},
            {"Y", state.Y},
            {"Page", state.Page},
            {"Rotate", state.Rotate},
            {"Array1", texts_of(state.Array1)},
            {"Array2", texts_of(state.Array2)}};
}

CRegionUndoState RegionStateFromJson(const QJsonObject& object)
{
    // The values fill the struct in the order its fields are declared; reordering the fields would
    // mix them up here.
    return {object.value("X").toDouble(),   object.value("Y").toDouble(),       object.value("Page").toInt(),
            object.value("Rotate").toInt(), numbers_of(object.value("Array1")), numbers_of(object.value("Array2"))};
}

QJsonObject DeleteStateToJson(const CDeleteState& state)
{
    return {{"Delete", state.Delete}, {"ZOrder", state.ZOrder}};
}

CDeleteState DeleteStateFromJson(const QJsonObject& object)
{
    return {object.value("Delete").toBool(), object.value("ZOrder").toInt()};
}

} // namespace ov::app
