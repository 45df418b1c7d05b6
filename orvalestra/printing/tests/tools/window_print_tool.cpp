// Starts the layout program's window as the program does, on the data root and store of its environment, opens
// pictures into it, adds a text, and prints the page through the print settings panel's Print button, accepting the
// print intent dialog: the job goes through the window's opening thread and print-server client to the printer's
// server. Reads one JSON request on standard input:
//   {"printer": its name, "printer_profile": path, "print_to": folder, "folder": where files go,
//    "pictures": [{"path", "x", "y", "width", "height": inches, the whole picture's size (its own without them),
//    "crop": [left, top,
//                  width, height] fractions, "turns": counter-clockwise quarter turns, "mirror": true for left to
//                  right, "steps", "repeats", "spacing": [across, down] inches, "opacity": 0 to 255,
//                  "toning": {"shadow": [red, green, blue], "highlight": [...], "split": true, "blend": the slider's
//                  0 to 100}, typed into the wide-gamut panel by xdotool's presses and keys and given to the
//                  picture}, ...],
//    "text": {"text", "x", "y", "width", "height": inches, "points": font size}, "crop_marks": true to print them,
//    "background_colour", "matte_colour": [red, green, blue] that the background and boundary dialogs start with,
//    "template": the name of a template of the data root, chosen as the layout type "Template" before the pictures
//    open, so that they go into its frames as their frames put them, their other keys but "path" unused,
//    "cutter": {"model": index, "connection": address, "both": cut both boundaries and contours, "spread": inches},
//    chosen before the pictures open in the panel's cut item and the popup of its gear, "screenshots": folder}
// A picture's "contouring": {"detail": "Normal", "High" or "Extreme", "threshold": percent, "diameter", "offset":
// inches} is traced in the contouring window that the region's menu entry opens, its panel set by xdotool's presses
// and keys, and handed to the picture by the window's close; its "copies": {"steps", "repeats", "spacing": [across,
// down] inches} are typed into the panel's Step and Repeat item.
// A picture's "background": {"type": 0 frame, 1 solid or 2 picture, "extents": [left, top, right, bottom],
// "thickness": inches, "path": the picture's file}
// and a "boundary": {"around": a picture's index, "extents": [...], "solid": true} are given through their dialogs,
// opened by the Edit menu's entries and typed into by xdotool's presses and keys.
// The panel's Print button is pressed by xdotool. Once every progress dialog has gone, writes "layout.png" (the page's
// printable area as the canvas draws it at the job's resolution, with its crop marks), "cuts.png" (the cut lines that
// the canvas draws over the whole sheet, alone, at 100 pixels an inch) and prints {"blocks": [[left, top, width,
// height], ...], "extents": [...], "files": [file name, ...], "toning": [[L, a, b, L, a, b, blend], ...], "messages":
// [...]} with each block of the page's job, the dots that all its copies cover, and its file; "toning" holds what the
// panel gave each toned picture, in the order of the request; "messages" are the texts that a progress dialog kept.
// Ends with 1 when the window did not start or a dialog kept a failure.
#include "canvas/ui/background_dialog.h"
#include "canvas/ui/boundary_area_dialog.h"
#include "canvas/ui/canvas_backgrounds.h"
#include "canvas/ui/canvas_pointer_host.h"
#include "canvas/ui/canvas_smart_crop.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/crop_mark.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "canvas/ui/print_action.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/step_and_repeat_properties.h"
#include "colour/core/profile_info.h"
#include "colour/tests/tools/real_input.h"
#include "colour/ui/color_shower.h"
#include "colour/ui/wide_gamut_controls.h"
#include "contours/model/contouring_session.h"
#include "contours/ui/contour_canvas.h"
#include "contours/ui/contouring_controls.h"
#include "contours/ui/contouring_window_mode.h"
#include "contours/ui/cutter_settings.h"
#include "contours/ui/smart_crop_window.h"
#include "corrections/core/hires_data_record.h"
#include "corrections/ui/corrections_window.h"
#include "import/model/opening_thread.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/region/region_actions.h"
#include "layout/model/templates/layout_templates.h"
#include "layout/records/region/text_settings.h"
#include "layout_request.h"
#include "printing/model/job_regions.h"
#include "printing/model/layout_job.h"
#include "printing/records/printer_table.h"
#include "printing/ui/print_intent_dlg.h"
#include "shell/model/layout_stores.h"
#include "shell/model/panel_rows.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace ov::app {
namespace {

using layout_request::Fail;
using layout_request::Read;
using layout_request::WaitFor;
using layout_request::Write;

std::vector<QProgressDialog*> ShownProgressDialogs()
{
    std::vector<QProgressDialog*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            shown.push_back(dialog);
    return shown;
}

/// Calls back for every widget shown from its making to its end.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(std::function<void(QObject*)> shown) : shown_(std::move(shown))
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown_(watched);
        return false;
    }

