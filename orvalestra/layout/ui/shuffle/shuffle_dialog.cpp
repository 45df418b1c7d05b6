/*
 * Offers three packing algorithms and, on OK, hands the chosen one's number to the callback given
 * at construction. The button box's signals lead to accept() and reject(). accept() runs the
 * callback before it closes the dialog, so the packing call has returned by the time the dialog
 * reports acceptance.
 */
#include "layout/ui/shuffle/shuffle_dialog.h"

#include "canvas/model/shuffle_plan.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ov::app {

CShuffleSimpleDlg::CShuffleSimpleDlg(const QList<QRectF>& footprints, Shuffle shuffle, QWidget* parent)
    : QDialog(parent), cut_(new QRadioButton(tr("Cut"))), tight_(new QRadioButton(tr("Tight"))),
      easyCut_(new QRadioButton(tr("Easy Cut"))),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal)),
      footprints_(footprints), shuffle_(std::move(shuffle))
{
    setWindowTitle(tr("Shuffle"));
    auto* group = new QGroupBox(tr("Shuffle algorithm"));
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(tight_);
    choices->addWidget(cut_);
    choices->addWidget(easyCut_);
    buttons_->setCenterButtons(true);
    // An auto-default OK would take the Enter key whenever it has the focus; without that, Enter
    // goes to Cancel.
    buttons_->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons_->button(QDialogButtonBox::Cancel)->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CShuffleSimpleDlg::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CShuffleSimpleDlg::reject);
}

void CShuffleSimpleDlg::accept()
{
    if (footprints_.isEmpty()) {
        QDialog::accept();
        return;
    }
    ShuffleCode code;
    if (cut_->isChecked())
        code = ShuffleCode::Cut;
    else if (tight_->isChecked())
        code = ShuffleCode::Tight;
    else if (easyCut_->isChecked())
        code = ShuffleCode::EasyCut;
    else {
        // Nothing is checked, as when the dialog opens: OK then closes it as Cancel does.
        reject();
        return;
    }
    // Calling an empty std::function would throw.
    if (shuffle_)
        shuffle_(static_cast<int>(code));
    QDialog::accept();
}

} // namespace ov::app
