// The page size of the user's own: typed, or picked from the named sizes that every printer shares, and held to what
// the current printer can print. Sizes are typed in the display unit and kept in inches.
#pragma once

#include "printing/model/custom_size_rules.h"
#include "shell/records/global_settings.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ov::app {

class CCustomSizeDlg : public QDialog {
    Q_OBJECT

public:
    /// `current` is the printer's current page size, which the fields start with.
    CCustomSizeDlg(QList<SCustomPageSize>& sizes, const CustomSizeLimits& limits, SizeInches current, DisplayUnit unit,
                   QWidget* parent = nullptr);

    float ChosenWidth() const { return chosen_.width; }
    float ChosenLength() const { return chosen_.height; }

    QListWidget& Names() const { return *list_; }
    QLineEdit& NameField() const { return *name_; }
    QLineEdit& WidthField() const { return *width_; }
    QLineEdit& HeightField() const { return *height_; }

public slots:
    void OnCurrentSizeChange(QListWidgetItem* current, QListWidgetItem* previous);
    void OnSaveButton();
    void OnDeleteButton();
    void OnOkButton();
    void OnCancelButton();

private:
    std::optional<SizeInches> ReadFields();
    bool Refused(SizeInches size, bool check_minimum);
    void ShowSize(SizeInches size);

    QList<SCustomPageSize>& sizes_;
    CustomSizeLimits limits_;
    DisplayUnit unit_;
    SizeInches chosen_;
    QListWidget* list_;
    QLineEdit* name_;
    QLineEdit* width_;
    QLineEdit* height_;
};

} // namespace ov::app