private:
    std::function<void(QObject*)> shown_;
};

/// The tints typed into the wide-gamut panel by real presses and keys, and what it gives for them: shadow L*, a*,
/// b*, highlight L*, a*, b* and the blend. Empty when the display took no input.
std::optional<std::array<float, 7>> TypedTints(const QJsonObject& toning)
{
    namespace input = real_input;
    CWideGamutControls panel;
    panel.move(40, 40);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel) || !input::Focus(panel))
        return std::nullopt;
    if (!panel.GlobalGroup().isChecked() && !input::ClickTitleBox(panel.GlobalGroup()))
        return std::nullopt;
    const bool split = toning["split"].toBool();
    if (panel.SplitBox().isChecked() != split &&
        !input::Click(panel.SplitBox(), QPoint(8, panel.SplitBox().height() / 2)))
        return std::nullopt;
    const auto type = [](QColorShower& shower, const QJsonArray& rgb) {
        return input::TypeInto(shower.RedBox(), rgb[0].toInt()) && input::TypeInto(shower.GreenBox(), rgb[1].toInt()) &&
               input::TypeInto(shower.BlueBox(), rgb[2].toInt());
    };
    if (!type(panel.ShadowShower(), toning["shadow"].toArray()))
        return std::nullopt;
    if (split) {
        // The slider, pressed to take the keys, goes to its bottom and up one step a key.
        const int blend = toning["blend"].toInt(50);
        if (!type(panel.HighlightShower(), toning["highlight"].toArray()) || !input::Click(panel.BlendSlider()) ||
            !input::Keys(QStringLiteral("Home")) || (blend > 0 && !input::Keys(QStringLiteral("Up"), blend)))
            return std::nullopt;
    }
    std::array<float, 7> given{};
    int blend = 0;
    panel.GetTintParams(given.data(), &blend);
    given[6] = static_cast<float>(blend);
    return given;
}

/// Clicks into a field, types `text` over its content and leaves it with Tab, key by key.
bool TypeText(QLineEdit& field, const QString& text)
{
    namespace input = real_input;
    return input::Click(field) && input::Keys(QStringLiteral("ctrl+a")) &&
           input::Xdotool({"type", "--delay", "30", text}) && input::Keys(QStringLiteral("Tab"));
}

QLineEdit* FieldNamed(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

/// Types the four extents into the dialog's fields.
bool TypeExtents(const QWidget& dialog, const QJsonArray& extents)
{
    const char* names[] = {"Left", "Top", "Right", "Bottom"};
    for (int side = 0; side < 4; ++side) {
        QLineEdit* field = FieldNamed(dialog, names[side]);
        if (!field || !TypeText(*field, QString::number(extents[side].toDouble())))
            return false;
    }
    return true;
}

bool ClickButton(const QWidget& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text().remove('&') == text && button->isVisible())
            return real_input::Click(*button);
    return false;
}

/// The background given to the current picture through the dialog of the Edit menu's entry of its kind.
bool GiveBackground(Cv10Window& window, const QJsonObject& background)
{
    const int type = background["type"].toInt();
    const bool frame = type == 0;
    const char* actions[] = {"actionFrame", "actionSolid", "actionImage"};
    window.Action(QString::fromLatin1(actions[std::clamp(type, 0, 2)]))->trigger();
    CAddBackgroundDlg* dialog = window.Scene().Backgrounds().BackgroundDialog();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog) || !real_input::Focus(*dialog))
        return false;
    // Symmetrical extents take the left and top ones for all four: off, so that each side is typed.
    for (QCheckBox* symmetrical : dialog->findChildren<QCheckBox*>())
        if (symmetrical->isChecked() && !real_input::Click(*symmetrical, QPoint(8, symmetrical->height() / 2)))
            return false;
    if (!TypeExtents(*dialog, background["extents"].toArray()))
        return false;
    if (frame && !TypeText(*FieldNamed(*dialog, "Thickness"), QString::number(background["thickness"].toDouble())))
        return false;
    if (type == 2 && !TypeText(*FieldNamed(*dialog, "Path"), background["path"].toString()))
        return false;
    Cv10Region* region = dialog->Region();
    const QPointer<CAddBackgroundDlg> open(dialog);
    // A picture background comes back from the opening thread once it has read the file.
    return ClickButton(*dialog, QStringLiteral("OK")) && WaitFor([&] { return !open || !open->isVisible(); }, 10000) &&
           WaitFor([&] { return region->State().flags.has(RegionFlag::Background); }, 30000);
}

