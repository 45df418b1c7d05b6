/*
 * Parses a printer's XML description of its media, trays, ink sets, page sizes and margins into
 * the catalogue, and works out from it which margins and colour profiles apply. Read fills the
 * lists that the other methods index, so it has to run before a selection can be restored or a
 * profile looked up. The choice is held as two indices, SelectedMedium and SelectedQuality, which
 * WriteSelection turns into a small XML text and RestoreSelection finds again by name.
 * FindMediaProfiles combines the selected quality's own profile with the local ones that fit the
 * ink set.
 */
#include "printing/model/latex_media_catalog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <tinyxml2.h>

namespace ov::app {
namespace {

using tinyxml2::XMLElement;

// A null parent, a missing child and a child without text all give an empty string, so a caller
// that must tell "absent" from "empty" has to look for the element itself, as Read does for the
// size limits.
QString text_of(const XMLElement* parent, const char* name)
{
    const XMLElement* element = parent ? parent->FirstChildElement(name) : nullptr;
    const char* text = element ? element->GetText() : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

// Unlike text_of, this needs a non-null element. A missing attribute gives an empty string, which
// toInt() turns into 0.
QString attribute_of(const XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? QString::fromUtf8(value) : QString();
}

/// Each child's text.
QStringList child_texts(const XMLElement* list, const char* child)
{
    QStringList texts;
    // An item without text still adds an empty string, so positions stay those of the document.
    // FindMediaProfiles relies on this when it uses the ink set's number as an index into InkSets.
    for (const XMLElement* item = list ? list->FirstChildElement(child) : nullptr; item;
         item = item->NextSiblingElement(child))
        texts.append(item->GetText() ? QString::fromUtf8(item->GetText()) : QString());
    return texts;
}

LatexSetting ReadLatexSetting(const XMLElement* element)
{
    // The step and the value stay text, exactly as the XML has them; only the limits become
    // numbers, 0 when missing or not a number.
    return {.max = attribute_of(element, "max").toInt(),
            .min = attribute_of(element, "min").toInt(),
            .step = attribute_of(element, "step"),
            .value = attribute_of(element, "numericList"),
            .name = attribute_of(element, "name"),
            .units = attribute_of(element, "units"),
            .units_per_second = attribute_of(element, "unitsPerSecond")};
}

LatexQuality ReadLatexQuality(const XMLElement* element)
{
    LatexQuality quality{.name = attribute_of(element, "Name"), .icc_profile_path = text_of(element, "IccProfilePath")};
    if (const XMLElement* resolutions = element->FirstChildElement("Resolutions")) {
        // Without the attribute the field keeps its default instead of becoming 0.
        if (resolutions->Attribute("Recommended"))
            quality.recommended_resolution = attribute_of(resolutions, "Recommended").toInt();
        for (const QString& resolution : child_texts(resolutions, "Resolution"))
            quality.resolutions.append(resolution.trimmed().toInt());
    }
    // Settings without a name are dropped, because the name is the key by which RestoreSelection
    // matches them.
    if (const XMLElement* settings = element->FirstChildElement("Settings"))
        for (const XMLElement* item = settings->FirstChildElement("Setting"); item;
             item = item->NextSiblingElement("Setting"))
            if (LatexSetting setting = ReadLatexSetting(item); !setting.name.isEmpty())
                quality.settings.append(std::move(setting));
    return quality;
}

// Gives a medium only when it has a name and at least one quality with both a name and a profile
// path. One bad quality is left out without costing the medium its others.
std::optional<LatexMedium> ReadLatexMedium(const XMLElement* element)
{
    LatexMedium medium{.name = text_of(element, "Name"),
                       .loaded_in_printer =
                           text_of(element, "LoadedInPrinter").compare("true", Qt::CaseInsensitive) == 0};
    if (const XMLElement* qualities = element->FirstChildElement("Qualities"))
        for (const XMLElement* item = qualities->FirstChildElement("Quality"); item;
             item = item->NextSiblingElement("Quality"))
            if (LatexQuality quality = ReadLatexQuality(item);
                !quality.name.isEmpty() && !quality.icc_profile_path.isEmpty())
                medium.qualities.append(std::move(quality));
    if (medium.name.isEmpty() || medium.qualities.isEmpty()) {
        qDebug() << "Media is invalid.";
        return std::nullopt;
    }
    return medium;
}

// The values are appended in the order left, right, top, bottom, which ApplyMargins depends on:
// index 0 is left, 1 right, 2 top and 3 bottom. Changing the order here means changing it there.
QList<double> ReadLatexMargins(const XMLElement* element)
{
    QList<double> margins;
    for (const char* side : {"left", "right", "top", "bottom"})
        if (element->Attribute(side))
            margins.append(element->DoubleAttribute(side));
    return margins;
}

// Writes the element that ReadLatexQuality reads back, without the resolutions. The printer
// accepts attributes only between OpenElement and the first text or child, so each PushAttribute
// has to follow its OpenElement directly.
void write_quality(tinyxml2::XMLPrinter& out, const LatexQuality& quality)
{
    out.OpenElement("Quality");
    out.PushAttribute("Name", quality.name.toUtf8().constData());
    out.OpenElement("IccProfilePath");
    out.PushText(quality.icc_profile_path.toUtf8().constData());
    out.CloseElement();
    out.OpenElement("Settings");
    out.PushAttribute("num", static_cast<int>(quality.settings.size()));
    for (const LatexSetting& setting : quality.settings) {
        out.OpenElement("Setting");
        out.PushAttribute("max", setting.max);
        out.PushAttribute("min", setting.min);
        out.PushAttribute("step", setting.step.toUtf8().constData());
        out.PushAttribute("numericList", setting.value.toUtf8().constData());
        out.PushAttribute("name", setting.name.toUtf8().constData());
        // Empty units are left out; on reading, the missing attribute becomes an empty string
        // again, so nothing is lost.
        if (!setting.units.isEmpty())
            out.PushAttribute("units", setting.units.toUtf8().constData());
        if (!setting.units_per_second.isEmpty())
            out.PushAttribute("unitsPerSecond", setting.units_per_second.toUtf8().constData());
        out.CloseElement();
    }
    out.CloseElement();
    out.CloseElement();
}

} // namespace

// Text that does not parse leaves the catalogue as it was. Lists are appended to, so several Query
// elements, or a second call, add up, while single values are overwritten by the last Query that
// sets them.
void CLatexMediaCatalog::Read(const char* bytes, std::size_t count)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes, count) != tinyxml2::XML_SUCCESS)
        return;
    for (const XMLElement* query = document.FirstChildElement("Query"); query;
         query = query->NextSiblingElement("Query")) {
        InkSets.append(child_texts(query->FirstChildElement("InkSets"), "InkSet"));
        Trays.append(child_texts(query->FirstChildElement("Trays"), "Tray"));
        if (const XMLElement* list = query->FirstChildElement("PageSizes"))
            for (const XMLElement* item = list->FirstChildElement("PageSize"); item;
                 item = item->NextSiblingElement("PageSize")) {
                LatexPageSize page{.name = text_of(item, "Name"),
                                   .width = text_of(item, "Width").trimmed().toDouble(),
                                   .height = text_of(item, "Height").trimmed().toDouble()};
                // A width or height that is missing or not a number reads as 0 and so drops the
                // page; exactly 1.0 is dropped as well.
                if (!page.name.isEmpty() && page.width > 1.0 && page.height > 1.0)
                    PageSizes.append(std::move(page));
            }
        if (const XMLElement* list = query->FirstChildElement("Media"))
            for (const XMLElement* item = list->FirstChildElement("Medium"); item;
                 item = item->NextSiblingElement("Medium"))
                if (std::optional<LatexMedium> medium = ReadLatexMedium(item))
                    Media.append(std::move(*medium));
        // These two flags are set for every Query: a missing element reads as 0 and makes the flag
        // false, even if an earlier Query had made it true.
        SheetsOnly = text_of(query, "SupportsSheetsOnly").trimmed().toInt() > 0;
        TraySelectionForRoll = text_of(query, "TraySelectionForRoll").trimmed().toInt() > 0;
        // Overwrites a limit only when its element is present, so an absent one keeps the earlier
        // value. An element that is there but empty sets 0.
        const auto take = [&](float& field, const char* name) {
            if (query->FirstChildElement(name))
                field = text_of(query, name).trimmed().toFloat();
        };
        take(MinimumWidth, "MinimumWidth");
        take(MinimumHeight, "MinimumHeight");
        take(MaximumWidth, "MaximumWidth");
        take(MaximumHeight, "MaximumHeight");
        if (query->FirstChildElement("PrinterModel"))
            PrinterModel = text_of(query, "PrinterModel").trimmed().toInt();
        if (const XMLElement* margins = query->FirstChildElement("Margins")) {
            if (const XMLElement* set = margins->FirstChildElement("Standard"))
                StandardMargins = ReadLatexMargins(set);
            if (const XMLElement* set = margins->FirstChildElement("Borderless"))
                BorderlessMargins = ReadLatexMargins(set);
            if (const XMLElement* set = margins->FirstChildElement("EdgeHolder"))
                EdgeHolderMargins = ReadLatexMargins(set);
        }
    }
}

