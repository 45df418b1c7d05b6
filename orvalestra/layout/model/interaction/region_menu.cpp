#include "layout/model/interaction/region_menu.h"

#include <QCoreApplication>

namespace ov::app {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Cv10Region", text);
}

RegionMenuEntry action(RegionAction what, const char* text)
{
    return {RegionMenuEntry::Kind::Action, what, tr(text), {}};
}

RegionMenuEntry separator()
{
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
    const bool templated = flags.has(RegionFlag::InTemplateFrame) || flags.has(RegionFlag::TemplateBackground);
    const bool boundary = flags.has(RegionFlag::Boundary);
    const bool text = flags.has(RegionFlag::Text);
    // Boundaries, templates, exchange pictures and separation planes offer only copying, turning and centring.
    const bool full =
        !boundary && !templated && !flags.has(RegionFlag::ExchangeImage) && !flags.has(RegionFlag::SeparationPlane);

    std::vector<RegionMenuEntry> menu;
    if (!flags.has(RegionFlag::ExchangeImage))
        menu.push_back(action(RegionAction::Copy, templated ? "Copy template" : boundary ? "Copy boundary" : "Copy"));
    if (templated && !context.osDriverPrinter)
        menu.push_back(action(RegionAction::UngroupTemplate, "Ungroup Template"));
    menu.push_back(separator());
    menu.push_back(submenu("Rotate", {action(RegionAction::RotateClockwise, "Clockwise"),
                                      action(RegionAction::RotateCounterClockwise, "Counter Clockwise")}));
    menu.push_back(action(RegionAction::Center, "Center"));
    if (!full)
        return menu;

    if (!text && !context.enclosed) {
        menu.push_back(action(RegionAction::FitProportionally, "Fit Proportionally"));
        menu.push_back(action(RegionAction::FillNonProportionally, "Fill Non-Proportionally"));
    }
    menu.push_back(submenu("Mirror", {action(RegionAction::MirrorVertically, "Vertically"),
                                      action(RegionAction::MirrorHorizontally, "Horizontally")}));
    menu.push_back(separator());
    if (text)
        menu.push_back(action(RegionAction::EditText, "Edit text"));
    else if (!context.enclosed)
        menu.push_back(action(RegionAction::AddBoundary, "Add boundary..."));
    if (flags.has(RegionFlag::Border))
        menu.push_back(action(RegionAction::RejectBorder, "Reject border"));
    if (flags.has(RegionFlag::Background))
        menu.push_back(action(RegionAction::RemoveBackground, "Remove background"));
    else
        menu.push_back(submenu("Add background", {action(RegionAction::BackgroundFrame, "Frame"),
                                                  action(RegionAction::BackgroundSolid, "Solid"),
                                                  action(RegionAction::BackgroundImage, "Image"),
                                                  action(RegionAction::BackgroundGalleryWrap, "Gallery Wrap")}));
    menu.push_back(separator());
    if (!text) {
        std::vector<RegionMenuEntry> correct;
        // The driver's own colour handling leaves no room for tone, cast and histograms.
        if (!context.osDriverPrinter) {
            correct.push_back(action(RegionAction::Tone, "Tone"));
            correct.push_back(action(RegionAction::Cast, "Cast"));
            correct.push_back(action(RegionAction::Histograms, "Histograms"));
        }
        correct.push_back(action(RegionAction::Gamut, "Narrow/Wide Gamut"));
        correct.push_back(action(RegionAction::Sharpening, "Sharpening"));
        menu.push_back(submenu("Correct", std::move(correct)));
    }
    menu.push_back(action(RegionAction::HighRes, "High Res with Zoom in/out"));
    menu.push_back(action(RegionAction::Contouring, "Contouring"));
    if (context.pdfPage)
        menu.push_back(action(RegionAction::GenerateSeparations, "Generate Separations"));
    menu.push_back(separator());
    menu.push_back(action(RegionAction::BringToTop, "Bring To Top"));
    menu.push_back(action(RegionAction::PushToBottom, "Push To Bottom"));
    return menu;
}

} // namespace ov::app
