// The Toolset: the floating, always-on-top window that stacks the corrections window's tools. Mode 0 has the tone
// curves, the cast, the histograms, the gamut and the sharpening; mode 1, for a printer that the system's driver
// prints on, the gamut and the sharpening alone. The gamut tool is the narrow-gamut one when the printer profile
// carries gray-conversion data, else the wide-gamut one.
#pragma once

#include <QDialog>
#include <QPoint>

#include <optional>

class QStackedWidget;

namespace ov::app {

class CCastControls;
class CHistogramsControls;
class CNarrowGamutControls;
class CSharpeningControls;
class CTonesGradation;
class CWideGamutControls;
struct ProgramContext;

class CCorrectionsControls : public QDialog {
    Q_OBJECT

public:
    /// `context` outlives the window; `narrow` chooses the narrow-gamut tool.
    CCorrectionsControls(int mode, bool narrow, const ProgramContext& context, QWidget* parent = nullptr);

    /// Null where the mode has no such tool.
    QStackedWidget* Stack() const { return stack_; }
    CTonesGradation* TonePanel() const { return tone_; }
    CCastControls* CastPanel() const { return cast_; }
    CHistogramsControls* HistogramsPanel() const { return histograms_; }
    CWideGamutControls* WideGamutPanel() const { return wide_; }
    CNarrowGamutControls* NarrowGamutPanel() const { return narrow_; }
    CSharpeningControls* SharpeningPanel() const { return sharpening_; }

public slots:
    /// Shows the tool's page, where the window was last closed.
    void ActivateTab(int inTab);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedWidget* stack_ = nullptr;
    CTonesGradation* tone_ = nullptr;
    CCastControls* cast_ = nullptr;
    CHistogramsControls* histograms_ = nullptr;
    CWideGamutControls* wide_ = nullptr;
    CNarrowGamutControls* narrow_ = nullptr;
    CSharpeningControls* sharpening_ = nullptr;
    std::optional<QPoint> closedAt_;
};

} // namespace ov::app
