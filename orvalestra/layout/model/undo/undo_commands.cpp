/*
 * Puts regions back into a recorded state when the undo stack steps back or forward. Both
 * directions end in `Apply` with one of the two state lists; it walks regions and states in step,
 * reads each state from its JSON, hands it to the subclass's `ApplyState` and asks the layout for
 * a refresh. Deletion replaces `Apply` as a whole, because its entries must be sorted first and
 * change the layout's list rather than a region. Origins recorded relative to a page become layout
 * points again through the page's present origin.
 */
#include "layout/model/undo/undo_commands.h"

#include <QJsonObject>

#include <algorithm>
#include <numeric>

namespace ov::app {
namespace {

QJsonObject object_of(const QVariant& state)
{
    return state.toJsonObject();
}

/// A page-relative point back in the layout; a negative page leaves it as it is.
QPointF layout_point(const UndoLayout& layout, const CRegionUndoState& state, double x, double y)
{
    // A state recorded at (2, 3) on a page whose origin is (0, 11) goes back to (2, 14). If the
    // page has moved since, the region follows it.
    const QPointF origin = state.Page >= 0 ? layout.PageOrigin(state.Page) : QPointF();
    return {x + origin.x(), y + origin.y()};
}

void restore_origin(Cv10Region& region, const UndoLayout& layout, const CRegionUndoState& state)
{
    // A point needs both coordinates; a state that lacks either leaves the region where it is.
    if (state.Array1.isEmpty() || state.Array2.isEmpty())
        return;
    const QPointF at = layout_point(layout, state, CRegionUndoState::number(state.Array1, 0),
                                    CRegionUndoState::number(state.Array2, 0));
    region.SetPosition(at.x(), at.y());
}

} // namespace

// The lists are matched by index: entry i of `before` and of `after` belongs to region i.
CUndoCommand::CUndoCommand(UndoLayout& layout, QList<QPointer<Cv10Region>> regions, QVariantList before,
                           QVariantList after, const QString& text)
    : layout_(layout), regions_(std::move(regions)), before_(std::move(before)), after_(std::move(after))
{
    setText(text);
}

void CUndoCommand::undo()
{
    Apply(before_);
}

void CUndoCommand::redo()
{
    // The flag is spent on the push, so a redo that follows an undo does apply the after states.
    if (first_redo_) {
        first_redo_ = false;
        return;
    }
    Apply(after_);
}

bool CUndoCommand::IsChanged() const
{
    // Besides counting as a change, unequal lengths must leave here, since the loop below indexes
    // both lists by the first one's size.
    if (before_.size() != after_.size())
        return true;
    for (int i = 0; i < before_.size(); ++i)
        if (object_of(before_[i]) != object_of(after_[i]))
            return true;
    return false;
}

void CUndoCommand::ForgetRegion(const Cv10Region* region)
{
    // A null `region` would match an entry that is already empty, hence the test before clearing.
    // The entry is emptied, not removed, because removal would shift the later regions against
    // their states.
    const auto found = std::find(regions_.begin(), regions_.end(), region);
    if (region && found != regions_.end())
        *found = nullptr;
}

void CUndoCommand::Apply(const QVariantList& states)
{
    // The loop runs over its own copy, so the list stays fixed even if a call made from it reaches
    // `ForgetRegion`. The copied pointers still turn null when a region is destroyed.
    const QList<QPointer<Cv10Region>> regions = regions_;
    // A region that moves and turns, or carries its template's pictures, is refreshed once, after every region of
    // the step was put back.
    const HeldRefreshes held(layout_);
    for (int i = 0; i < regions.size() && i < states.size(); ++i) {
        // A region destroyed since, without undo of its own, is skipped.
        Cv10Region* region = regions[i];
        if (!region)
            continue;
        ApplyState(*region, RegionStateFromJson(object_of(states[i])));
        layout_.RefreshRegion(*region);
    }
}

void CPositionUndoCommand::ApplyState(Cv10Region& region, const CRegionUndoState& state)
{
    const QPointF at = layout_point(layout_, state, state.X, state.Y);
    const RegionFlags flags = region.State().flags;
    if (flags.has(RegionFlag::InTemplateFrame)) {
        // The template background takes its frames' pictures, this one among them, along.
        if (Cv10Region* owner = region.OwnerTemplateBackground())
            owner->SetPosition(at.x(), at.y());
    } else if (flags.has(RegionFlag::Boundary)) {
        // The enclosed regions move by the distance the boundary really travelled, read from the
        // item before and after: from (100, 100) to (400, 100) they move by (300, 0).
        const QPointF before = region.pos();
        region.SetPosition(at.x(), at.y());
        const QPointF moved = region.pos() - before;
        region.MoveEnclosedRegions(moved.x(), moved.y());
    } else {
        // A template background moves its frames' pictures itself.
        region.SetPosition(at.x(), at.y());
    }
    // Outside the branches, because a framed picture's position goes back through its owner while
    // its rotation is its own.
    region.SetRotation(state.Rotate);
}

void CScaleUndoCommand::ApplyState(Cv10Region& region, const CRegionUndoState& state)
{
    // The origin follows the scales, so the recorded place holds even if scaling shifts the
    // region.
    region.SetScale(state.X, state.Y);
    restore_origin(region, layout_, state);
}

void CRotateUndoCommand::ApplyState(Cv10Region& region, const CRegionUndoState& state)
{
    region.SetRotation(state.Rotate);
}

void CFitUndoCommand::ApplyState(Cv10Region& region, const CRegionUndoState& state)
{
    // Here X and Y are a layout position, so no page origin is added, and the arrays hold the
    // scales; a scale state has it the other way round.
    region.SetPosition(state.X, state.Y);
    region.SetScale(CRegionUndoState::number(state.Array1, 0), CRegionUndoState::number(state.Array2, 0));
}

void CFitToMarginsUndoCommand::ApplyState(Cv10Region& region, const CRegionUndoState& state)
{
    // `Array1` holds the horizontal values and `Array2` the vertical ones: the scale at index 0,
    // the crop at 1 and 2. The position is set last so that it overrides any shift from the scale
    // or crop.
    const auto across = [&](int i) { return CRegionUndoState::number(state.Array1, i); };
    const auto down = [&](int i) { return CRegionUndoState::number(state.Array2, i); };
    region.SetScale(across(0), down(0));
    region.SetCrop(across(1), down(1), across(2), down(2));
    region.SetPosition(state.X, state.Y);
}

void CTileSpacingUndoCommand::ApplyState(Cv10Region& region, const CRegionUndoState& state)
{
    region.SetTileSpacingX(state.X);
    region.SetTileSpacingY(state.Y);
}

void CTileGeometryUndoCommand::ApplyState(Cv10Region& region, const CRegionUndoState& state)
{
    region.SetTiledWidth(state.X);
    region.SetTiledHeight(state.Y);
    restore_origin(region, layout_, state);
}

void CDeleteRegionUndoCommand::Apply(const QVariantList& states)
{
    const QList<QPointer<Cv10Region>> regions = regions_;
    std::vector<std::pair<Cv10Region*, CDeleteState>> entries;
    // Each region is paired with its state before the sort, which would otherwise break the match
    // by index.
    for (int i = 0; i < regions.size() && i < states.size(); ++i)
        if (Cv10Region* region = regions[i])
            entries.emplace_back(region, DeleteStateFromJson(object_of(states[i])));
    // Each index is the region's place in the list before any of them went, so they go back from the lowest index
    // up: every one then lands where it stood.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second.ZOrder < b.second.ZOrder; });
    // With B and C taken out of A, B, C, D, B goes in at 1 and C at 2, which restores the order. C
    // first would give A, D, C and then A, B, D, C. A region already in the layout is not inserted
    // twice.
    for (const auto& [region, state] : entries) {
        if (state.Delete)
            layout_.RemoveRegion(*region);
        else if (!layout_.ContainsRegion(*region))
            layout_.InsertRegion(*region, state.ZOrder);
    }
}

// The layout decides which regions are destroyed, so it must outlive the command. Regions that an
// undo has put back are listed again and stay alive.
CDeleteRegionUndoCommand::~CDeleteRegionUndoCommand()
{
    for (const QPointer<Cv10Region>& region : regions_)
        if (region && !layout_.ContainsRegion(*region))
            delete region.data();
}

} // namespace ov::app