/// A boundary around the current picture through the Edit menu's Boundary.
bool AddBoundary(Cv10Window& window, const QJsonObject& boundary)
{
    window.Action(QStringLiteral("actionBoundary"))->trigger();
    CAddBoundaryAreaDlg* dialog = window.Scene().Backgrounds().BoundaryDialog();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog) || !real_input::Focus(*dialog))
        return false;
    if (boundary["solid"].toBool() && !ClickButton(*dialog, QStringLiteral("Solid")))
        return false;
    if (!TypeExtents(*dialog, boundary["extents"].toArray()))
        return false;
    const QPointer<CAddBoundaryAreaDlg> open(dialog);
    return ClickButton(*dialog, QStringLiteral("OK")) && WaitFor([&] { return !open || !open->isVisible(); }, 10000);
}

/// A left-button drag in the crop window from `from` by `by`, as the pointer makes it.
void DragInCropWindow(CSmartCropWnd& window, QPoint from, QPoint by)
{
    const auto send = [&window](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

bool SmartCrop(Cv10RegionsScene& scene, Cv10Region& region, const QJsonObject& crop)
{
    scene.PointerHost().OpenSmartCrop(region);
    CSmartCropWnd* window = scene.SmartCrop().Window();
    if (!window || !window->Palette())
        return false;
    const QList<QAction*> sizes = window->Palette()->PhotoSizesButton().menu()->actions();
    const int row = crop["photo_size"].toInt(-1);
    if (row >= 0) {
        if (row >= sizes.size())
            return false;
        sizes[row]->trigger();
    }
    if (const QJsonArray move = crop["move"].toArray(); move.size() == 2)
        DragInCropWindow(*window, window->Frame().center(), QPoint(move[0].toInt(), move[1].toInt()));
    const QPointer<CSmartCropWnd> closing = window;
    window->close();
    return WaitFor([&closing] { return !closing || !closing->isVisible(); }, 5000);
}

QColor ColourOf(const QJsonValue& value, QColor otherwise)
{
    const QJsonArray rgb = value.toArray();
    return rgb.size() == 3 ? QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()) : otherwise;
}

/// The screen as it stands, as "<name>.png" in the request's screenshots folder, when it names one.
void ScreenShot(const QJsonObject& request, const QString& name)
{
    const QString folder = request["screenshots"].toString();
    if (!folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

/// An item of the settings panel opened and scrolled to, as a click on its header's arrow opens it.
void ShowPanelItem(CRollOfSettings& panel, PanelItem item)
{
    QTreeWidgetItem* content = panel.Row(ContentRowOf(item));
    for (QTreeWidgetItem* row = content->parent(); row; row = row->parent())
        row->setExpanded(true);
    panel.Tree().scrollToItem(content);
    real_input::HandleEventsUntil([] { return false; }, 200);
}

/// Clicks into a number box, types `value` over its content and leaves it with Tab, key by key.
bool TypeNumber(QAbstractSpinBox& box, double value)
{
    namespace input = real_input;
    return input::Click(box, QPoint(box.width() / 3, box.height() / 2)) && input::Keys(QStringLiteral("ctrl+a")) &&
           input::Xdotool({"type", "--delay", "30", QString::number(value)}) && input::Keys(QStringLiteral("Tab"));
}

bool ClickCheckBox(QCheckBox& box)
{
    return real_input::Click(box, QPoint(8, box.height() / 2));
}

/// Whether what a press or key did shows within a few seconds: a loaded machine hands the window the display's events
/// late.
bool Soon(const std::function<bool()>& done)
{
    return real_input::HandleEventsUntil(done, 10000);
}

/// The cutter chosen in the panel's cut item: cutting engaged by its group's title box, the switch for cutting the
/// shape besides the contours and the spread, then the model and the network address in the gear's popup, which
/// keeps them once a click outside it closes it.
bool ChooseCutter(CRollOfSettings& panel, const QJsonObject& cutter)
{
    namespace input = real_input;
    CCutterSettings& settings = panel.Cutter();
    ShowPanelItem(panel, PanelItem::CutterSettings);
    if (!input::Focus(settings))
        return false;
    QGroupBox& group = settings.Group();
    if (!group.isChecked() && (!input::ClickTitleBox(group) || !Soon([&] { return group.isChecked(); })))
        return false;
    const bool both = cutter["both"].toBool();
    QCheckBox& cut_both = settings.CutBoth();
    if (cut_both.isChecked() != both &&
        (!ClickCheckBox(cut_both) || !Soon([&] { return cut_both.isChecked() == both; })))
        return false;
    const double spread = cutter["spread"].toDouble();
    if (cutter.contains("spread") && (!TypeNumber(settings.Spread(), spread) ||
                                      !Soon([&] { return std::abs(settings.Spread().value() - spread) < 1e-6; })))
        return false;

    // The popup runs modally from the gear's click: it is driven from a timer that its own event loop runs.
    const int model = cutter["model"].toInt(1);
    const QString address = cutter["connection"].toString();
    bool driven = false;
    QTimer drive;
    drive.callOnTimeout([&] {
        auto* popup = qobject_cast<CCutterParamsPopup*>(QApplication::activePopupWidget());
        if (!popup || !popup->isVisible())
            return;
        drive.stop();
        const int steps = model - popup->Model().currentIndex();
        // The list drops down on a click; the keys walk it to the model.
        QLineEdit& field = popup->Address();
        const bool chosen =
            input::Click(popup->Model()) &&
            (steps == 0 || input::Keys(steps > 0 ? QStringLiteral("Down") : QStringLiteral("Up"), std::abs(steps))) &&
            input::Keys(QStringLiteral("Return")) && Soon([&] { return popup->Model().currentIndex() == model; }) &&
            input::Click(popup->AddressButton(), QPoint(8, popup->AddressButton().height() / 2)) &&
            Soon([&] { return field.isEnabled(); }) && input::Click(field) && input::Keys(QStringLiteral("ctrl+a")) &&
            input::Xdotool({"type", "--delay", "30", address}) && Soon([&] { return field.text() == address; });
        // Wherever else the pointer presses, the popup closes.
        const QPointer<CCutterParamsPopup> open(popup);
        input::Click(panel.JobName());
        driven = chosen && input::HandleEventsUntil([&] { return !open || !open->isVisible(); }, 5000);
        if (open && open->isVisible())
            open->close();
    });
    drive.start(50);
    if (!input::Click(settings.Gear()) || !input::HandleEventsUntil([&] { return driven || !drive.isActive(); }, 20000))
        return false;
    drive.stop();
    const SAppPreferences& chosen = settings.Preferences();
    return driven && chosen.EngageCutter && chosen.CutterModel == model && chosen.CutterConnection == address;
}

/// The copies typed into the Step and Repeat item for the current picture, spacing before count along each axis.
bool TypeCopies(CRollOfSettings& panel, const Cv10Region& region, const QJsonObject& copies)
{
    CStepAndRepeatProperties* item = panel.StepAndRepeat();
    if (!item)
        return false;
    ShowPanelItem(panel, PanelItem::StepAndRepeatProperties);
    const QJsonArray spacing = copies["spacing"].toArray();
    const std::pair<int, double> typed[] = {{1, spacing[0].toDouble()},
                                            {0, copies["steps"].toDouble(1)},
                                            {3, spacing[1].toDouble()},
                                            {2, copies["repeats"].toDouble(1)}};
    for (const auto& [field, value] : typed) {
        QLineEdit& edit = item->Field(field);
        if (!Soon([&] { return edit.isEnabled(); }) || !TypeText(edit, QString::number(value)))
            return false;
    }
    // Each field is the region's once it is left.
    CStepAndRepeatState shown;
    return Soon([&] {
        region.GetStepAndRepeat(shown);
        return shown.steps == copies["steps"].toDouble(1) && shown.repeats == copies["repeats"].toDouble(1) &&
               std::abs(shown.spacing_x - spacing[0].toDouble()) < 1e-6 &&
               std::abs(shown.spacing_y - spacing[1].toDouble()) < 1e-6;
    });
}

/// The picture traced in the contouring window that its menu entry opens: the detail, threshold, smallest diameter
/// and offset set in its panel by presses and keys, Apply pressed, and, once the pass has ended, the window closed as
/// its title bar's button closes it, which hands the contours to the picture.
bool TraceInWindow(Cv10RegionsScene& scene, Cv10Region& region, const QJsonObject& contouring,
                   const QJsonObject& request, int number)
{
    namespace input = real_input;
    scene.CarryOutAction(region, RegionAction::Contouring);
    CCorrectionsHR* window = nullptr;
    const auto open = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<CCorrectionsHR*>(widget); found && found->isVisible())
                window = found;
        ContouringWindowMode* mode = window ? window->Contouring() : nullptr;
        return mode && window->Gathered() && mode->View() && mode->View()->Session() && mode->Controls().isEnabled();
    };
    if (!input::HandleEventsUntil(open, 60000) || !QTest::qWaitForWindowExposed(window) || !input::Focus(*window))
        return false;
    ContouringWindowMode& mode = *window->Contouring();
    CContouringControls& controls = mode.Controls();
    ContouringSession& session = *mode.View()->Session();
    const QString detail = contouring["detail"].toString(QStringLiteral("Normal"));
    auto* detail_button = controls.findChild<QRadioButton*>(detail);
    auto* threshold = controls.findChild<QSpinBox*>(QStringLiteral("threshold"));
    auto* diameter = controls.findChild<QDoubleSpinBox*>(QStringLiteral("diameter"));
    auto* offset = controls.findChild<QDoubleSpinBox*>(QStringLiteral("offset"));
    auto* apply = controls.findChild<QPushButton*>(QStringLiteral("apply"));
    if (!detail_button || !threshold || !diameter || !offset || !apply)
        return false;
    if (!detail_button->isChecked() && (!input::Click(*detail_button, QPoint(8, detail_button->height() / 2)) ||
                                        !Soon([&] { return detail_button->isChecked(); })))
        return false;
    const auto typed = [](QDoubleSpinBox& box, double value) {
        return TypeNumber(box, value) && Soon([&] { return std::abs(box.value() - value) < 1e-6; });
    };
    const int percent = contouring["threshold"].toInt(threshold->value());
    if (!input::TypeInto(*threshold, percent) || !Soon([&] { return threshold->value() == percent; }) ||
        !typed(*diameter, contouring["diameter"].toDouble(diameter->value())) ||
        !typed(*offset, contouring["offset"].toDouble()))
        return false;
    // Apply traces the panel's parameters once more; the window closes on the contours of that pass.
    int started = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&session, &ContouringSession::StartBars, [&started] { ++started; });
    const bool traced = input::Click(*apply) && Soon([&] { return started > 0; }) &&
                        input::HandleEventsUntil([&] { return !session.Busy(); }, 60000);
    QObject::disconnect(counting);
    if (!traced)
        return false;
    ScreenShot(request, QStringLiteral("contouring_%1").arg(number));
    const QPointer<CCorrectionsHR> closing(window);
    window->close();
    return input::HandleEventsUntil([&] { return !closing || !closing->isVisible(); }, 60000) &&
           region.State().cut.contours.CountCuttable() > 0;
}

