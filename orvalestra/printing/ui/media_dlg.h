// The printer options dialog: the type of paper, for some printers its thickness, and the options the printer's
// description lists, built from and written back to the option switches that jobs carry to the gateway.
#pragma once

#include "printing/model/media_choice.h"
#include "printing/model/media_options.h"

#include <QDialog>

class QComboBox;
class QSlider;
class QSpinBox;

namespace ov::app {

class CMediaDlg : public QDialog {
    Q_OBJECT

public:
    /// `entries` are the description's option entries, `switches` the stored option switches.
    CMediaDlg(QList<MediaChoice> media, const QVariantList& entries, int ink_set, const QString& switches,
              QWidget* parent = nullptr);

    /// Selects the medium of that name and the thickness it opens with.
    void RestoreFromSetup(const QString& media_name);
    /// -1 when the media list is empty.
    int ChosenMediaIndex() const { return chosen_; }
    QString Switches() const { return switches_; }

    QComboBox& TypeOfPaper() const { return *paper_; }
    /// Null without a thickness row.
    QSlider* Thickness() const { return thickness_; }
    /// The widget of each option control, in layout order.
    const std::vector<QWidget*>& OptionWidgets() const { return widgets_; }

public slots:
    void accept() override;
    void OnMediaChange(int index);

private:
    struct Control {
        QWidget* widget = nullptr;
        std::vector<Control> enclosed;
    };
    static Control BuildControl(const MediaOption& option, const MediaOptionState& state);
    static MediaOptionState StateOf(const MediaOption& option, const Control& control);

    QList<MediaChoice> media_;
    std::vector<MediaOption> options_;
    std::vector<Control> controls_;
    std::vector<QWidget*> widgets_;
    QComboBox* paper_;
    QSlider* thickness_ = nullptr;
    QSpinBox* thicknessBox_ = nullptr;
    QStringList tokens_;
    QString switches_;
    int chosen_ = -1;
};

} // namespace ov::app