void CLatexMediaCatalog::ApplyMargins(float& width, float& height, PageMarginsF& margins,
                                      const MarginFlags8& flags) const
{
    const QList<double>& set = flags.borderless ? BorderlessMargins : StandardMargins;
    // A set that lacks values has none for them.
    const auto at = [&](int i) { return i < set.size() ? static_cast<float>(set[i]) : 0.0f; };
    margins = {.left = at(0), .top = at(2), .right = at(1), .bottom = at(3)};
    // The top has to be replaced before TakeMarginsOff gets the margins. With a top of 0.1 and a
    // bottom of 0.5, both are 0.5 from here on.
    if (flags.centre_margins)
        margins.top = margins.bottom;
    TakeMarginsOff(margins, width, height);
}

// The index of the first medium marked as loaded, or -1, which the range checks on SelectedMedium
// treat as no selection.
int CLatexMediaCatalog::FirstLoadedMedium() const
{
    for (qsizetype i = 0; i < Media.size(); ++i)
        if (Media[i].loaded_in_printer)
            return static_cast<int>(i);
    return -1;
}

QString CLatexMediaCatalog::SelectedProfilePath(const QString& printer_folder) const
{
    if (SelectedMedium < 0 || SelectedMedium >= Media.size())
        return {};
    const LatexMedium& medium = Media[SelectedMedium];
    if (SelectedQuality < 0 || SelectedQuality >= medium.qualities.size())
        return {};
    // The two parts are joined without a separator, so the folder must end with one or the profile
    // path begin with one. A path that is not an existing file gives an empty string.
    const QString path = printer_folder + medium.qualities[SelectedQuality].icc_profile_path;
    return QFileInfo(path).isFile() ? path : QString();
}