/// The cut lines that the canvas draws over the sheet, alone on white, at 100 pixels an inch.
QImage CutLines(Cv10RegionsScene& scene, const QRectF& sheet)
{
    constexpr double kScale = 100.0 / 1000;
    QImage image(static_cast<int>(std::lround(sheet.width() * kScale)),
                 static_cast<int>(std::lround(sheet.height() * kScale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QTransform page;
    page.scale(kScale, kScale);
    page.translate(-sheet.left(), -sheet.top());
    const QStyleOptionGraphicsItem option;
    // Painted whether or not the page's drawing has hidden the decorations.
    for (QGraphicsItem* item : scene.items())
        if (item->type() == CContourCanvas::kType) {
            painter.save();
            painter.setTransform(item->sceneTransform() * page);
            item->paint(&painter, &option, nullptr);
            painter.restore();
        }
    return image;
}

int Run()
{
    const QJsonObject request = Read();
    const QDir folder(request["folder"].toString());
    const QString printer_name = request["printer"].toString();

    CProfileInfo printer_profile;
    printer_profile.path = request["printer_profile"].toString().toStdString();
    if (!printer_profile.ReadFromFile(printer_profile.path))
        return Fail(QStringLiteral("the printer profile cannot be read"));
    {
        // What the user chose in an earlier run: the printer, its profile and printing to a folder.
        CGlobalSettings earlier;
        earlier.SetCurrentPrinter(printer_name);
        earlier.PrintSetup.PrinterProfile = QString::fromStdString(printer_profile.description);
        earlier.PrintSetup.DoPrintToFile = true;
        earlier.PrintSetup.PrintToFolder = request["print_to"].toString();
        earlier.Preferences.PrintAnnotation = false;
        earlier.Preferences.DoPrintCropMarks = request["crop_marks"].toBool();
        // Previews as large as they come, so that the canvas draws the pictures at the print's size.
        earlier.Preferences.PreviewBitmapSize = 1536;
        earlier.Preferences.BackgroundColor = ColourOf(request["background_colour"], Qt::red);
        earlier.Preferences.BackgroundMatteColor = ColourOf(request["matte_colour"], Qt::white);
        earlier.Save();
    }

    RegisterShellTypes();
    CScreenInfo screens;
    CGlobalSettings settings;
    PrinterTable printers;
    LayoutStores stores;
    // The program's own context: its background work on the application's pool, the corrections window's memory
    // limit.
    ProgramContext context{.settings = settings,
                           .screens = screens,
                           .layout_stores = &stores,
                           .workers = std::shared_ptr<QThreadPool>(QThreadPool::globalInstance(), [](QThreadPool*) {})};
    context.hires_memory_limit = HiResMemoryLimit();
    Cv10Window window(context, printers, Cv10Window::Options{.splash = false});
    if (!window.StartUp({QStringLiteral("Orvalestra")}))
        return Fail(QStringLiteral("the window did not start"));
    CRollOfSettings& panel = window.Panel();
    if (!WaitFor([&] { return panel.isEnabled(); }, 30000))
        return Fail(QStringLiteral("the panel did not restore its settings"));
    Cv10RegionsScene& scene = window.Scene();
    // The cutter before the pictures: its model's margins move the page's printable area.
    if (request.contains("cutter") && !ChooseCutter(panel, request["cutter"].toObject()))
        return Fail(QStringLiteral("the cut item and its popup took no input on the display"));

    // A template chosen in the panel's layout type, which the opening thread places; the pictures then fill its
    // frames as they open, and stay as their frames put them.
    const QString template_name = request["template"].toString();
    const auto framed_count = [&scene] {
        return std::count_if(scene.Regions().begin(), scene.Regions().end(), [](const Cv10Region* region) {
            return region->State().flags.has(RegionFlag::InTemplateFrame);
        });
    };
    if (!template_name.isEmpty()) {
        QComboBox& types = panel.ImageImports().Layouts().TypeBox();
        types.setCurrentIndex(3);
        emit types.activated(3);
        if (!WaitFor([&] { return scene.Templates().TemplateCopies(template_name + ".xml").size() == 1; }, 30000))
            return Fail(QStringLiteral("the template %1 was not placed").arg(template_name));
        for (const QJsonValue value : request["pictures"].toArray()) {
            const auto before = framed_count();
            window.OpenFile(value.toObject()["path"].toString());
            if (!WaitFor([&] { return framed_count() > before; }, 30000))
                return Fail(QStringLiteral("%1 went into no frame").arg(value.toObject()["path"].toString()));
        }
    }

    QJsonArray tonings;
    int traced = 0;
    for (const QJsonValue value : template_name.isEmpty() ? request["pictures"].toArray() : QJsonArray()) {
        const QJsonObject picture = value.toObject();
        const qsizetype before = scene.Regions().size();
        const QString path = picture["path"].toString();
        // A PDF file opens in the PDF browser, where a double click on the page places it as this does.
        if (path.endsWith(QLatin1String(".pdf")))
            window.Opening().QueueOpen(window.Opening().PdfPageRequest(path, picture["page"].toInt(0), true));
        else
            window.OpenFile(path);
        if (!WaitFor([&] { return scene.Regions().size() > before; }, 30000))
            return Fail(QStringLiteral("%1 was not placed").arg(picture["path"].toString()));
        // The picture at its size first, then turned, mirrored, cropped and stepped as the user does it on the
        // canvas, and moved last, so that it stands where asked whatever the changes did to its box.
        Cv10Region* region = scene.Regions().last();
        const auto prepared = [&] {
            return WaitFor([&] { return !region->Tasks().IsRunning(RegionTasks::Slot::Preparation); }, 30000);
        };
        // Without a size the picture keeps the one it came with.
        if (picture.contains("width"))
            region->SetImageWidth(picture["width"].toDouble());
        if (picture.contains("height"))
            region->SetImageHeight(picture["height"].toDouble());
        if (!prepared())
            return Fail(QStringLiteral("%1 was not prepared").arg(path));
        for (int turn = 0; turn < picture["turns"].toInt(); ++turn)
            region->RotateQuarter(true);
        if (picture["mirror"].toBool()) {
            region->Mirror(true);
            if (!prepared())
                return Fail(QStringLiteral("%1 was not mirrored").arg(path));
        }
        if (picture.contains("contouring") &&
            !TraceInWindow(scene, *region, picture["contouring"].toObject(), request, ++traced))
            return Fail(QStringLiteral("the contouring window traced no contours round %1").arg(path));
        if (picture.contains("crop")) {
            const QJsonArray crop = picture["crop"].toArray();
            region->SetCropFractions(crop[0].toDouble(), crop[1].toDouble(), crop[2].toDouble(), crop[3].toDouble());
        }
        if (const QJsonArray spacing = picture["spacing"].toArray(); !spacing.isEmpty()) {
            region->SetTileSpacingX(spacing[0].toDouble());
            region->SetTileSpacingY(spacing[1].toDouble());
        }
        if (picture.contains("steps") || picture.contains("repeats")) {
            region->SetTileCountX(picture["steps"].toDouble(1));
            region->SetTileCountY(picture["repeats"].toDouble(1));
        }
        if (picture.contains("copies")) {
            scene.SetActiveRegion(region);
            window.DoUpdateActions();
            if (!TypeCopies(panel, *region, picture["copies"].toObject()))
                return Fail(QStringLiteral("the Step and Repeat item took no copies of %1").arg(path));
        }
        if (picture.contains("opacity"))
            region->SetOpacity(static_cast<std::uint8_t>(picture["opacity"].toInt()));
        if (picture.contains("toning")) {
            const std::optional<std::array<float, 7>> typed = TypedTints(picture["toning"].toObject());
            if (!typed)
                return Fail(QStringLiteral("the wide-gamut panel took no input on the display"));
            const std::array<float, 7>& given = *typed;
            std::array<float, 6> tints{};
            std::copy_n(given.begin(), 6, tints.begin());
            region->SetGlobalToning(tints, static_cast<int>(given[6]));
            QJsonArray shown;
            for (const float value : given)
                shown.append(value);
            tonings.append(shown);
        }
        if (picture.contains("smart_crop") && !SmartCrop(scene, *region, picture["smart_crop"].toObject()))
            return Fail(QStringLiteral("the smart crop window did not crop %1").arg(path));
        region->SetPosition(picture["x"].toDouble(), picture["y"].toDouble());
        if (picture.contains("background")) {
            scene.SetActiveRegion(region);
            window.DoUpdateActions();
            if (!GiveBackground(window, picture["background"].toObject()))
                return Fail(QStringLiteral("the background dialog took no input on the display"));
        }
    }
    if (request.contains("boundary")) {
        const QJsonObject boundary = request["boundary"].toObject();
        Cv10Region* around = scene.Regions().value(boundary["around"].toInt());
        if (!around)
            return Fail(QStringLiteral("no picture to put a boundary around"));
        scene.SetActiveRegion(around);
        window.DoUpdateActions();
        if (!AddBoundary(window, boundary))
            return Fail(QStringLiteral("the boundary dialog took no input on the display"));
    }
    if (request.contains("text")) {
        const QJsonObject text = request["text"].toObject();
        CTextSettings settings_of_text;
        settings_of_text.text = text["text"].toString();
        settings_of_text.font = QFont(QStringLiteral("DejaVu Sans"), text["points"].toInt(24));
        settings_of_text.size = QSizeF(text["width"].toDouble(), text["height"].toDouble());
        settings_of_text.textColour = Qt::black;
        settings_of_text.backgroundColour = Qt::transparent;
        settings_of_text.alpha = 255;
        settings_of_text.alignment = Qt::AlignLeft;
        // The editor's box at the screen's 96 pixels an inch.
        settings_of_text.boxSize = (settings_of_text.size * 96).toSize();
        settings_of_text.layoutSize = settings_of_text.size * 96;
        Cv10Region* region = nullptr;
        const QPointF at(text["x"].toDouble() * 1000, text["y"].toDouble() * 1000);
        scene.AddTextRegion(region, settings_of_text, at);
        // The text editor's OK hands the settings to the region it made, which draws them.
        scene.AddTextRegion(region, settings_of_text, at);
        if (!region)
            return Fail(QStringLiteral("the text was not added"));
    }
    // The previews drawn anew where every region now stands, through the printer profile that the panel shows.
    for (Cv10Region* region : scene.Regions())
        if (!WaitFor([&] { return !region->Tasks().IsRunning(RegionTasks::Slot::Preparation); }, 30000))
            return Fail(QStringLiteral("a region's preview was not made"));

    // The print intent dialog comes up modally as the button is pressed; the user accepts it.
    int intents = 0;
    QTimer accept;
    accept.callOnTimeout([&] {
        if (auto* dialog = qobject_cast<CPrintIntentDlg*>(QApplication::activeModalWidget())) {
            ++intents;
            dialog->accept();
        }
    });
    accept.start(50);
    // Every progress dialog that comes up, however briefly.
    int progress_dialogs = 0;
    ShowWatch watch([&](QObject* shown) { progress_dialogs += qobject_cast<QProgressDialog*>(shown) ? 1 : 0; });
    real_input::HandleEventsUntil([] { return false; }, 300);
    ScreenShot(request, QStringLiteral("layout"));
    if (!real_input::Focus(panel) || !real_input::Click(panel.PrintButton()))
        return Fail(QStringLiteral("the Print button took no press on the display"));
    if (!WaitFor([&] { return progress_dialogs > 0; }, 30000))
        return Fail(QStringLiteral("no progress dialog came up (%1 print intent dialogs)").arg(intents));
    // A dialog that stays shows why its job failed; give it time to say so.
    QStringList messages;
    WaitFor(
        [&] {
            messages.clear();
            for (QProgressDialog* dialog : ShownProgressDialogs())
                if (dialog->labelText().startsWith("Couldn") || dialog->labelText().startsWith("Can't") ||
                    dialog->labelText().startsWith("Insufficient") || dialog->labelText().startsWith("Unrecognized"))
                    messages << dialog->labelText();
            return ShownProgressDialogs().empty() || !messages.isEmpty();
        },
        120000);
    accept.stop();

    // The page as the canvas draws it, without its selection but with its crop marks.
    scene.clearSelection();
    for (QGraphicsItem* item : scene.items())
        if (!item->parentItem() && !dynamic_cast<Cv10Region*>(item) && !dynamic_cast<CCropMark*>(item))
            item->setVisible(false);
    const PageFrame* frame = scene.PageLayout().PageFrameAt(0);
    const PageJob job =
        WriteLayoutPageJob(scene.Printing().JobSnapshot(), 0, "window", scene.Printing().CurrentPrintSettings());
    const double dpi = job.description.header.dpi;
    QImage page(static_cast<int>(std::lround(frame->printable.width() * dpi / 1000)),
                static_cast<int>(std::lround(frame->printable.height() * dpi / 1000)), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // Whole pixels, at the job's exact scale, so that a picture at a whole dot covers whole pixels.
        QPainter painter(&page);
        const QRectF shown(frame->printable.topLeft(), QSizeF(page.size()) * (1000 / dpi));
        scene.render(&painter, QRectF(page.rect()), shown, Qt::IgnoreAspectRatio);
    }
    page.save(folder.filePath(QStringLiteral("layout.png")));
    CutLines(scene, frame->scene).save(folder.filePath(QStringLiteral("cuts.png")));

    QJsonArray blocks;
    QJsonArray extents;
    QJsonArray kinds;
    for (const JobRegionRecord& block : job.description.regions) {
        const JobPlacement& placement = block.placement;
        const JobBox& box = placement.position;
        blocks.append(QJsonArray{box.left, box.top, box.width, box.height});
        extents.append(QJsonArray{box.left, box.top, static_cast<int>(std::lround(placement.across.extent * dpi)),
                                  static_cast<int>(std::lround(placement.down.extent * dpi))});
        kinds.append(QString::fromStdString(block.file_name));
    }
    Write({{"blocks", blocks},
           {"extents", extents},
           {"files", kinds},
           {"intents", intents},
           {"toning", tonings},
           {"messages", QJsonArray::fromStringList(messages)}});
    return messages.isEmpty() ? 0 : 1;
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    return ov::app::RunLayoutApplication(argc, argv, [] { return ov::app::Run(); });
}
