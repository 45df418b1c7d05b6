// The printer state's messages and its description query, as the user sees them: message boxes with the product's
// title, and the progress window over the main window.
#pragma once

#include "printing/model/printer_state.h"

class QWidget;

namespace ov::app {

class CPrinterStateDialogs : public PrinterStateHost {
public:
    explicit CPrinterStateDialogs(QWidget* main_window) : main_window_(main_window) {}

    void ShowCritical(const QString& text) override;
    FetchedDescription RunDescriptionQuery(const DescriptionQuery& query) override;

private:
    QWidget* main_window_;
};

} // namespace ov::app
