// The templates editor's Links tab: a chain of saved templates built by dragging them from the editor's list, named,
// saved as a linked template, listed, reopened and deleted.
#pragma once

#include <QWidget>

class QGraphicsScene;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ov::app {

class CLinkedTemplatesView;
class CTemplatesListWidget;

class CLinksWidget : public QWidget {
    Q_OBJECT
public:
    /// Chains templates dragged from `templates`, and unlinks those dragged back onto it.
    explicit CLinksWidget(CTemplatesListWidget& templates, QWidget* parent = nullptr);

    void ReloadList(const QString& name_to_select);
    CLinkedTemplatesView& ChainView() const { return *chainView_; }

public slots:
    void SlotToUnlinkTemplate(QString name);
    void OnSave();
    void OnDelete();
    void OnNew();
    void OnCurrentTemplateChange(QListWidgetItem* current, QListWidgetItem* previous);

private:
    void Refuse(const QString& title, const QString& text);

    QGraphicsScene* chainScene_;
    CLinkedTemplatesView* chainView_;
    QListWidget* savedList_;
    QPushButton* saveButton_;
    QPushButton* deleteButton_;
    QPushButton* newButton_;
    QLineEdit* nameEdit_;
};

} // namespace ov::app
