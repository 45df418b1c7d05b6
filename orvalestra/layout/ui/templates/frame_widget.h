// The templates editor's Frame tab: frames added at a typed or preset size where the template has room, the
// current frame's place, contents, border and background, and the groups of frames that show one picture alike.
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ov::app {

class CFrameOutline;
class CTemplatesWnd;
struct STemplateFrame;

class CFrameWidget : public QWidget {
    Q_OBJECT
public:
    explicit CFrameWidget(CTemplatesWnd& editor, QWidget* parent = nullptr);

    /// Without an outline, what edits the current frame is disabled.
    void ShowFrame(CFrameOutline* outline);
    /// Frames are added to a template being edited.
    void EnableAdding(bool has_template);
    /// Inches, shown in the display unit.
    void SetFrameValues(double x, double y, double width, double height);
    /// The place of a frame just added, to one decimal more than a selected frame's.
    void ShowAddedFramePosition(double x, double y);
    void SetGutters(float x, float y);
    /// A new frame takes the group chosen in the list, and its colour.
    void GroupNewFrame(STemplateFrame& frame);
    QColor NewGroupColor() const;
    const QList<QColor>& GroupColors() const { return groupColors_; }

private:
    void FrameSizeTriggered(QAction* action);
    void BorderTriggered(QAction* action);
    void OnAddFrame();
    void OnRemoveFrame();
    void OnAddGroup();
    void OnGroupChanged(int index);
    void OnGroupColor();
    void OnBackground();
    void OnPosition();
    void OnContentsMode(int index);
    void OnContentsRotate(int index);
    void AddGroupEntry();
    void ShowSwatch(const QColor& colour, bool enabled);
    QString Shown(double inches, int decimals) const;
    float Inches(const QLineEdit& edit) const;

    CTemplatesWnd& editor_;
    QPushButton* sizeButton_;
    QMenu* sizeMenu_;
    QMenu* borderMenu_;
    QLineEdit* widthEdit_;
    QLineEdit* heightEdit_;
    QLineEdit* xEdit_;
    QLineEdit* yEdit_;
    QLineEdit* gutterXEdit_;
    QLineEdit* gutterYEdit_;
    QPushButton* addFrameButton_;
    QPushButton* removeFrameButton_;
    QPushButton* backgroundButton_;
    QPushButton* borderButton_;
    QComboBox* groupCombo_;
    QComboBox* contentsModeCombo_;
    QComboBox* contentsRotateCombo_;
    QPushButton* addGroupButton_;
    QPushButton* groupColorButton_;
    QFrame* groupSwatch_;
    QList<QColor> groupColors_;
    int lastGroupNumber_ = -1;
};

} // namespace ov::app
