/*
 * Builds the side panel for one of the window's modes and turns its buttons and zoom menu into
 * signals. The zoom buttons exist in all modes; the mode decides whether the tool selector is
 * made, whether the probe shows and how they are laid out. A tool choice goes straight to the
 * toolset, while zoom requests are left to whoever listens.
 */
#include "corrections/ui/common_controls.h"

#include "corrections/model/corrections_modes.h"
#include "corrections/ui/corrections_controls.h"
#include "corrections/ui/probe_widget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ov::app {

CCommonControls::CCommonControls(int mode, CCorrectionsControls& toolset, const QString& gamut_text, QWidget* parent)
    : QWidget(parent), zoomIn_(new QToolButton(this)), zoomOut_(new QToolButton(this)),
      setZoom_(new QPushButton(tr("Set Zoom"), this)), probe_(new CProbeWidget(this))
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    zoomIn_->setIcon(QIcon(QStringLiteral(":/new/prefix1/Resources/ZoomIn_50_inv.svg")));
    zoomOut_->setIcon(QIcon(QStringLiteral(":/new/prefix1/Resources/ZoomOut_50_inv.svg")));
    zoomIn_->setIconSize({24, 24});
    zoomOut_->setIconSize({24, 24});
    zoomIn_->setToolTip(tr("Zoom In"));
    zoomOut_->setToolTip(tr("Zoom Out"));
    setZoom_->setDefault(false);
    setZoom_->setAutoDefault(false);
    for (const ZoomPreset& preset : ZoomPresets()) {
        QAction* action = zoomMenu_.addAction(QCoreApplication::translate("QObject", preset.name));
        // The action carries the preset's factor, from which ZoomTriggered finds the index again,
        // so the translated text plays no part in the lookup.
        action->setData(preset.factor);
    }
    setZoom_->setMenu(&zoomMenu_);

    auto* row = new QHBoxLayout;
    row->addWidget(zoomIn_, 0, Qt::AlignLeft);
    row->addWidget(zoomOut_, 0, Qt::AlignLeft);
    row->addWidget(setZoom_, 0, Qt::AlignLeft);
    row->addStretch();

    const bool corrections = mode == ModeCorrections || mode == ModeCorrectionsDriver;
    if (corrections) {
        tools_ = new QComboBox(this);
        tools_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // The selector's index is passed to ActivateTab unchanged, so it depends on the mode: the
        // gamut tool is 3 in ModeCorrections, after the three tools added here, and 0 in
        // ModeCorrectionsDriver.
        if (mode == ModeCorrections)
            tools_->addItems({tr("Tone/Gradation"), tr("Cast"), tr("Histograms")});
        tools_->addItems({gamut_text, tr("Sharpening")});
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(row);
        auto* form = new QFormLayout;
        form->addRow(tr("Tools:"), tools_);
        layout->addLayout(form);
        layout->addStretch();
        layout->addWidget(probe_);
        // The activated signal comes from a choice by the user, so setting the index from code
        // does not switch the page.
        connect(tools_, qOverload<int>(&QComboBox::activated), &toolset, &CCorrectionsControls::ActivateTab);
    } else if (mode == ModeHighResolution) {
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(row);
        layout->addStretch();
        layout->addWidget(probe_);
    } else {
        // The probe is created in all modes, so Probe() stays valid here, but it is in no layout
        // and has to be hidden.
        probe_->hide();
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(8);
        setLayout(row);
    }
    connect(&zoomMenu_, &QMenu::triggered, this, &CCommonControls::ZoomTriggered);
    connect(zoomIn_, &QToolButton::clicked, this, &CCommonControls::ZoomInPressed);
    connect(zoomOut_, &QToolButton::clicked, this, &CCommonControls::ZoomOutPressed);
}

// Emits the preset's index, or nothing when the action's factor matches no preset.
void CCommonControls::ZoomTriggered(QAction* inAction)
{
    if (const std::optional<int> preset = PresetIndexOf(inAction->data().toDouble()))
        emit ZoomPresetChosen(*preset);
}

} // namespace ov::app
