// What the operator does at the cutter for each sheet, opened from the wizard's Instructions button.
#pragma once

#include <QDialog>

namespace ov::queuedeck {

class CInstructionsPopup : public QDialog {
    Q_OBJECT

public:
    explicit CInstructionsPopup(QWidget* parent = nullptr);
};

} // namespace ov::queuedeck