// Expects the text from WriteSelection: MediumName and Quality side by side at the top level,
// without a common root. Empty or malformed text, or a medium that the catalogue does not have,
// changes nothing.
void CLatexMediaCatalog::RestoreSelection(const QString& selection)
{
    const QByteArray text = selection.toUtf8();
    tinyxml2::XMLDocument document;
    if (document.Parse(text.constData(), static_cast<std::size_t>(text.size())) != tinyxml2::XML_SUCCESS)
        return;
    const XMLElement* name_element = document.FirstChildElement("MediumName");
    const QString medium_name =
        name_element && name_element->GetText() ? QString::fromUtf8(name_element->GetText()) : QString();
    if (medium_name.isEmpty())
        return;
    const auto medium = std::ranges::find(Media, medium_name, &LatexMedium::name);
    if (medium == Media.end())
        return;
    SelectedMedium = static_cast<int>(medium - Media.begin());

    const XMLElement* quality_element = document.FirstChildElement("Quality");
    if (!quality_element)
        return;
    const LatexQuality stored = ReadLatexQuality(quality_element);
    if (stored.name.isEmpty() || stored.icc_profile_path.isEmpty())
        return;
    // The first quality with the stored name becomes the selected one, but the stored values go
    // into every quality of that name. If the second and fourth share it, SelectedQuality is 1 and
    // both get the values.
    bool selected = false;
    for (qsizetype i = 0; i < medium->qualities.size(); ++i) {
        LatexQuality& quality = medium->qualities[i];
        if (quality.name != stored.name)
            continue;
        if (!selected)
            SelectedQuality = static_cast<int>(i);
        selected = true;
        for (LatexSetting& setting : quality.settings) {
            // Only the value is taken over; limits, step and units stay the catalogue's. A stored
            // setting that the quality lacks is ignored.
            const auto twin = std::ranges::find(stored.settings, setting.name, &LatexSetting::name);
            if (twin != stored.settings.end())
                setting.value = twin->value;
        }
    }
}

