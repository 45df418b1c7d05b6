/*
 * Maps a printer type code to a property list held as a Qt resource and parses it into a
 * PrinterDescription. BuiltInPrinterDescription drives the rest: for a changed code it gets the
 * text from BuiltInDescriptionText and hands it to ParsePrinterDescriptionPlist, otherwise it
 * returns the record as it stands.
 */
#include "printing/model/built_in_description.h"

#include <QFile>

// A resource of a static library is registered by hand, outside any namespace.
static void register_built_in_descriptions()
{
    Q_INIT_RESOURCE(built_in_descriptions);
}

namespace ov::app {
namespace {

struct FamilyText {
    std::initializer_list<int> codes;
    const char* file;
};

const FamilyText kTexts[] = {
    {{37, 53}, "10000_10600"},
    {{50, 51}, "7600_9600"},
    {{54}, "type54"},
    {{55}, "X800"},
    {{56}, "2400"},
    {{57, 62}, "3800_3880"},
    {{58}, "X880"},
    {{59, 61}, "11880_X900"},
    {{60, 73}, "2880_P600"},
    {{63}, "P800"},
    {{64}, "X890"},
    {{65, 66, 67, 69, 74}, "P7000_P5000"},
};

void load_resources()
{
    // The initialiser of a local static runs once, even with several threads, and has to run
    // before a resource path is opened.
    static const bool loaded = [] {
        register_built_in_descriptions();
        return true;
    }();
    (void)loaded;
}

} // namespace

QList<MediaChoice> PrinterDescription::MediaChoices() const
{
    QList<MediaChoice> choices;
    for (const qt::PrinterMediaEntry& entry : Media)
        choices.append({entry.Name, 0});
    return choices;
}

QByteArray BuiltInDescriptionText(int type_code)
{
    load_resources();
    for (const FamilyText& text : kTexts) {
        // Code 62 is found in {57, 62}, for example, and leads to 3800_3880.plist.
        if (std::ranges::find(text.codes, type_code) == text.codes.end())
            continue;
        QFile file(QStringLiteral(":/printer_descriptions/%1.plist").arg(text.file));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return {};
}

void ParsePrinterDescriptionPlist(PrinterDescription& description, const QByteArray& text)
{
    description.Media.clear();
    description.ExtendedParams.clear();
    if (text.isEmpty())
        return;
    const qt::PListPrinterDescription read = qt::ReadPListPrinterDescription(text, std::nullopt);
    description.Media = read.Media;
    description.ExtendedParams = read.ExtendedParams;
}

const PrinterDescription& BuiltInPrinterDescription(PrinterDescription& description, int type_code)
{
    // The code is stored even when the family has no text, so an unknown family is not searched
    // for again on each call.
    if (description.type_code != type_code) {
        description.type_code = type_code;
        ParsePrinterDescriptionPlist(description, BuiltInDescriptionText(type_code));
    }
    return description;
}

} // namespace ov::app
