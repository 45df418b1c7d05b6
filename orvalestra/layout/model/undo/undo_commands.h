// The undo commands of the layout: each keeps the regions it acted on with one state before and one after the
// change, and differs from the others only in how it puts a state back.
#pragma once

#include "layout/model/region/cv10_region.h"
#include "layout/model/undo/undo_layout.h"
#include "layout/records/undo/region_undo_state.h"

#include <QList>
#include <QPointer>
#include <QUndoCommand>
#include <QVariantList>

namespace ov::app {

class CUndoCommand : public QUndoCommand {
public:
    /// The change is already made: the first redo, which the stack runs on the push, does nothing.
    CUndoCommand(UndoLayout& layout, QList<QPointer<Cv10Region>> regions, QVariantList before, QVariantList after,
                 const QString& text);

    void undo() override;
    void redo() override;
    /// The before and after states differ.
    bool IsChanged() const;
    /// The region's entry becomes empty; the lists keep their length.
    void ForgetRegion(const Cv10Region* region);

    const QList<QPointer<Cv10Region>>& Regions() const { return regions_; }

protected:
    virtual void Apply(const QVariantList& states);
    /// Puts one region's state back.
    virtual void ApplyState(Cv10Region&, const CRegionUndoState&) {}

    UndoLayout& layout_;
    QList<QPointer<Cv10Region>> regions_;

private:
    bool first_redo_ = true;
    QVariantList before_;
    QVariantList after_;
};

/// "Move", "Center", "Shuffle": the region's origin relative to its page, and its rotation.
class CPositionUndoCommand : public CUndoCommand {
public:
    using CUndoCommand::CUndoCommand;

protected:
    void ApplyState(Cv10Region& region, const CRegionUndoState& state) override;
};

/// "Scale": the scales, and the origin that a handle moved.
class CScaleUndoCommand : public CUndoCommand {
public:
    using CUndoCommand::CUndoCommand;

protected:
    void ApplyState(Cv10Region& region, const CRegionUndoState& state) override;
};

class CRotateUndoCommand : public CUndoCommand {
public:
    using CUndoCommand::CUndoCommand;

protected:
    void ApplyState(Cv10Region& region, const CRegionUndoState& state) override;
};

/// "Fit", "Fill": position and scales.
class CFitUndoCommand : public CUndoCommand {
public:
    using CUndoCommand::CUndoCommand;

protected:
    void ApplyState(Cv10Region& region, const CRegionUndoState& state) override;
};

/// "Fit To Margins": scales, crop and position.
class CFitToMarginsUndoCommand : public CUndoCommand {
public:
    using CUndoCommand::CUndoCommand;

protected:
    void ApplyState(Cv10Region& region, const CRegionUndoState& state) override;
};

class CTileSpacingUndoCommand : public CUndoCommand {
public:
    using CUndoCommand::CUndoCommand;

protected:
    void ApplyState(Cv10Region& region, const CRegionUndoState& state) override;
};

/// "Tile Geometry": the tiled size, and the origin that a handle moved.
class CTileGeometryUndoCommand : public CUndoCommand {
public:
    using CUndoCommand::CUndoCommand;

protected:
    void ApplyState(Cv10Region& region, const CRegionUndoState& state) override;
};

/// "Delete Image", "Delete Images". It holds the regions it took out of the layout and destroys those still out when
/// it goes.
class CDeleteRegionUndoCommand : public CUndoCommand {
public:
    using CUndoCommand::CUndoCommand;
    ~CDeleteRegionUndoCommand() override;

protected:
    void Apply(const QVariantList& states) override;
};

} // namespace ov::app
