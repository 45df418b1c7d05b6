/*
 * Drives the contouring panel's widgets by object name and checks what reaches the session's
 * parameters, the panel's cut block and its signals. The fixture connects a panel to a session
 * whose tracer program does not exist, so no test here looks at traced contours. Changes in the
 * widgets go through the panel into session->Params(), while SetParams followed by
 * UpdateFromParams goes the other way and must not start a pass.
 */
#include "contours/model/contouring_session.h"
#include "contours/ui/contouring_controls.h"
#include "shell/records/app_preferences.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace ov::app {
namespace {

class ContouringControlsTest : public testing::Test {
protected:
    ContouringControlsTest()
    {
        auto pixels = std::make_shared<HiResDataRecord>();
        pixels->width = 300;
        pixels->height = 200;
        pixels->channels = 3;
        pixels->bytesPerSample = 1;
        pixels->HoldInMemory();
        session = std::make_unique<ContouringSession>(
            pool,
            ContourPicture{.pixels = pixels,
                           .converter = imaging::MakeDisplayConverter(3, [](auto, auto) {}),
                           .natural_width_in = 3,
                           .natural_height_in = 2},
            TracerCall{.program = "/nonexistent/contourtracer"});
        // The hanger test looks for these two values in the panel's fields.
        preferences.CutHangerSpacing = 2.5;
        preferences.CutHangerSizeTenth = 7;
        panel = std::make_unique<CContouringControls>(preferences);
        panel->ConnectSession(session.get());
    }

    // findChild matches both the widget's type and its object name, so renaming a widget in the
    // panel means changing these tests too.
    template <class Widget>
    Widget& child(const char* name)
    {
        auto* widget = panel->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    // Members are destroyed in reverse order: the panel goes before the session it is connected
    // to, and the session before its pool.
    QThreadPool pool;
    SAppPreferences preferences;
    std::unique_ptr<ContouringSession> session;
    std::unique_ptr<CContouringControls> panel;
};

TEST_F(ContouringControlsTest, ParametersReachTheSession)
{
    // The slider and the spin box count in percent and the session in fractions: 60 becomes 0.6.
    child<QSlider>("threshold slider").setValue(60);
    EXPECT_EQ(child<QSpinBox>("threshold").value(), 60);
    EXPECT_FLOAT_EQ(session->Params().Threshold, 0.6f);
    child<QRadioButton>("High").click();
    EXPECT_EQ(session->Params().Dpi, 127);
    child<QDoubleSpinBox>("offset").setValue(0.125);
    // 0.125 is exact in binary, so it can be compared for equality; 0.6 is not and needs the float
    // comparison.
    EXPECT_EQ(session->Params().Offset, 0.125f);
    EXPECT_FLOAT_EQ(session->Params().Threshold, 0.6f) << "one change leaves the others";
    // The parameters are in the session at once, while the pass that they ask for is still
    // outstanding.
    EXPECT_TRUE(session->Busy());
}

TEST_F(ContouringControlsTest, AResolutionOfNoneOfTheThreeLeavesEveryDetailOff)
{
    // 100 comes last, when 254 has just switched a button on, so a button that stays on by mistake
    // is caught.
    for (const float dpi : {64.0f, 127.0f, 254.0f, 100.0f}) {
        SContouringParams params;
        params.Dpi = dpi;
        panel->SetParams(params);
        panel->UpdateFromParams();
        // Adding the three states also catches two buttons that are on together.
        const int on = child<QRadioButton>("Normal").isChecked() + child<QRadioButton>("High").isChecked() +
                       child<QRadioButton>("Extreme").isChecked();
        EXPECT_EQ(on, dpi == 100 ? 0 : 1) << dpi;
    }
    EXPECT_FALSE(session->Busy()) << "loading the widgets traces nothing";
}

TEST_F(ContouringControlsTest, CutControlsOffShowTheCuttersOwnHangers)
{
    panel->SetCutBlock({.keepOwn = true});
    panel->UpdateFromParams();
    EXPECT_FALSE(child<QGroupBox>("cut controls").isChecked());
    EXPECT_EQ(child<QDoubleSpinBox>("hanger space").value(), 2.5);
    EXPECT_EQ(child<QSpinBox>("hanger size").value(), 7);
    // A hanger space set while the group is off must not switch the cut controls on, yet the value
    // stays and is used once they are.
    child<QDoubleSpinBox>("hanger space").setValue(1);
    EXPECT_TRUE(panel->CutBlock().keepOwn);
    child<QGroupBox>("cut controls").setChecked(true);
    child<QSpinBox>("force").setValue(12);
    // The force of 12 arrives as `first`, the hanger size of 7 from the preferences as `second`,
    // and the hanger space of 1 set earlier as `length`.
    EXPECT_EQ(panel->CutBlock(), (CutOverrides{.keepOwn = false, .first = 12, .second = 7, .length = 1}));
}

TEST_F(ContouringControlsTest, ToolButtonsChooseOneToolAndOffIsViewDragging)
{
    QSignalSpy tools(panel.get(), &CContouringControls::ToolChosen);
    panel->EnableRejectButton(true);
    child<QToolButton>("pencil").click();
    // Choosing the pencil disables the reject button that was enabled just before.
    EXPECT_FALSE(child<QToolButton>("reject").isEnabled());
    child<QToolButton>("select").click();
    EXPECT_FALSE(child<QToolButton>("pencil").isChecked());
    // A second click on the tool in use switches it off, which is told as view dragging.
    child<QToolButton>("select").click();
    // Three clicks give three signals: going from pencil to select must not also announce the
    // pencil's going off. The assertion stops the test before at() would reach past the list.
    ASSERT_EQ(tools.count(), 3);
    EXPECT_EQ(tools.at(0).at(0).toInt(), CContouringControls::kDrawing);
    EXPECT_EQ(tools.at(1).at(0).toInt(), CContouringControls::kSelection);
    EXPECT_EQ(tools.at(2).at(0).toInt(), CContouringControls::kViewDragging);
}

TEST_F(ContouringControlsTest, ReturnInAFieldOfTheWindowSavesNothing)
{
    // A QDialog answers Return by clicking its default button, and push buttons inside one become
    // candidates for that by themselves. The panel therefore has to be tried inside a dialog.
    QDialog window;
    (new QVBoxLayout(&window))->addWidget(panel.get());
    window.show();
    QSignalSpy saved(panel.get(), &CContouringControls::SaveClicked);
    for (const char* field : {"offset", "notch", "diameter"}) {
        auto& box = child<QDoubleSpinBox>(field);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Return);
    }
    EXPECT_EQ(saved.count(), 0);
    // The layout made the window the panel's parent, so the window's destructor would delete a
    // panel that the fixture's unique_ptr also owns.
    panel->setParent(nullptr);
}

TEST_F(ContouringControlsTest, ATracerThatCannotRunIsShown)
{
    // isHidden tells whether the label itself is hidden; isVisible would be false in any case, as
    // the panel is never shown.
    EXPECT_TRUE(child<QLabel>("problem").isHidden());
    emit session->TracerFailed("contourtracer: cannot run potrace: No such file or directory");
    EXPECT_FALSE(child<QLabel>("problem").isHidden());
    EXPECT_THAT(child<QLabel>("problem").text().toStdString(), testing::HasSubstr("cannot run potrace"));
    emit session->TracerWorks();
    EXPECT_TRUE(child<QLabel>("problem").isHidden()) << "the tracer works again";
}

} // namespace
} // namespace ov::app
