// The options dialog of a printer described by an XML media document: substrate, quality and the quality's settings,
// edited on a copy of the catalogue's media that only OK writes back, and a fresh query of what the printer holds.
#pragma once

#include "printing/model/latex_media_catalog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSlider;

namespace ov::app {

class PrinterState;
class CLatexMediaDlg;

/// A profile file name of more than 54 characters shows its first and last 18 around "...".
QString ShortProfileName(const QString& file_name);

/// One setting of a quality: a check box for an on/off setting, else a slider with a spin box.
class CLatexSettingWidget : public QWidget {
    Q_OBJECT

public:
    CLatexSettingWidget(CLatexMediaDlg& dialog, LatexSetting setting);

    QCheckBox* CheckBox() const { return check_; }
    QSlider* Slider() const { return slider_; }

public slots:
    void UpdateCheckBox(int state);
    void UpdateSlider(int value);

private:
    CLatexMediaDlg& dialog_;
    LatexSetting setting_;
    QCheckBox* check_ = nullptr;
    QSlider* slider_ = nullptr;
};

class CLatexMediaDlg : public QDialog {
    Q_OBJECT

public:
    explicit CLatexMediaDlg(PrinterState& state, QWidget* parent = nullptr);

    void Populate();
    QString SelectedSubstrateName() const;
    /// Stores a changed value in the dialog's copy of the media.
    void StoreSetting(const QString& name, const QString& value);

    const QList<LatexMedium>& Media() const { return media_; }
    QCheckBox& ShowOnlyLoaded() const { return *loaded_; }
    QPushButton& QueryButton() const { return *query_; }
    QComboBox& Substrates() const { return *substrates_; }
    QComboBox& Qualities() const { return *qualities_; }
    QListWidget& Settings() const { return *settings_; }

public slots:
    void accept() override;
    void OnMediaChange(int index);
    void OnQualityChange(int index);
    void OnShowOnlyLoaded(int state);
    void OnQueryPrinter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PrinterState& state_;
    QList<LatexMedium> media_;
    QCheckBox* loaded_;
    QPushButton* query_;
    QComboBox* substrates_;
    QComboBox* qualities_;
    QListWidget* settings_;
    int substrate_ = 0;
    int quality_ = 0;
};

} // namespace ov::app
