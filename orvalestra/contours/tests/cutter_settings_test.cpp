/*
 * Drives the cutter settings panel through its widgets and checks what reaches the preferences,
 * the summary text and the two redraw callbacks. A change is written to the preferences at once,
 * while the popup behind the gear button stores its model and connection when it closes. The
 * layout and page counters show which kind of redraw a change asked for, so tests reset them
 * whenever a setup step may have counted.
 */
#include "contours/ui/cutter_settings.h"
#include "shell/records/app_preferences.h"
#include "tests/support/qt/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

class CutterPanel : public testing::Test {
protected:
    CutterPanel()
    {
        // Connected before the settings are loaded, so that the summary sent by loading is
        // recorded; the first test reads it as "Off".
        QObject::connect(&panel, &CCutterSettings::CutterSettingsChanged,
                         [this](const QString& text) { summaries << text; });
        panel.LoadSettings();
        // Loading may call the callbacks too; from here on the counters hold only what a test
        // causes.
        layouts = pages = 0;
    }

    // The preferences and counters stand before the panel because it is constructed with
    // references to them.
    SAppPreferences preferences;
    int layouts = 0;
    int pages = 0;
    CCutterSettings panel{preferences, {.refreshLayout = [this] { ++layouts; }, .refreshPage = [this] { ++pages; }}};
    QStringList summaries;
};

TEST_F(CutterPanel, TheSummaryNamesTheShapeWhileCutting)
{
    EXPECT_EQ(summaries.last(), "Off");
    // Choosing a shape while cutting is off does not refresh the page; the single refresh expected
    // below comes from checking the group.
    panel.Type().setCurrentIndex(2);
    panel.Group().setChecked(true);
    EXPECT_TRUE(preferences.EngageCutter);
    EXPECT_EQ(preferences.CutOutShape, 2);
    EXPECT_EQ(summaries.last(), "Cut Ellipse");
    EXPECT_EQ(pages, 1) << "the margins depend on cutting";
    panel.Group().setChecked(false);
    EXPECT_EQ(summaries.last(), "Off");
}

TEST_F(CutterPanel, ValuesGoToThePreferencesAndRedrawWhatTheyChange)
{
    panel.HangerSize().setValue(0);
    // The lowest value is shown as words instead of a number, yet is stored as a plain 0.
    EXPECT_EQ(panel.HangerSize().text(), "Kiss Cut");
    EXPECT_EQ(preferences.CutHangerSizeTenth, 0);
    EXPECT_EQ(preferences.CutHangerSize, 0.0);
    panel.HangerSize().setValue(12);
    EXPECT_EQ(preferences.CutHangerSizeTenth, 12);
    // The size is kept twice, in tenths of a millimetre and in inches. An inch has 254 tenths, so
    // 12 becomes about 0.047.
    EXPECT_DOUBLE_EQ(preferences.CutHangerSize, 12 / 254.0);

    panel.Radius().setValue(0.5);
    EXPECT_EQ(preferences.CutOutRadius, 0.5);
    EXPECT_EQ(layouts, 0) << "the radius only shows on rounded rectangles";
    panel.Type().setCurrentIndex(1);
    // Changing the shape may ask for a layout itself, so the count starts again before the radius
    // changes.
    layouts = 0;
    panel.Radius().setValue(0.25);
    EXPECT_EQ(layouts, 1);

    panel.BlindCutting().setChecked(true);
    EXPECT_TRUE(preferences.CutBlindMode);
    EXPECT_EQ(pages, 1);
    panel.ImageProtection().setChecked(false);
    panel.NoSorting().setChecked(true);
    panel.Spread().setValue(-0.125);
    EXPECT_FALSE(preferences.CutImageProtection);
    EXPECT_TRUE(preferences.CutNoSorting);
    EXPECT_EQ(preferences.SpaceBetweenCutAndImage, -0.125);
}

TEST_F(CutterPanel, ThePopupOffersTheNetworkOnlyForNetworkCuttersAndStoresOnClosing)
{
    panel.show();
    panel.Group().setChecked(true);
    EXPECT_EQ(pages, 1);
    pages = 0;
    preferences.CutterModel = 1;
    preferences.CutterConnection = "10.0.0.7";
    test::with_dialog([&] { panel.Gear().click(); },
                      [](QWidget& shown) {
                          auto& popup = static_cast<CCutterParamsPopup&>(shown);
                          EXPECT_TRUE(popup.AddressButton().isChecked());
                          EXPECT_EQ(popup.Address().text(), "10.0.0.7");
                          // Picking a model without a network has to switch to USB, and disable
                          // and empty the address, or closing would store an address that the
                          // cutter cannot use.
                          popup.Model().setCurrentIndex(2);
                          EXPECT_TRUE(popup.Usb().isChecked()) << "the CE Lite-50 has no network";
                          EXPECT_FALSE(popup.AddressButton().isEnabled());
                          EXPECT_FALSE(popup.Address().isEnabled());
                          EXPECT_TRUE(popup.Address().text().isEmpty());
                          popup.close();
                      },
                      CCutterParamsPopup::staticMetaObject);
    EXPECT_EQ(preferences.CutterModel, 2);
    EXPECT_EQ(preferences.CutterConnection, "USB");
    // The page is refreshed once, for the changed model, and only after the popup has closed.
    EXPECT_EQ(pages, 1);

    // The stored connection is recognised as USB whatever its case.
    preferences.CutterConnection = "usb";
    preferences.CutterModel = 0;
    test::with_dialog([&] { panel.Gear().click(); },
                      [](QWidget& shown) {
                          auto& popup = static_cast<CCutterParamsPopup&>(shown);
                          EXPECT_TRUE(popup.Usb().isChecked());
                          popup.close();
                      },
                      CCutterParamsPopup::staticMetaObject);
    // The counter was not reset after the first popup, so 1 means that the second one added
    // nothing.
    EXPECT_EQ(pages, 1) << "an unchanged model leaves the page";
}

TEST_F(CutterPanel, Screenshot)
{
    panel.Group().setChecked(true);
    panel.Type().setCurrentIndex(1);
    panel.HangerSize().setValue(0);
    panel.show();
    EXPECT_EQ(summaries.last(), "Cut Rounded Rect");
    test::screenshot(panel, "cutter_settings");
}

} // namespace
} // namespace ov::app
