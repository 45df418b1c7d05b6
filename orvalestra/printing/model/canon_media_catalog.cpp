/*
 * Turns a Canon capability document into lists of page sizes, media and options and answers
 * lookups on them. Read walks the XML, appends the entries that pass its checks and ends with
 * MakePageSizeNames, which fills the display names. The lists grow with each Read, so Clear has to
 * come before the document of another printer. ApplyMargins picks margins by page index, printer
 * model and flags, then hands them to TakeMarginsOff with the caller's width and height.
 */
#include "printing/model/canon_media_catalog.h"

#include <QRegularExpression>
#include <tinyxml2.h>

namespace ov::app {
namespace {

using tinyxml2::XMLElement;

// Margins in inches, worked out from millimetres: 3 / 25.4 is about 0.1181.
constexpr float kMm3 = 0.11811024f;
constexpr float kMm5 = 0.19685039f;
constexpr float kMm20 = 0.78740156f;
constexpr float kMinus2Mm = -0.07874016f;
constexpr float kLetterSide = 0.25f;
constexpr float kLetterWidthMin = 8.35f;
constexpr float kLetterWidthMax = 8.65f;
const QString kInch = QStringLiteral("\"");

// A null parent, a missing element and an element without text all give an empty string, so the
// readers can chain lookups without checks of their own.
QString text_of(const XMLElement* parent, const char* name)
{
    const XMLElement* element = parent ? parent->FirstChildElement(name) : nullptr;
    const char* text = element ? element->GetText() : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

double number_of(const XMLElement* parent, const char* name)
{
    return text_of(parent, name).trimmed().toDouble();
}

int integer_of(const XMLElement* parent, const char* name)
{
    return text_of(parent, name).trimmed().toInt();
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString quality_display_name(const QString& quality)
{
    if (quality.compare("fine", Qt::CaseInsensitive) == 0)
        return "Highest";
    if (quality.compare("normal", Qt::CaseInsensitive) == 0)
        return "High";
    if (quality.compare("draft", Qt::CaseInsensitive) == 0)
        return "Standard";
    return capitalised(quality);
}

QString tray_display_name(const QString& tray)
{
    if (tray == "manual_1")
        return "Manual";
    if (tray == "asf_1")
        return "ASF";
    return capitalised(tray);
}

/// Texts of the children of `name`'s element called `child`.
QStringList child_texts(const XMLElement* parent, const char* name, const char* child)
{
    QStringList texts;
    const XMLElement* list = parent->FirstChildElement(name);
    // An item without text still adds an empty string, so positions hold: in a list of margins it
    // later reads as 0 and the other sides keep their places.
    for (const XMLElement* item = list ? list->FirstChildElement(child) : nullptr; item;
         item = item->NextSiblingElement(child))
        texts.append(item->GetText() ? QString::fromUtf8(item->GetText()) : QString());
    return texts;
}

CanonPageSize ReadCanonPageSize(const XMLElement* element)
{
    CanonPageSize page{.name = text_of(element, "Name"),
                       .supports_borderless =
                           text_of(element, "SupportsBorderless").compare("true", Qt::CaseInsensitive) == 0,
                       .width = number_of(element, "Width"),
                       .height = number_of(element, "Height")};
    for (const QString& margin : child_texts(element, "Margins", "Margin"))
        page.margins.append(margin.trimmed().toDouble());
    return page;
}

CanonMedium ReadCanonMedium(const XMLElement* element)
{
    CanonMedium medium{.name = text_of(element, "Name"),
                       .ink_kinds = text_of(element, "InkSupported"),
                       .unsupported_page_sizes = text_of(element, "UnsupportedPageSizes"),
                       .printable_area = text_of(element, "PrintableArea"),
                       .supports_borderless =
                           text_of(element, "MediumSupportsBorderless").contains("On", Qt::CaseInsensitive)};
    const QString recommended = text_of(element, "Recommended25mmMargins");
    // Both "unconstrained" and a missing element leave the set empty. Otherwise "a,b" gives two
    // names, taken without trimming, so a space after the comma stays in the name.
    if (recommended.compare("unconstrained", Qt::CaseInsensitive) != 0)
        for (const QString& name : recommended.split(',', Qt::SkipEmptyParts))
            medium.recommended_25mm_page_sizes.insert(name);
    // The word "none" is dropped, while an empty quality stays in the list as an empty entry.
    for (const QString& quality : child_texts(element, "Qualities", "Quality"))
        if (quality != "none")
            medium.qualities.append(quality.isEmpty() ? quality : quality_display_name(quality));
    for (const QString& tray : child_texts(element, "Trays", "Tray"))
        medium.trays.append(tray.isEmpty() ? tray : tray_display_name(tray));
    return medium;
}

CanonExtendedParameter ReadCanonExtendedParameter(const XMLElement* element)
{
    return {.name = text_of(element, "Name"),
            .type = text_of(element, "Type"),
            .command = text_of(element, "Command"),
            .inkset_mask = text_of(element, "InksetMask")};
}

/// "16x20in" reads 16", " x ", 20".
QString inch_size_name(QString dimensions)
{
    return dimensions.replace("x", kInch + " x ").replace("in", kInch);
}

struct KnownName {
    const char* name;
    QString shown;
};

QString known_page_size_name(const QString& name)
{
    static const KnownName kNames[] = {
        {"custom_canon_89x127mm", "L"},
        {"custom_canon_127x178mm", "2L"},
        {"custom_canon_203x254mm", "8" + kInch + " x 10" + kInch},
        {"custom_canon_254x304mm", "10" + kInch + " x 12" + kInch},
        {"custom_canon_329x483mm", "Super A3/B"},
        {"custom_canon_355x431mm", "14" + kInch + " x 17" + kInch},
        {"custom_canon_300x900mm", "30 x 90cm"},
    };
    for (const KnownName& known : kNames)
        if (name.compare(known.name, Qt::CaseInsensitive) == 0)
            return known.shown;
    return name;
}

} // namespace

bool IsRollTray(const QString& tray)
{
    return tray.contains("roll", Qt::CaseInsensitive);
}

bool IsManualTray(const QString& tray)
{
    return tray.contains("manual", Qt::CaseInsensitive);
}

void CCanonMediaCatalog::Read(const char* bytes, std::size_t count)
{
    tinyxml2::XMLDocument document;
    // A failed parse skips to the naming step, leaving the lists as earlier calls filled them.
    if (document.Parse(bytes, count) == tinyxml2::XML_SUCCESS) {
        for (const XMLElement* query = document.FirstChildElement("Query"); query;
             query = query->NextSiblingElement("Query")) {
            if (const XMLElement* ink_sets = query->FirstChildElement("InkSets")) {
                const QStringList names =
                    QString::fromUtf8(ink_sets->GetText() ? ink_sets->GetText() : "").split(',', Qt::SkipEmptyParts);
                // The list is taken when its length equals the "num" attribute. Without that
                // attribute the default of -1 matches no length and the earlier ink sets stay.
                // Unlike the other lists, this one is replaced, not extended.
                if (names.size() == ink_sets->IntAttribute("num", -1))
                    InkSets = names;
            }
            if (const XMLElement* list = query->FirstChildElement("PageSizes")) {
                for (const XMLElement* item = list->FirstChildElement("PageSize"); item;
                     item = item->NextSiblingElement("PageSize")) {
                    CanonPageSize page = ReadCanonPageSize(item);
                    // Written as a negated comparison so that a NaN is refused too, which a plain
                    // <= test would let through. A missing width or height reads as 0 and is
                    // refused as well.
                    if (page.name.isEmpty() || !(page.width > 1.0) || !(page.height > 1.0))
                        continue;
                    // Pages refused above add no width here. Two pages of equal width add it
                    // twice, which gives two equal ranges later.
                    if (page.supports_borderless)
                        BorderlessWidths.append(page.width);
                    PageSizes.append(std::move(page));
                }
            }
            if (const XMLElement* list = query->FirstChildElement("Media")) {
                for (const XMLElement* item = list->FirstChildElement("Medium"); item;
                     item = item->NextSiblingElement("Medium")) {
                    CanonMedium medium = ReadCanonMedium(item);
                    // A medium without ink kinds would match neither ink in MediaChoices.
                    if (!medium.name.isEmpty() && !medium.ink_kinds.isEmpty())
                        Media.append(std::move(medium));
                }
            }
            // These two are assigned for every "Query", so the last one wins and a missing element
            // sets false.
            SheetsOnly = integer_of(query, "SupportsSheetsOnly") > 0;
            TraySelectionForRoll = integer_of(query, "TraySelectionForRoll") > 0;
            // Presence is tested first, so that a missing element keeps the earlier value, at
            // first 8 inches, instead of turning it into 0.
            if (query->FirstChildElement("MinimumWidth"))
                MinimumWidth = static_cast<float>(number_of(query, "MinimumWidth"));
            if (query->FirstChildElement("MinimumHeight"))
                MinimumHeight = static_cast<float>(number_of(query, "MinimumHeight"));
            if (query->FirstChildElement("PrinterModel"))
                PrinterModel = integer_of(query, "PrinterModel");
            if (const XMLElement* list = query->FirstChildElement("ExtendedParameters")) {
                for (const XMLElement* item = list->FirstChildElement("ExtendedParameter"); item;
                     item = item->NextSiblingElement("ExtendedParameter")) {
                    CanonExtendedParameter parameter = ReadCanonExtendedParameter(item);
                    if (!parameter.name.isEmpty() && !parameter.type.isEmpty() && !parameter.command.isEmpty())
                        ExtendedParameters.append(std::move(parameter));
                }
            }
        }
    }
    // Goes over the pages of earlier reads as well. That is harmless, since a display name is
    // derived from the name alone and comes out the same again.
    MakePageSizeNames();
}

// Splits each name at underscores and chooses by the number of parts. "iso_a4_210x297mm" has three
// and no "custom", so it shows its middle part as "A4". "custom_canon_16x20in" shows its size in
// inch marks, and "custom_canon_210x297mm_blank25mm" shows "A4 25mm margins". Other names, such as
// "custom_canon_89x127mm", go through the table of known names, which returns an unlisted name
// unchanged.
void CCanonMediaCatalog::MakePageSizeNames()
{
    for (CanonPageSize& page : PageSizes) {
        const QStringList parts = page.name.split('_', Qt::SkipEmptyParts);
        const bool custom = !parts.isEmpty() && parts[0].compare("custom", Qt::CaseInsensitive) == 0;
        if (parts.size() == 3 && !custom)
            page.display_name = capitalised(parts[1]);
        else if (parts.size() == 3 && parts[2].endsWith("in", Qt::CaseInsensitive))
            page.display_name = inch_size_name(parts[2]);
        else if (parts.size() == 4 && custom && parts[3].compare("blank25mm", Qt::CaseInsensitive) == 0)
            page.display_name = FriendlyPageSizeName(parts[2]) + " 25mm margins";
        else
            page.display_name = known_page_size_name(page.name);
    }
}

// Compares the whole text apart from case, without working out any size, so "297x210mm" is not
// taken for A4.
QString CCanonMediaCatalog::FriendlyPageSizeName(const QString& dimensions)
{
    static const KnownName kNames[] = {
        {"8.5x11in", "Letter"}, {"210x297mm", "A4"},    {"297x420mm", "A3"},  {"420x594mm", "A2"},
        {"17x22in", "C"},       {"11x17in", "Tabloid"}, {"329x483mm", "A3+"},
    };
    for (const KnownName& known : kNames)
        if (dimensions.compare(known.name, Qt::CaseInsensitive) == 0)
            return known.shown;
    return dimensions;
}

void CCanonMediaCatalog::ApplyMargins(int index, float& width, float& height, PageMarginsF& margins,
                                      const MarginFlags8& flags) const
{
    // The size is signed, so kCustomSize, which is -2, passes this test and is dealt with below.
    if (index >= PageSizes.size())
        return;
    const bool roll_model = PrinterModel != 0;
    if (index == kCustomSize && roll_model) {
        if (flags.sheet_mode) {
            margins = {.left = kMm3, .top = kMm3, .right = kMm3, .bottom = kMm20};
            if (flags.centre_margins)
                margins.top = margins.bottom;
        } else {
            // The borderless value is negative: each side reaches 2 mm past the page edge instead
            // of staying 3 mm inside it.
            const float all = flags.borderless ? kMinus2Mm : kMm3;
            margins = {all, all, all, all};
        }
    } else if (index == kCustomSize) {
        // Both bounds are exclusive. A width of 8.5 gets sides of 0.25 inch, while 8.27 gets the
        // usual 3 mm.
        const float side = width > kLetterWidthMin && width < kLetterWidthMax ? kLetterSide : kMm3;
        margins = {.left = side, .top = kMm3, .right = side, .bottom = kMm5};
        if (flags.centre_margins)
            margins.top = margins.bottom;
    } else if (index >= 0) {
        const QList<double>& listed = PageSizes[index].margins;
        // With eight values the borderless group starts at 4, so top comes from listed[4] and left
        // from listed[5]. With four, a borderless page uses the ordinary group.
        const qsizetype first = flags.borderless && listed.size() == 8 ? 4 : 0;
        // Stays zero on every side when the page lists fewer than four values.
        margins = {};
        if (listed.size() >= first + 4)
            margins = {.left = static_cast<float>(listed[first + 1]),
                       .top = static_cast<float>(listed[first]),
                       .right = static_cast<float>(listed[first + 3]),
                       .bottom = static_cast<float>(listed[first + 2])};
        // Replaces whatever the page listed, borderless values included. It comes before the
        // centring step, so a centred sheet on a roll model gets 20 mm at the top as well as at
        // the bottom.
        if (flags.sheet_mode && roll_model)
            margins = {.left = kMm3, .top = kMm3, .right = kMm3, .bottom = kMm20};
        if (flags.centre_margins)
            margins.top = margins.bottom;
    } else {
        // Another negative index, such as -1, leaves the sizes and margins untouched.
        return;
    }
    TakeMarginsOff(margins, width, height);
}

// Returns a copy. The name has to match in case too, and the first of several media with one name
// is taken.
CanonMedium CCanonMediaCatalog::FindMedium() const
{
    if (!ChosenMediaName.isEmpty())
        for (const CanonMedium& medium : Media)
            if (medium.name == ChosenMediaName)
                return medium;
    return CanonMedium{.name = "Select Medium"};
}

// Negative indexes, kCustomSize among them, also give the letter-sized default.
CanonPageSize CCanonMediaCatalog::PageSizeAt(int index) const
{
    if (index >= 0 && index < PageSizes.size())
        return PageSizes[index];
    return CanonPageSize{.width = 8.5, .height = 11.0};
}

QStringList CCanonMediaCatalog::PageSizeNames() const
{
    QStringList names;
    for (const CanonPageSize& page : PageSizes)
        names.append(page.display_name);
    return names;
}

// Each width becomes a range of a tenth of an inch to either side: 8.5 gives about 8.4 to 8.6, so
// small rounding differences still fall inside.
std::vector<WidthRange> CCanonMediaCatalog::BorderlessWidthRanges() const
{
    std::vector<WidthRange> ranges;
    for (const double width : BorderlessWidths)
        ranges.push_back({static_cast<float>(width - 0.1), static_cast<float>(width + 0.1)});
    return ranges;
}

QList<MediaChoice> CCanonMediaCatalog::MediaChoices(int ink_set) const
{
    // Tests against 0 and not 1 because -1 % 2 is -1 in C++, so negative odd positions count as
    // odd as well.
    const char* ink = ink_set % 2 != 0 ? "MBK" : "PBK";
    QList<MediaChoice> choices;
    // A medium whose ink kinds name both inks is listed for even and odd positions alike.
    for (const CanonMedium& medium : Media)
        if (medium.ink_kinds.contains(ink, Qt::CaseInsensitive))
            choices.append({medium.name, 0});
    return choices;
}

QVariantList CCanonMediaCatalog::ExtendedParams() const
{
    QVariantList parameters;
    for (const CanonExtendedParameter& parameter : ExtendedParameters)
        parameters.append(
            QVariantMap{{"Type", parameter.type}, {"Name", parameter.name}, {"Command", parameter.command}});
    return parameters;
}

} // namespace ov::app
