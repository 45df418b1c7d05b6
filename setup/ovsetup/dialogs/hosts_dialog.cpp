/*
 * Fills a list with hosts gathered in the background, so that the window need not wait for them.
 * The list starts empty and its rows arrive later; while no row is current, host() gives an empty
 * string.
 */
#include "setup/ovsetup/dialogs/hosts_dialog.h"

#include "qt/background.h"
#include "qt/controls.h"
#include "setup/ovsetup/local_printers.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace ov::setup {

CHostsDialog::CHostsDialog(QWidget* parent) : QDialog(parent), list_(new QListWidget)
{
    setWindowTitle(tr("Choose remote host"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(qt::ok_cancel_buttons(*this));

    qt::run_in_background(this, CollectNetworkHosts, [this](const QStringList& hosts) { list_->addItems(hosts); });
}

QString CHostsDialog::host() const
{
    return list_->currentItem() ? list_->currentItem()->text() : QString();
}

} // namespace ov::setup
