// OVSetup's main window. It changes nothing itself: every action ends in a task for the set-up thread.
#pragma once

#include "setup/ovsetup/printer_list_model.h"
#include "setup/ovsetup/setup_thread.h"

#include <QMainWindow>

class QPushButton;
class QTreeView;

namespace ov::qt {
class CChasingBars;
}

namespace ov::setup {

class COVSetupWindow : public QMainWindow {
    Q_OBJECT

public:
    COVSetupWindow();

    /// Starts the thread, has the printers read, and restores the window's state.
    void StartUp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* make_printers_group();
    QLayout* make_button_row();
    void make_help_menu();
    void connect_thread();

    void SlotToUpdateInstalledPrinters(const PrinterTable& printers);
    void SlotToDisplayError(const QString& text);

    void OnAddButton();
    void OnDeleteButton();
    void OnRelayButton();
    void OnPrinterClicked(const QModelIndex& index);
    void OnCustomContextMenu(const QPoint& point);
    void OnSwitchHost(const PrinterEntry& printer, const QPoint& position);
    void OnSwitchConnection(const PrinterEntry& printer, const QPoint& position);

    /// True when the request replaces no printer, or the user agrees that it does.
    bool ConfirmReplacePrinter(const AddPrinterRequest& request);

    CReadOnlyItemModel model_;
    COVSetupThread thread_;
    qt::CChasingBars* busy_;
    QTreeView* list_;
    QPushButton* relay_button_ = nullptr;
};

} // namespace ov::setup
