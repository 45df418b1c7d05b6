// The templates editor's Template tab: the current template's name and size, its background, and New, Save and
// Delete.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace ov::app {

class CTemplatesWnd;

class CTemplateWidget : public QWidget {
    Q_OBJECT
public:
    explicit CTemplateWidget(CTemplatesWnd& editor, QWidget* parent = nullptr);

    /// Sizes in inches, shown in the display unit.
    void ShowTemplate(float width, float height, const QString& name, bool has_background);
    /// Without a template the tab shows none and takes nothing.
    void ShowNoTemplate();
    /// Save, the name and the size need a template being edited, Delete a chosen entry of the list.
    void EnableActions(bool has_template, bool has_entry);

private:
    void OnNew();
    void OnSave();
    void OnDelete();
    void OnTemplateDimensions();
    void OnNameEdited(const QString& text);
    void OnAddBackground();
    QString Shown(double inches) const;

    CTemplatesWnd& editor_;
    QLineEdit* nameEdit_;
    QLineEdit* widthEdit_;
    QLineEdit* heightEdit_;
    QPushButton* saveButton_;
    QPushButton* deleteButton_;
    QPushButton* newButton_;
    QPushButton* backgroundButton_;
};

} // namespace ov::app
