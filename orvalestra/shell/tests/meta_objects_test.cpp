/*
 * Compares the static meta-objects of the shell's windows with a hand-kept table. Each row gives
 * the qualified class name, the direct base and the signals and slots that the class itself adds,
 * written out as signatures. One loop runs the same three checks on each row. No window is
 * created, because the meta-objects are static data, so the test needs no application object.
 */
#include "shell/ui/content/choose_payload_page.h"
#include "shell/ui/content/payload_wizard.h"
#include "shell/ui/generic_browser_dock.h"
#include "shell/ui/ov_application.h"
#include "shell/ui/panel/shadow_slider.h"
#include "shell/ui/preferences/general_preferences.h"
#include "shell/ui/preferences/pages_preferences.h"
#include "shell/ui/preferences/preferences_dialog.h"
#include "shell/ui/warning_dialog.h"
#include "tools/meta_methods.h"

#include <QDockWidget>
#include <QWizard>
#include <QWizardPage>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

TEST(ShellMetaObjects, TheShellsWindowsRegisterTheirNamesBasesSignalsAndSlots)
{
    struct Case {
        // Held by reference: a QMetaObject is recognised by its address, and the static ones
        // outlive the table.
        const QMetaObject& meta;
        const char* name;
        const QMetaObject& base;
        // Access or "signal", name, parameter types and parameter names all belong to the text, so
        // renaming a parameter alone also makes a row fail.
        std::vector<std::string> methods;
    };
    // An empty list means that Methods must return nothing for that class. What Qt's bases declare
    // is not listed, as the CPayloadWizard row shows with its single slot.
    const Case cases[] = {
        {CChoosePayloadPage::staticMetaObject, "ov::app::CChoosePayloadPage", QWizardPage::staticMetaObject, {}},
        {CWarningDoNotShowAgainDlg::staticMetaObject,
         "ov::app::CWarningDoNotShowAgainDlg",
         QDialog::staticMetaObject,
         {}},
        {C_OV_Application::staticMetaObject, "ov::app::C_OV_Application", QApplication::staticMetaObject, {}},
        {CPayloadWizard::staticMetaObject,
         "ov::app::CPayloadWizard",
         QWizard::staticMetaObject,
         {"private AdjustToContent(int id)"}},
        {CPreferencesDlg::staticMetaObject,
         "ov::app::CPreferencesDlg",
         QDialog::staticMetaObject,
         {"signal SignalUnitsChanged()",
          "private SlotOnSharpeningParamsChanged(bool isEnable, int inRadius, float inMagnitude)",
          "private OnBrowseWide()", "private OnToggledWide(bool isOn)", "private OnBrowseNarrow()",
          "private OnToggledNarrow(bool isOn)"}},
        {CGeneralPreferences::staticMetaObject,
         "ov::app::CGeneralPreferences",
         QWidget::staticMetaObject,
         {"private UnitsChanged(int inNewIndex)", "private PreviewSizeChanged(int inNewIndex)",
          "private UseThumbnailsToggled(bool inNewVal)", "private UseAlphaToggled(bool inNewVal)",
          "private ProfilesSorbinOfflineToggled(bool inNewVal)", "private LockZoomToggled(bool inNewVal)",
          "private OnLanguageChange(int inNewIndex)", "private OnHideVokTemplates(bool in)",
          "private OnClearAfterPrint(bool inNewVal)", "private UseGlobalCompensationToggled(bool inNewVal)",
          "private GlobalCompensationXChanged()", "private GlobalCompensationYChanged()"}},
        {CPagesPreferences::staticMetaObject,
         "ov::app::CPagesPreferences",
         QWidget::staticMetaObject,
         {"private OnUnitsChanged()", "private DoUseGridToggled(bool inNewVal)",
          "private DoUseSmartAlignmentToggled(bool inNewVal)", "private SnapTypeClicked(int inNewVal)",
          "private SnapToGridToggled(bool inNewVal)", "private GridXChanged()", "private GridYChanged()",
          "private OnHotSides()", "private OnBookModeGap()", "private OnUseOverlap()", "private OnOverlapsChanged()"}},
        {CShadowSlider::staticMetaObject,
         "ov::app::CShadowSlider",
         QWidget::staticMetaObject,
         {"private BlackPtChanged()", "private BlackPtEdited()"}},
        {CGenericBrowserDock::staticMetaObject,
         "ov::app::CGenericBrowserDock",
         QDockWidget::staticMetaObject,
         {"signal OnBeingClosed()"}},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.meta.className(), c.name);
        // superClass gives the immediate base, so putting a class between a window and its Qt base
        // fails here even though the window still inherits from it.
        EXPECT_EQ(c.meta.superClass(), &c.base) << c.name;
        // Vectors compare element by element, so the order counts too: moving or adding a slot in
        // a class means the same change in its row.
        EXPECT_EQ(Methods(c.meta), c.methods) << c.name;
    }
}

} // namespace
} // namespace ov::app
