// The ANNOTATION row of the print-settings panel: whether the picture's name, with its extension, and the date, with
// the time, are printed beside each picture, and in which size. Each change goes to the preferences at once and the
// canvas shows it.
#pragma once

#include "shell/records/app_preferences.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace ov::app {

/// The summary of the row's header: "Off", or what is printed.
QString AnnotationSummary(bool on, bool name, bool extension, bool date, bool time);

class CAnnotationChooser : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 450;

    /// `changed` is told after every stored change (the canvas redraws the labels).
    CAnnotationChooser(SAppPreferences& preferences, std::function<void()> changed, QWidget* parent = nullptr);

    /// Shows the stored settings without storing them again, then reports the summary.
    void ShowStoredSettings();
    void EmitAnnotationSummary();

    QGroupBox& AnnotationGroup() const { return *annotation_; }
    QGroupBox& NameGroup() const { return *name_; }
    QGroupBox& DateGroup() const { return *date_; }
    QCheckBox& ExtensionBox() const { return *extension_; }
    QCheckBox& TimeBox() const { return *time_; }
    QComboBox& FontList() const { return *font_; }

signals:
    void SignalAnnotationChanged(QString theString);

private slots:
    void PrintAnnotationToggled(bool inNewVal);
    void PrintAnnotationNameToggled(bool inNewVal);
    void PrintAnnotationExtensionToggled(bool inNewVal);
    void PrintAnnotationDateToggled(bool inNewVal);
    void PrintAnnotationTimeToggled(bool inNewVal);
    void PrintAnnotationFontChanged(int inNewIndex);

private:
    void Changed();

    SAppPreferences& preferences_;
    std::function<void()> changed_;
    QGroupBox* annotation_;
    QGroupBox* name_;
    QGroupBox* date_;
    QCheckBox* extension_;
    QCheckBox* time_;
    QComboBox* font_;
};

} // namespace ov::app
