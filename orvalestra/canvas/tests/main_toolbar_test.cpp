/*
 * Drives the canvas toolbar inside a shown main window and checks what its actions do to the scene
 * behind it. A test triggers an action by its text, or sends mouse events to the align button, and
 * then reads the result from the scene, from the warnings the fixture's shell recorded or from the
 * recorded zoom calls. Whether a warning is accepted is set beforehand through the shell, so the
 * delete tests run without a dialog. The drag tests work in window coordinates, because the
 * alignment grid opens where the mouse was pressed and not inside the button.
 */
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/canvas_tools.h"
#include "canvas/ui/main_toolbar.h"
#include "scene_fixture.h"
#include "shell/records/warning_kinds.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

struct ToolbarFixture : SceneFixture {
    ToolbarFixture()
    {
        window.resize(800, 600);
        // The callback only records the direction, true for in, so a test can check both the calls
        // and their order without a real zoom.
        toolbar = new CMainToolbar(&window, *scene, [this](bool in) { zooms.push_back(in); });
        window.addToolBar(Qt::LeftToolBarArea, toolbar);
        window.show();
        // The drag tests need an exposed window: isVisible() stays false for a child of a hidden
        // window, and mapped positions are settled only after layout.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Takes the first action whose text matches exactly, including case. ADD_FAILURE stands in for
    // FAIL here because gtest's fatal macros return without a value and do not compile in a
    // function that returns one.
    QAction* Action(const QString& text) const
    {
        for (QAction* action : toolbar->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }

    /// The window's point of the button's centre.
    QPoint ButtonCentre() const
    {
        CAlignToolButton& button = toolbar->AlignButton();
        return button.mapTo(&window, button.rect().center());
    }

    QMainWindow window;
    // Owned by window through the Qt parent given at construction, so it is not deleted here. The
    // window belongs to the derived fixture and therefore goes, toolbar included, before the scene
    // in the base that the toolbar refers to.
    CMainToolbar* toolbar = nullptr;
    std::vector<bool> zooms;
};

TEST(MainToolbar, HoldsTheThirteenActionsInOrderEachWithItsDrawnIconAndTheAlignButtonLast)
{
    ToolbarFixture f;
    EXPECT_EQ(f.toolbar->objectName(), "OVMainToolbar");
    EXPECT_EQ(f.toolbar->windowTitle(), "Tools");
    QStringList texts;
    for (QAction* action : f.toolbar->actions()) {
        texts << action->text();
        // The last action stands for the align button's widget. Its text is empty and it is exempt
        // from the icon check.
        if (action != f.toolbar->actions().last()) {
            EXPECT_FALSE(action->icon().pixmap(24, 24).isNull()) << action->text().toStdString();
        }
    }
    EXPECT_EQ(texts,
              QStringList({"Zoom In", "Zoom Out", "Rotate Counter-Clockwise", "Rotate Clockwise", "Flip Horizontally",
                           "Flip Vertically", "Fit to Margins", "Fit Page", "Center on Page", "Restore Original Size",
                           "Delete Region", "Delete All Regions", "Add Text", ""}));
    EXPECT_EQ(f.toolbar->widgetForAction(f.toolbar->actions().last()), &f.toolbar->AlignButton());

    f.Action("Zoom In")->trigger();
    f.Action("Zoom Out")->trigger();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(f.zooms, (std::vector<bool>{true, false}));

    // The screen's 96 dots per inch are 100 %, 192 are 200 %.
    EXPECT_FLOAT_EQ(WindowsDisplayScale(f.screens), 1.0f);
    f.screens.PinLogicalDpi(192);
    EXPECT_FLOAT_EQ(WindowsDisplayScale(f.screens), 2.0f);
}

// Runs the same two actions with nothing to delete, with the question declined and with it
// accepted. The count of warnings carries through the whole test, so a question too many at one
// step shows up at a later one.
TEST(MainToolbar, DeletesAskByTheirKindOfWarningAndDeclinedLeaveTheLayout)
{
    ToolbarFixture f;
    // Nothing to delete: no question.
    f.Action("Delete Region")->trigger();
    f.Action("Delete All Regions")->trigger();
    EXPECT_TRUE(f.shell.warnings.empty());

    Cv10Region* a = f.Add(1, 1, 1, 1);
    Cv10Region* b = f.Add(3, 1, 1, 1);
    f.scene->SetActiveRegion(nullptr);
    f.Action("Delete Region")->trigger();
    EXPECT_TRUE(f.shell.warnings.empty()) << "without a current picture nothing is asked";

    // Delete All makes the first picture current before it asks.
    f.shell.acceptWarnings = false;
    f.Action("Delete All Regions")->trigger();
    // Fatal on purpose: the next lines index the list, which would be out of range if no question
    // had been asked.
    ASSERT_EQ(f.shell.warnings.size(), 1u);
    EXPECT_EQ(f.shell.warnings[0].text, "Delete ALL images on all pages?");
    EXPECT_EQ(f.shell.warnings[0].kind, kWarnDeleteAllRegions);
    EXPECT_EQ(f.scene->ActiveRegion(), a);
    EXPECT_EQ(f.scene->Regions().size(), 2);

    // With b current, the accepted delete further down must remove b and leave a, which tells it
    // apart from deleting the first picture.
    f.scene->SetActiveRegion(b);
    f.Action("Delete Region")->trigger();
    ASSERT_EQ(f.shell.warnings.size(), 2u);
    EXPECT_EQ(f.shell.warnings[1].text, "Delete selected image?");
    EXPECT_EQ(f.shell.warnings[1].kind, kWarnDeleteRegion);
    EXPECT_EQ(f.scene->Regions().size(), 2);

    f.shell.acceptWarnings = true;
    f.Action("Delete Region")->trigger();
    EXPECT_EQ(f.scene->Regions(), QList<Cv10Region*>{a});
    // A second picture again, so that Delete All has more than the current one to remove.
    f.Add(5, 1, 1, 1);
    f.Action("Delete All Regions")->trigger();
    EXPECT_TRUE(f.scene->Regions().isEmpty());
    // Two declined and two accepted questions make four.
    EXPECT_EQ(f.shell.warnings.size(), 4u);
}

TEST(MainToolbar, TheTextToolIsOnWhileItsActionIsChecked)
{
    ToolbarFixture f;
    QAction* text = f.Action("Add Text");
    ASSERT_TRUE(text->isCheckable());
    // Triggering a checkable action toggles it, so the first trigger turns the mode on and the
    // second turns it off.
    text->trigger();
    EXPECT_TRUE(f.scene->Tools().HasMode(SceneMode::TextPlacement));
    text->trigger();
    EXPECT_FALSE(f.scene->Tools().HasMode(SceneMode::TextPlacement));
}

TEST(MainToolbar, ADragReleasedOverACellAlignsByItsCodeAndOutsideTheGridSendsNothing)
{
    ToolbarFixture f;
    f.Add(1, 1, 1, 1);
    f.Add(3, 2, 2, 1);
    // Both pictures must be selected, since a press with a single one selected warns and opens no
    // grid.
    for (Cv10Region* region : f.scene->Regions())
        CanvasSelection::SetSelected(*region, true);
    CAlignToolButton& button = f.toolbar->AlignButton();
    QSignalSpy sent(&button, &CAlignToolButton::SignalAlignmentSelected);

    const QPoint press = f.ButtonCentre();
    // Performs one whole drag from the button's centre to a point given relative to the press. The
    // grid's top left corner lies at the press, so the offset is also the position inside the
    // grid. The grid pointer is read again after the release, which relies on the grid being
    // hidden there and not destroyed.
    const auto drag_to = [&](QPoint offset) {
        QTest::mousePress(&button, Qt::LeftButton, {}, button.mapFrom(&f.window, press));
        CTransparentAlignmentModes* modes = button.Modes();
        EXPECT_TRUE(modes && modes->isVisible());
        if (modes) {
            EXPECT_EQ(modes->geometry(), QRect(press, QSize(96, 64)));
        }
        EXPECT_EQ(button.frameShape(), QFrame::Panel);
        const QPoint at = button.mapFrom(&f.window, press + offset);
        // A move has no button of its own, hence NoButton, but lists the left one as held, as Qt
        // reports it during a drag.
        QMouseEvent move(QEvent::MouseMove, at, button.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&button, &move);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, at);
        EXPECT_FALSE(modes && modes->isVisible());
        EXPECT_EQ(button.frameShape(), QFrame::NoFrame);
    };
    // Row-major: the cell at column c, row r sends r * 3 + c.
    for (int code = 0; code < 6; ++code) {
        // Aims at the middle of a 32 pixel cell: code 4 is column 1, row 1, so the offset is (48,
        // 48).
        drag_to(QPoint((code % 3) * 32 + 16, (code / 3) * 32 + 16));
        ASSERT_EQ(sent.size(), code + 1);
        EXPECT_EQ(sent.last().at(0).toUInt(), static_cast<uint>(code));
    }
    // One point each past the right edge at 96, below the bottom edge at 64 and left of the grid.
    for (const QPoint outside : {QPoint(100, 10), QPoint(10, 70), QPoint(-5, 10)})
        drag_to(outside);
    EXPECT_EQ(sent.size(), 6);

    // Connected to the scene: the right edges line up with the current picture's.
    Cv10Region* current = f.scene->ActiveRegion();
    // Which of the two is current is left to the scene, so the other one is looked up.
    Cv10Region* other = f.scene->Regions().first() == current ? f.scene->Regions().last() : f.scene->Regions().first();
    // Column 2, row 1, which is code 5.
    drag_to(QPoint(2 * 32 + 16, 32 + 16));
    EXPECT_DOUBLE_EQ(other->sceneBoundingRect().right(), current->sceneBoundingRect().right());
}

TEST(MainToolbar, PressingTheAlignButtonWithOnePictureSelectedWarnsAndOpensNoGrid)
{
    ToolbarFixture f;
    f.Add(1, 1, 1, 1);
    f.Add(3, 2, 2, 1);
    // Leaves one of the two pictures selected; the assertion after it confirms that precondition.
    CanvasSelection::SetSelected(*f.scene->Regions().first(), false);
    ASSERT_EQ(f.scene->SelectedRegionCount(), 1);
    CAlignToolButton& button = f.toolbar->AlignButton();
    QSignalSpy sent(&button, &CAlignToolButton::SignalAlignmentSelected);

    QString title, text;
    // Armed before the press because the modal box runs its own event loop inside it and would
    // otherwise block the test. The timer fires in that loop, notes the texts and closes the box.
    // If no box appears, both strings stay empty and the comparisons fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
    EXPECT_EQ(title, "Warning");
    EXPECT_EQ(text, "Select more than one region, then choose an alignment option to align them to the first one "
                    "selected.");
    EXPECT_EQ(button.Modes(), nullptr);
    EXPECT_EQ(button.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(sent.size(), 0);
}

} // namespace
} // namespace ov::app::testing
