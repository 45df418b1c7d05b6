/*
 * Turns the printer state's host calls into dialogs owned by the main window.
 */
#include "printing/ui/printer_state_dialogs.h"

#include "printing/ui/media_parser_progress_dlg.h"
#include "qt/messages.h"

namespace ov::app {

void CPrinterStateDialogs::ShowCritical(const QString& text)
{
    qt::show_error(main_window_, QStringLiteral("Orvalestra 12.0"), text);
}

FetchedDescription CPrinterStateDialogs::RunDescriptionQuery(const DescriptionQuery& query)
{
    // A fresh dialog serves one query and is destroyed as the answer returns.
    CMediaParserProgressDlg dialog(query, main_window_);
    return dialog.RunQuery();
}

} // namespace ov::app
