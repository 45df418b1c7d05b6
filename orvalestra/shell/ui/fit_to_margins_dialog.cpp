/*
 * Proposes the page's least margins in the user's unit and accepts only values that are no
 * smaller. The minimums are held in inches; the fields hold text in the user's unit and locale,
 * converted back when accept() checks it and again when GetMargins() hands it out. Rounding goes
 * upwards throughout, so a proposed value never falls below the printable margin.
 */
#include "shell/ui/fit_to_margins_dialog.h"

#include "shell/records/display_texts.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QVBoxLayout>

#include <cmath>

namespace ov::app {
namespace {

// For example, 0.125 inches becomes 12.5 hundredths, goes up to 13 and returns as 0.13.
double round_up_to_hundredths(double inches)
{
    return std::ceil(inches * 100.0) / 100.0;
}

/// A minimum as the user reads it: in the unit, rounded up to hundredths, so that the value shown is always taken.
double shown_minimum(double inches, DisplayUnit unit)
{
    // The tolerance keeps a value that is whole hundredths in the unit from going up by a hundredth.
    return std::ceil(InchesToUserUnits(inches, unit) * 100.0 - 1e-6) / 100.0;
}

// Written with the same locale that accept() and GetMargins() read with, so a decimal comma
// survives the round trip.
QString shown_value(double inches, DisplayUnit unit)
{
    return QLocale().toString(shown_minimum(inches, unit), 'g', QLocale::FloatingPointShortest);
}

/// Values are compared unrounded; the least tolerance covers a minimum's way to the unit and back.
constexpr double kTolerance = 1e-9;

} // namespace

// The right margin plays no part. Left 0.125, top 0.25 and bottom 0.5 give 0.13 and 0.5; with a
// top of 0 the bottom is not considered and the vertical minimum is 0.
std::pair<double, double> CFitToMarginsDlg::Minimums(const PageMargins& page)
{
    const double horizontal = page.left > 0 ? page.left : 0;
    double vertical = page.top > 0 ? page.top : 0;
    if (vertical > 0 && page.bottom > vertical)
        vertical = page.bottom;
    return {round_up_to_hundredths(horizontal), round_up_to_hundredths(vertical)};
}

CFitToMarginsDlg::CFitToMarginsDlg(const PageMargins& page, DisplayUnit unit, QWidget* parent)
    : QDialog(parent), unit_(unit)
{
    setWindowTitle(tr("Fit to Margins"));
    // Must come before ShowMinimums() and the validators, which both read these two values.
    std::tie(horizontalMargin_, verticalMargin_) = Minimums(page);

    horizontal_ = new QLineEdit(this);
    horizontal_->setObjectName(QStringLiteral("Horizontal"));
    vertical_ = new QLineEdit(this);
    vertical_->setObjectName(QStringLiteral("Vertical"));
    ShowMinimums();
    // A field takes no less than the page's margin itself; the value it proposes is never less than that.
    for (auto [field, minimum] : {std::pair{horizontal_, horizontalMargin_}, std::pair{vertical_, verticalMargin_}}) {
        auto* validator = new QDoubleValidator(field);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setDecimals(2);
        validator->setTop(99.0);
        // The limit is in the user's unit, like the text it judges. Without the max, a minimum of
        // 0 would become a slightly negative limit.
        validator->setBottom(std::max(0.0, InchesToUserUnits(minimum, unit_) - kTolerance));
        field->setValidator(validator);
    }

    auto* form = new QFormLayout;
    form->addRow(tr("Horizontal:"), horizontal_);
    form->addRow(tr("Vertical:"), vertical_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CFitToMarginsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CFitToMarginsDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CFitToMarginsDlg::ShowMinimums()
{
    horizontal_->setText(shown_value(horizontalMargin_, unit_));
    vertical_->setText(shown_value(verticalMargin_, unit_));
}

// Closes the dialog only when both fields pass the validator, read as numbers and reach their
// minimums in inches. Otherwise it warns and stays open, as the base accept() is not called.
void CFitToMarginsDlg::accept()
{
    bool horizontal_read = false;
    bool vertical_read = false;
    const double horizontal = UserUnitsToInches(QLocale().toDouble(horizontal_->text(), &horizontal_read), unit_);
    const double vertical = UserUnitsToInches(QLocale().toDouble(vertical_->text(), &vertical_read), unit_);
    if (horizontal_->hasAcceptableInput() && vertical_->hasAcceptableInput() && horizontal_read && vertical_read &&
        horizontal >= horizontalMargin_ - kTolerance && vertical >= verticalMargin_ - kTolerance) {
        QDialog::accept();
        return;
    }
    const QString suffix = UnitSuffix(unit_);
    QMessageBox::warning(this, tr("Invalid margins"),
                         tr("Please enter valid margins.\nMinimum horizontal margin is %L1 %2, vertical is %L3 %4")
                             .arg(shown_value(horizontalMargin_, unit_), 5)
                             .arg(suffix)
                             .arg(shown_value(verticalMargin_, unit_), 5)
                             .arg(suffix));
    // Both fields go back to their minimums, including one whose value was valid.
    ShowMinimums();
}

// Sets both outputs or neither: one unreadable or negative field leaves the caller's two values as
// they were. The minimums are not checked again here; accept() has done that.
void CFitToMarginsDlg::GetMargins(double& horizontal, double& vertical) const
{
    bool horizontal_read = false;
    bool vertical_read = false;
    const double h = UserUnitsToInches(QLocale().toDouble(horizontal_->text(), &horizontal_read), unit_);
    const double v = UserUnitsToInches(QLocale().toDouble(vertical_->text(), &vertical_read), unit_);
    if (!horizontal_read || !vertical_read || h < 0 || v < 0)
        return;
    horizontal = h;
    vertical = v;
}

} // namespace ov::app
