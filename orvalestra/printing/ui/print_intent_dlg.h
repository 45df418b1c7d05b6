// Before a layout prints: the printer it goes to and the job's main settings, to confirm or cancel. The user can
// switch the question off; the dialog keeps its geometry and column widths.
#pragma once

#include "shell/records/program_context.h"

#include <QDialog>

class QCheckBox;
class QTableWidget;

namespace ov::app {

class CPrintIntentDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kWindowGroup = "PrintIntentWindowState";
    static constexpr const char* kWidthsArray = "PrintIntentColumsWidthsArray";
    static constexpr const char* kWidthKey = "PrintIntentColumnWidth";

    /// `summary` alternates parameter and value.
    CPrintIntentDlg(const ProgramContext& context, const QString& printer, const QStringList& summary,
                    QWidget* parent = nullptr);
    ~CPrintIntentDlg() override;

    /// 1 at once, showing nothing, when the question is switched off.
    int exec() override;

    QTableWidget& Table() const { return *table_; }
    QCheckBox& DoNotShow() const { return *doNotShow_; }

public slots:
    void accept() override;

private:
    const ProgramContext& context_;
    QTableWidget* table_;
    QCheckBox* doNotShow_;
};

} // namespace ov::app