// Empty without a valid medium; RestoreSelection cannot parse empty text and then keeps the
// selection it has. With a medium but no valid quality, only the name is written.
QByteArray CLatexMediaCatalog::WriteSelection() const
{
    if (SelectedMedium < 0 || SelectedMedium >= Media.size())
        return {};
    const LatexMedium& medium = Media[SelectedMedium];
    tinyxml2::XMLPrinter out;
    out.OpenElement("MediumName");
    out.PushText(medium.name.toUtf8().constData());
    out.CloseElement();
    if (SelectedQuality >= 0 && SelectedQuality < medium.qualities.size())
        write_quality(out, medium.qualities[SelectedQuality]);
    // CStrSize counts the terminating null, which must not become part of the bytes.
    return QByteArray(out.CStr(), out.CStrSize() - 1);
}

// The selected quality's own profile comes first, if its file can be read, followed by the fitting
// local profiles in their given order. An ink set number out of range yields at most the own
// profile.
std::vector<CProfileInfo> FindMediaProfiles(const CLatexMediaCatalog& catalogue, const QString& printer_folder,
                                            int ink_set, const QString& media_name,
                                            const std::vector<CProfileInfo>& local_profiles)
{
    std::vector<CProfileInfo> found;
    if (const QString path = catalogue.SelectedProfilePath(printer_folder); !path.isEmpty()) {
        CProfileInfo own;
        own.description = (QCoreApplication::translate("CLatexMediaCatalog", "Substrate ") + media_name).toStdString();
        own.fileName = QFileInfo(path).fileName().toStdString();
        own.path = path.toStdString();
        if (own.ReadFromFile(own.path))
            found.push_back(std::move(own));
    }
    if (ink_set < 0 || ink_set >= catalogue.InkSets.size())
        return found;
    // The word may stand anywhere in the ink set's name, in any case: "Photo gray" counts as gray.
    const bool gray = catalogue.InkSets[ink_set].contains("Gray", Qt::CaseInsensitive);
    for (const CProfileInfo& profile : local_profiles) {
        // The four-character literals are compared as 32-bit numbers with the signatures that ICC
        // profiles carry. A gray ink set needs a gray printer profile with gray data; for other
        // ink sets the CMYK colour space alone decides.
        const bool fits = gray ? profile.hasGrayData && profile.colorSpace == std::uint32_t('GRAY') &&
                                     profile.deviceClass == std::uint32_t('prtr')
                               : profile.colorSpace == std::uint32_t('CMYK');
        if (fits)
            found.push_back(profile);
    }
    return found;
}

} // namespace ov::app
