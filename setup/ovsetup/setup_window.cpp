/*
 * Shows the installed printers and turns the user's choices into tasks for thread_. Handlers check
 * their conditions, ask what they need to and queue a task; the thread's signals bring the outcome
 * back to the window and to model_. A new list in turn queues a relay check and a query for each
 * printer, and those answers decide whether a relay can be added and which switch the context menu
 * offers. StartUp sets this cycle going and closeEvent ends it.
 */
#include "setup/ovsetup/setup_window.h"

#include "platform/desktop.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "qt/chasing_bars.h"
#include "qt/messages.h"
#include "qt/utf8.h"
#include "qt/window_state.h"
#include "setup/ovsetup/dialogs/switch_dialog.h"
#include "setup/ovsetup/wizard/add_printer_wizard.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTreeView>
#include <QtDebug>

namespace ov::setup {
namespace {

using qt::to_qt;

constexpr const char* kErrorTitle = "OV Setup";
constexpr const char* kColumnWidthsArray = "PrintersListWidthArray";
constexpr QSize kSmallestSize(480, 384);
/// Room for "192.168.100.100/9100".
constexpr int kDefaultColumnWidth = 156;

/// Both hold on to the configuration that they read at their start.
bool AreClientProgramsRunning()
{
    return is_program_running("Orvalestra") || is_program_running("queuedeck");
}

// Host and name together identify a printer, since the same name may occur on two hosts.
PrinterId id_of(const PrinterEntry& printer)
{
    return {printer.host, printer.name};
}

} // namespace

COVSetupWindow::COVSetupWindow() : busy_(new qt::CChasingBars), list_(new QTreeView)
{
    setWindowTitle(tr("OVSetup"));
    setMinimumSize(kSmallestSize);
    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->addWidget(busy_, 0, Qt::AlignLeft);
    layout->addWidget(make_printers_group());
    layout->addLayout(make_button_row());
    make_help_menu();
    // Connected before StartUp starts the thread, so its first signals already find their
    // receivers.
    connect_thread();
}

QWidget* COVSetupWindow::make_printers_group()
{
    // Columns exist only once the model is set, so the widths below have to come after it.
    list_->setModel(&model_);
    list_->setAlternatingRowColors(true);
    list_->setRootIsDecorated(false);
    // Without this policy the view would not emit customContextMenuRequested.
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Host is left out because the last column of a tree view stretches over the remaining width.
    for (const int column : {CReadOnlyItemModel::Printer, CReadOnlyItemModel::Connection})
        list_->setColumnWidth(column, kDefaultColumnWidth);
    connect(list_, &QTreeView::customContextMenuRequested, this, &COVSetupWindow::OnCustomContextMenu);
    connect(list_, &QTreeView::clicked, this, &COVSetupWindow::OnPrinterClicked);

    auto* group = new QGroupBox(tr("Installed Orvalestra printers:"));
    (new QHBoxLayout(group))->addWidget(list_);
    return group;
}

QLayout* COVSetupWindow::make_button_row()
{
    auto* add = new QPushButton(tr("Add Printer"));
    auto* remove = new QPushButton(tr("Delete Printer"));
    auto* relay = relay_button_ = new QPushButton(tr("Add Relay"));
    connect(add, &QPushButton::clicked, this, &COVSetupWindow::OnAddButton);
    connect(remove, &QPushButton::clicked, this, &COVSetupWindow::OnDeleteButton);
    connect(relay, &QPushButton::clicked, this, &COVSetupWindow::OnRelayButton);
    // OnPrinterClicked enables it once a suitable row is clicked.
    relay->setEnabled(false);
    relay->setToolTip(tr("Makes a CUPS queue through which any program prints to the chosen printer."));

    auto* row = new QHBoxLayout;
    for (QPushButton* button : {add, remove, relay})
        row->addWidget(button, 0, Qt::AlignCenter);
    return row;
}

void COVSetupWindow::make_help_menu()
{
    QMenu* menu = menuBar()->addMenu(tr("&Help"));
    menu->addAction(tr("&About"), this, [this] {
        qt::show_about(this, "OVSetup", tr("Installs and manages the printers of Orvalestra."));
    });
    menu->addAction(tr("Open Orvalestra Troubleshooting Guide"), this,
                    [this] { qt::open_document(this, data_root() / "Troubleshooting.pdf"); });
}

void COVSetupWindow::connect_thread()
{
    using Thread = COVSetupThread;
    connect(&thread_, &Thread::SignalToDisplayError, this, &COVSetupWindow::SlotToDisplayError);
    connect(&thread_, &Thread::SignalToUpdatePrintersList, this, &COVSetupWindow::SlotToUpdateInstalledPrinters);
    // The thread emits from run(), while model_ belongs to the window's thread. The calls are
    // therefore queued to the event loop there, and the model is changed on one thread only.
    connect(&thread_, &Thread::SignalToRecordPrinterType, &model_, &CReadOnlyItemModel::record_printer_type);
    connect(&thread_, &Thread::SignalToRecordRelayFlags, &model_, &CReadOnlyItemModel::record_relay_flags);
    connect(&thread_, &Thread::SignalToRecordRelayPrinter, &model_, &CReadOnlyItemModel::record_relay_printer);
    connect(&thread_, &Thread::SignalToDisplayWarning, this,
            [this](const QString& text) { qt::show_warning(this, tr("Warning"), text); });
    // Passing this as the context makes the lambda run in the window's thread; without it, the
    // lambda would touch the widget from the worker thread.
    connect(&thread_, &Thread::SignalToStartChasingBars, this, [this] { busy_->set_active(true); });
    connect(&thread_, &Thread::SignalToStopChasingBars, this, [this] { busy_->set_active(false); });
}

void COVSetupWindow::StartUp()
{
    // Tasks run in order, so the data root is prepared before the first reload reads the
    // configuration. If the preparation fails, the error is shown and the reload still runs.
    thread_.QueueTask(task::PrepareDataRoot{});
    thread_.QueueTask(task::Reload{});
    thread_.start();

    QSettings settings;
    qt::RestoreWindowGeometry(settings, qt::kMainWindowGroup, *this, kSmallestSize);
    // Read after the constructor has set the default widths, so that saved ones can replace them.
    qt::ReadColumnWidths(settings, kColumnWidthsArray, *list_->header());
}

void COVSetupWindow::closeEvent(QCloseEvent* event)
{
    // Signals emitted from here on no longer reach the window, so a late error does not open a
    // message box over it. The connections to model_ remain.
    thread_.disconnect(this);
    // This only asks the thread to end; the destructor of thread_ waits for it.
    thread_.Stop();

    QSettings settings;
    qt::WriteColumnWidths(settings, kColumnWidthsArray, *list_->header());
    qt::SaveWindowGeometry(settings, qt::kMainWindowGroup, *this);
    QMainWindow::closeEvent(event);
}

void COVSetupWindow::SlotToUpdateInstalledPrinters(const PrinterTable& printers)
{
    model_.set_printers(printers);
    // Queued ahead of the queries, each of which may take up to a minute, so that the relay marks
    // need not wait for slow gateways.
    thread_.QueueTask(task::CheckRelay{printers});
    // With a task for each printer, every answer shows as soon as it comes.
    for (const PrinterEntry& printer : printers)
        thread_.QueueTask(task::Query{printer});
}

void COVSetupWindow::SlotToDisplayError(const QString& text)
{
    qt::show_error(this, kErrorTitle, text);
}

void COVSetupWindow::OnAddButton()
{
    if (AreClientProgramsRunning())
        return SlotToDisplayError(
            tr("You can't add new or delete existing printer while Orvalestra and/or queuedeck are running."));

    CAddPrinterWizard wizard(this);
    if (wizard.exec() != QDialog::Accepted)
        return;
    // A request that would replace a printer is dropped unless the user agrees.
    if (const AddPrinterRequest request = wizard.request(); ConfirmReplacePrinter(request))
        thread_.QueueTask(task::Add{request});
}

bool COVSetupWindow::ConfirmReplacePrinter(const AddPrinterRequest& request)
{
    const QString host = DisplayHostName(request.host);
    // Hosts are compared as displayed, so two different names of this computer match, both being
    // "localhost".
    const auto is_replaced = [&](const PrinterEntry& printer) {
        return printer.name == request.name && DisplayHostName(printer.host) == host;
    };
    // For a new printer none_of is true and the question is never asked.
    return std::ranges::none_of(model_.printers(), is_replaced) ||
           qt::ask_yes_no(this, tr("Such printer already exists"),
                          tr("Would you like to replace printer %1 @ %2?").arg(to_qt(request.name), host));
}

void COVSetupWindow::OnDeleteButton()
{
    if (AreClientProgramsRunning())
        return SlotToDisplayError(tr("You can't delete printer while Orvalestra and/or queuedeck are running."));
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    // Past this check the selection has exactly one row, which front() below relies on.
    if (selected.size() != 1)
        return qt::show_warning(this, tr("Warning"), tr("Choose single printer to delete."));

    // A copy, since the list may be refreshed while the question is open.
    const PrinterId printer = id_of(model_.printers().at(selected.front().row()));
    // The question is shown as rich text, so names are escaped; a "<" in one would otherwise be
    // read as markup.
    const QString question =
        tr("<p>Delete printer %1 at %2?</p><p>All settings for this printer, including saved and "
           "active print jobs, will be removed.</p>")
            .arg(to_qt(printer.name).toHtmlEscaped(), DisplayHostName(printer.host).toHtmlEscaped());
    if (qt::ask_yes_no(this, tr("Delete printer"), question, Qt::RichText))
        thread_.QueueTask(task::Delete{printer});
}

void COVSetupWindow::OnRelayButton()
{
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    if (selected.size() != 1)
        return qt::show_warning(this, tr("Warning"), tr("Choose single printer to add Relay option."));
    // The task holds a copy of the entry, so a list refreshed before it runs does not change which
    // printer gets the relay.
    thread_.QueueTask(task::AddRelay{model_.printers().at(static_cast<std::size_t>(selected.front().row()))});
    // Disabled at once, so that a second click does not queue the same relay again. Clicking a row
    // evaluates the button anew.
    relay_button_->setEnabled(false);
}

void COVSetupWindow::OnPrinterClicked(const QModelIndex& index)
{
    // For a newly listed printer the relay check runs before its query, so by the time
    // SupportsRelayPrinter can be true the relay mark is known too. An answer that arrives after
    // the click takes effect at the next one.
    relay_button_->setEnabled(!model_.HasRelayPrinter(index.row()) && model_.SupportsRelayPrinter(index.row()));
}

void COVSetupWindow::OnCustomContextMenu(const QPoint& point)
{
    const QModelIndex index = list_->indexAt(point);
    // A click below the last row hits no printer and opens no menu.
    if (!index.isValid())
        return;
    // Entry and kind are copied now, because the menu and the dialogs run event loops of their
    // own, in which a new list may replace the table.
    const PrinterEntry printer = model_.printers().at(index.row());
    const bool is_vok = model_.IsVokPrinter(index.row());
    // The point is relative to the viewport; mapping it from list_ itself would be off by the
    // height of the header.
    const QPoint position = list_->viewport()->mapToGlobal(point);

    QMenu menu(this);
    menu.addAction(is_vok ? tr("Switch the host for V.O.K. printer") : tr("Switch how the printer is connected"));
    // Dismissing the menu gives null. With a single action, anything else means that it was
    // chosen.
    if (!menu.exec(position))
        return;
    // Before its query has answered, a printer counts as not V.O.K. and gets the connection
    // dialog.
    if (is_vok)
        OnSwitchHost(printer, position);
    else
        OnSwitchConnection(printer, position);
}

void COVSetupWindow::OnSwitchHost(const PrinterEntry& printer, const QPoint& position)
{
    const QString current = DisplayHostName(printer.host);
    const std::string host = CSwitchHostDialog(current, this).ask_at(position).toStdString();
    // Compared as displayed, so typing another name of this computer over "localhost" is no
    // change. An emptied field cancels.
    if (host.empty() || DisplayHostName(host) == current)
        return;
    qDebug() << "Replacing" << current << "with" << DisplayHostName(host) << "for printer" << to_qt(printer.name);
    // Any name of this computer is passed on as the one constant, other hosts as typed.
    thread_.QueueTask(task::SwitchHost{id_of(printer), is_local_host(host) ? std::string(kLocalPrinterHost) : host});
}

void COVSetupWindow::OnSwitchConnection(const PrinterEntry& printer, const QPoint& position)
{
    // The stored device is edited, not the text in the list: a row that reads "USB" for "epusb"
    // opens with "epusb".
    const QString current = to_qt(printer.device);
    const QString device = CSwitchConnectionDialog(current, this).ask_at(position);
    if (device.isEmpty() || device == current)
        return;
    qDebug() << "Replacing" << current << "with" << device << "for printer" << to_qt(printer.name);
    thread_.QueueTask(task::SwitchConnection{id_of(printer), device.toStdString()});
}

} // namespace ov::setup
