/*
 * Builds a region's context menu as a list of plain entries, with submenus nested inside their own
 * entry. Small helpers make the actions, separators and submenus and translate their titles; the
 * main function appends them in display order. Copying, turning and centring come first, and
 * restricted kinds of region return there. The rest is added according to the flags, the enclosing
 * boundary, the printer and whether a PDF page is shown.
 */
#include "layout/model/interaction/region_menu.h"

#include <QCoreApplication>

namespace ov::app {
namespace {

QString tr(const char* text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks below: those let Qt's tools
    // collect the texts, while the lookup happens here at run time.
    return QCoreApplication::translate("Cv10Region", text);
}

RegionMenuEntry action(RegionAction what, const char* text)
{
    return {RegionMenuEntry::Kind::Action, what, tr(text), {}};
}

RegionMenuEntry separator()
{
    // Copy is just a filler, because a separator has no action. Readers must check the kind before
    // using the action; the fixed value also keeps two separators equal under the defaulted
    // comparison.
    return {RegionMenuEntry::Kind::Separator, RegionAction::Copy, {}, {}};
}

RegionMenuEntry submenu(const char* title, std::vector<RegionMenuEntry> entries)
{
    return {RegionMenuEntry::Kind::Submenu, RegionAction::Copy, tr(title), std::move(entries)};
}

} // namespace

std::vector<RegionMenuEntry> RegionMenuEntries(const RegionMenuContext& context)
{
    const RegionFlags& flags = context.flags;
    // Both a picture in a template frame and the template's background count as the template, and
    // so does the title chosen below: template wins over boundary when both flags are set.
    const bool templated = flags.has(RegionFlag::InTemplateFrame) || flags.has(RegionFlag::TemplateBackground);
    const bool boundary = flags.has(RegionFlag::Boundary);
    const bool text = flags.has(RegionFlag::Text);
    // Boundaries, templates, exchange pictures and separation planes offer only copying, turning and centring.
    const bool full =
        !boundary && !templated && !flags.has(RegionFlag::ExchangeImage) && !flags.has(RegionFlag::SeparationPlane);

    std::vector<RegionMenuEntry> menu;
    if (!flags.has(RegionFlag::ExchangeImage))
        menu.push_back(action(RegionAction::Copy, templated  ? QT_TRANSLATE_NOOP("Cv10Region", "Copy template")
                                                  : boundary ? QT_TRANSLATE_NOOP("Cv10Region", "Copy boundary")
                                                             : QT_TRANSLATE_NOOP("Cv10Region", "Copy")));
    if (templated && !context.osDriverPrinter)
        menu.push_back(action(RegionAction::UngroupTemplate, QT_TRANSLATE_NOOP("Cv10Region", "Ungroup Template")));
    menu.push_back(separator());
    menu.push_back(
        submenu(QT_TRANSLATE_NOOP("Cv10Region", "Rotate"),
                {action(RegionAction::RotateClockwise, QT_TRANSLATE_NOOP("Cv10Region", "Clockwise")),
                 action(RegionAction::RotateCounterClockwise, QT_TRANSLATE_NOOP("Cv10Region", "Counter Clockwise"))}));
    menu.push_back(action(RegionAction::Center, QT_TRANSLATE_NOOP("Cv10Region", "Center")));
    // Entries below this point can rely on the region being no boundary, template, exchange
    // picture or separation plane, so a new entry for those kinds belongs above it.
    if (!full)
        return menu;

    // Text and regions inside a boundary get no fitting entries, but can still be mirrored.
    if (!text && !context.enclosed) {
        menu.push_back(action(RegionAction::FitProportionally, QT_TRANSLATE_NOOP("Cv10Region", "Fit Proportionally")));
        menu.push_back(
            action(RegionAction::FillNonProportionally, QT_TRANSLATE_NOOP("Cv10Region", "Fill Non-Proportionally")));
    }
    menu.push_back(
        submenu(QT_TRANSLATE_NOOP("Cv10Region", "Mirror"),
                {action(RegionAction::MirrorVertically, QT_TRANSLATE_NOOP("Cv10Region", "Vertically")),
                 action(RegionAction::MirrorHorizontally, QT_TRANSLATE_NOOP("Cv10Region", "Horizontally"))}));
    menu.push_back(separator());
    // A region that is not text and already lies inside a boundary gets neither entry.
    if (text)
        menu.push_back(action(RegionAction::EditText, QT_TRANSLATE_NOOP("Cv10Region", "Edit text")));
    else if (!context.enclosed)
        menu.push_back(action(RegionAction::AddBoundary, QT_TRANSLATE_NOOP("Cv10Region", "Add boundary...")));
    // The border is tested apart from the background, so a region with both offers to drop each of
    // them.
    if (flags.has(RegionFlag::Border))
        menu.push_back(action(RegionAction::RejectBorder, QT_TRANSLATE_NOOP("Cv10Region", "Reject border")));
    // One of the two is offered, never both: a background region can lose that role, and other
    // regions can receive one of four kinds.
    if (flags.has(RegionFlag::Background))
        menu.push_back(action(RegionAction::RemoveBackground, QT_TRANSLATE_NOOP("Cv10Region", "Remove background")));
    else
        menu.push_back(
            submenu(QT_TRANSLATE_NOOP("Cv10Region", "Add background"),
                    {action(RegionAction::BackgroundFrame, QT_TRANSLATE_NOOP("Cv10Region", "Frame")),
                     action(RegionAction::BackgroundSolid, QT_TRANSLATE_NOOP("Cv10Region", "Solid")),
                     action(RegionAction::BackgroundImage, QT_TRANSLATE_NOOP("Cv10Region", "Image")),
                     action(RegionAction::BackgroundGalleryWrap, QT_TRANSLATE_NOOP("Cv10Region", "Gallery Wrap"))}));
    menu.push_back(separator());
    // Text gets no correction submenu at all. For other regions it is never empty, since gamut and
    // sharpening are added whatever the printer; with the system driver those two are its whole
    // content.
    if (!text) {
        std::vector<RegionMenuEntry> correct;
        // The driver's own colour handling leaves no room for tone, cast and histograms.
        if (!context.osDriverPrinter) {
            correct.push_back(action(RegionAction::Tone, QT_TRANSLATE_NOOP("Cv10Region", "Tone")));
            correct.push_back(action(RegionAction::Cast, QT_TRANSLATE_NOOP("Cv10Region", "Cast")));
            correct.push_back(action(RegionAction::Histograms, QT_TRANSLATE_NOOP("Cv10Region", "Histograms")));
        }
        correct.push_back(action(RegionAction::Gamut, QT_TRANSLATE_NOOP("Cv10Region", "Narrow/Wide Gamut")));
        correct.push_back(action(RegionAction::Sharpening, QT_TRANSLATE_NOOP("Cv10Region", "Sharpening")));
        // The list is moved into the submenu entry and must not be used afterwards.
        menu.push_back(submenu(QT_TRANSLATE_NOOP("Cv10Region", "Correct"), std::move(correct)));
    }
    menu.push_back(action(RegionAction::HighRes, QT_TRANSLATE_NOOP("Cv10Region", "High Res with Zoom in/out")));
    menu.push_back(action(RegionAction::Contouring, QT_TRANSLATE_NOOP("Cv10Region", "Contouring")));
    // Separations depend on the page being a PDF, not on the printer.
    if (context.pdfPage)
        menu.push_back(
            action(RegionAction::GenerateSeparations, QT_TRANSLATE_NOOP("Cv10Region", "Generate Separations")));
    menu.push_back(separator());
    // The stacking entries close the full menu, for text as well as pictures.
    menu.push_back(action(RegionAction::BringToTop, QT_TRANSLATE_NOOP("Cv10Region", "Bring To Top")));
    menu.push_back(action(RegionAction::PushToBottom, QT_TRANSLATE_NOOP("Cv10Region", "Push To Bottom")));
    return menu;
}

} // namespace ov::app
