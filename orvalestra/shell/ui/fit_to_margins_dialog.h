// Asks for the margins that "Fit To Margins" fits the current picture to. The page's printable margins are the least
// it takes: it proposes them and refuses smaller values.
#pragma once

#include "printing/core/printer_margins.h"
#include "shell/core/units.h"

#include <QDialog>

class QLineEdit;

namespace ov::app {

class CFitToMarginsDlg : public QDialog {
    Q_OBJECT

public:
    /// `page` is the page's margins in inches; `unit` the one the user reads lengths in.
    CFitToMarginsDlg(const PageMargins& page, DisplayUnit unit, QWidget* parent = nullptr);

    /// The least margins, in inches: the left margin, and the larger of top and bottom where the top one is positive,
    /// each rounded up to hundredths.
    static std::pair<double, double> Minimums(const PageMargins& page);

    /// After an accepted `exec()`: the entered margins in inches. The outputs keep what the caller put there unless
    /// both fields read as numbers of 0 or more.
    void GetMargins(double& horizontal, double& vertical) const;

    QLineEdit& HorizontalField() const { return *horizontal_; }
    QLineEdit& VerticalField() const { return *vertical_; }

public slots:
    void accept() override;

private:
    void ShowMinimums();

    DisplayUnit unit_;
    double horizontalMargin_ = 0;
    double verticalMargin_ = 0;
    QLineEdit* horizontal_ = nullptr;
    QLineEdit* vertical_ = nullptr;
};

} // namespace ov::app
