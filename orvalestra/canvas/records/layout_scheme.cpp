/*
 * Carries the page-layout settings between the application's preferences, a LayoutScheme record
 * and a property-list file. The table kKeys pairs each key name of the file with a member of the
 * record, and both the reader and the writer work from it, so the member's type settles the type
 * in the file. The way out runs through SchemeFromPreferences and WriteLayoutScheme, the way back
 * through ReadLayoutScheme and ApplyLayoutScheme. ListLayoutSchemes reads a whole folder and keeps
 * the schemes of one layout mode.
 */
#include "canvas/records/layout_scheme.h"

#include "colour/records/plist_document.h"
#include "platform/paths.h"
#include "shell/records/app_preferences.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>

#include <array>
#include <variant>

namespace ov::app {

namespace {

using Field = std::variant<int LayoutScheme::*, float LayoutScheme::*, bool LayoutScheme::*>;

struct Key {
    const char* name;
    Field field;
};

/// In the order in which a scheme file lists them.
const std::array<Key, 16> kKeys{{
    {"TAG", &LayoutScheme::TAG},
    {"LayoutMode", &LayoutScheme::LayoutMode},
    {"ProofMode", &LayoutScheme::ProofMode},
    {"LockedWidth", &LayoutScheme::LockedWidth},
    {"LockedHeight", &LayoutScheme::LockedHeight},
    {"PageOriginX", &LayoutScheme::PageOriginX},
    {"PageOriginY", &LayoutScheme::PageOriginY},
    {"GutterLeft", &LayoutScheme::GutterLeft},
    {"GutterTop", &LayoutScheme::GutterTop},
    {"DoCropAndZoom", &LayoutScheme::DoCropAndZoom},
    {"DoUsePlaceHolders", &LayoutScheme::DoUsePlaceHolders},
    {"CenterImages", &LayoutScheme::CenterImages},
    {"UseAutoFlow", &LayoutScheme::UseAutoFlow},
    {"UseThumbnail", &LayoutScheme::UseThumbnail},
    {"FitOversized", &LayoutScheme::FitOversized},
    {"CropToPage", &LayoutScheme::CropToPage},
}};

QString TypeOf(const Field& field)
{
    // The cases follow the order of the alternatives in Field; reordering those would make the
    // reader expect the wrong tags.
    switch (field.index()) {
    case 0:
        return QStringLiteral("integer");
    case 1:
        return QStringLiteral("real");
    default:
        return QStringLiteral("boolean");
    }
}

const Key* KeyNamed(const QString& text)
{
    for (const Key& key : kKeys)
        if (text == QLatin1String(key.name))
            return &key;
    return nullptr;
}

bool BooleanOf(const QString& text)
{
    // Whatever is not empty, 0 or false in any letter case counts as true, so "2" and "no" do as
    // well.
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

void Take(LayoutScheme& scheme, const Key& key, const QDomElement& value)
{
    // A missing value, or one whose tag does not match the member's type, leaves the member as it
    // was; so does an empty text below.
    if (value.isNull() || value.tagName().toLower() != TypeOf(key.field))
        return;
    const QString text = value.text();
    if (text.isEmpty())
        return;
    // The conversion is chosen at compile time from the type the member pointer leads to. A type
    // added to Field needs a branch of its own here, or it falls into the boolean one.
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(scheme.*member)>;
            if constexpr (std::is_same_v<Value, int>)
                scheme.*member = PlistIntegerOf(text);
            else if constexpr (std::is_same_v<Value, float>)
                scheme.*member = PlistRealOf(text);
            else
                scheme.*member = BooleanOf(text);
        },
        key.field);
}

} // namespace

// Fails only when the document cannot be loaded. Keys that the file lacks leave their members
// untouched, so the scheme passed in supplies the defaults.
bool ReadLayoutScheme(const QString& path, LayoutScheme& scheme)
{
    QDomDocument document;
    if (!LoadPlistDocument(path, document))
        return false;
    const QDomElement root = document.documentElement();
    // Each child element of the root is searched, whatever its name; if a key occurs twice, the
    // later usable value wins.
    for (QDomElement dict = root.firstChildElement(); !dict.isNull(); dict = dict.nextSiblingElement()) {
        for (QDomNode node = dict.firstChild(); !node.isNull(); node = node.nextSibling()) {
            const QDomElement element = node.toElement();
            if (element.isNull() || element.tagName() != QLatin1String("key"))
                continue;
            const Key* key = KeyNamed(element.text());
            // The value of an unknown key needs no skipping, since the next round passes over
            // elements that are not keys.
            if (!key)
                continue;
            // A key's value is its next sibling. Moving `node` onto it lets the loop go on behind
            // the pair.
            node = node.nextSibling();
            Take(scheme, *key, node.toElement());
            if (node.isNull())
                break;
        }
    }
    // A wrong tag is only logged; the values read stay and the call still succeeds.
    if (scheme.TAG != kLayoutSchemeTag)
        qDebug().noquote() << QStringLiteral("Dictionary %1 doesn't describe layout").arg(path);
    return true;
}

bool WriteLayoutScheme(const LayoutScheme& scheme, const QString& path)
{
    PlistDocumentWriter writer;
    for (const Key& key : kKeys) {
        const QString name = QLatin1String(key.name);
        // `scheme` is const here, so the member types come out as const int and const float.
        // Testing for the plain types, as Take does, would send every member to AddBoolean.
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(scheme.*member)>;
                if constexpr (std::is_same_v<Value, const int>)
                    writer.AddInteger(name, scheme.*member);
                else if constexpr (std::is_same_v<Value, const float>)
                    writer.AddReal(name, scheme.*member);
                else
                    writer.AddBoolean(name, scheme.*member);
            },
            key.field);
    }
    return writer.Save(path, PlistDocumentWriter::LineEnds::Lf);
}

QString LayoutsFolder()
{
    return QString::fromStdString((data_root() / "layouts").string());
}

LayoutScheme SchemeFromPreferences(const SAppPreferences& preferences)
{
    LayoutScheme scheme;
    scheme.TAG = kLayoutSchemeTag;
    scheme.LayoutMode = preferences.LayoutMode;
    scheme.ProofMode = preferences.ProofMode;
    scheme.LockedWidth = preferences.LockedWidth;
    scheme.LockedHeight = preferences.LockedHeight;
    scheme.GutterLeft = preferences.GutterLeftRight;
    scheme.GutterTop = preferences.GutterTopBottom;
    scheme.PageOriginX = preferences.OriginPointX;
    scheme.PageOriginY = preferences.OriginPointY;
    scheme.UseThumbnail = preferences.DoUseThumbnails;
    scheme.UseAutoFlow = preferences.DoAutoFlow;
    scheme.CenterImages = preferences.DoAutoCenter;
    scheme.DoUsePlaceHolders = preferences.DoUsePlaceHolders;
    scheme.DoCropAndZoom = preferences.DoCropAndZoom;
    scheme.FitOversized = preferences.DoFitOversizedImages;
    // One number holds both the switch and the side: 0 is off, otherwise it is the side plus 1, so
    // side 2 is stored as 3. With cropping off the side is not recorded.
    scheme.CropToPage = preferences.DoCropToPage ? preferences.WhichSideToCropToPage + 1 : 0;
    return scheme;
}

void ApplyLayoutScheme(const LayoutScheme& scheme, SAppPreferences& preferences)
{
    preferences.LayoutMode = scheme.LayoutMode;
    preferences.ProofMode = scheme.ProofMode;
    preferences.LockedWidth = scheme.LockedWidth;
    preferences.LockedHeight = scheme.LockedHeight;
    preferences.GutterLeftRight = scheme.GutterLeft;
    preferences.GutterTopBottom = scheme.GutterTop;
    preferences.OriginPointX = scheme.PageOriginX;
    preferences.OriginPointY = scheme.PageOriginY;
    preferences.DoUseThumbnails = scheme.UseThumbnail;
    preferences.DoAutoFlow = scheme.UseAutoFlow;
    preferences.DoAutoCenter = scheme.CenterImages;
    preferences.DoUsePlaceHolders = scheme.DoUsePlaceHolders;
    preferences.DoCropAndZoom = scheme.DoCropAndZoom;
    preferences.DoFitOversizedImages = scheme.FitOversized;
    preferences.DoCropToPage = scheme.CropToPage != 0;
    // The side changes only for 1 to 3. A 0 switches cropping off and keeps the side chosen
    // before; a number such as 7 switches it on and keeps that side too.
    if (scheme.CropToPage >= 1 && scheme.CropToPage <= 3)
        preferences.WhichSideToCropToPage = scheme.CropToPage - 1;
}

std::vector<ListedScheme> ListLayoutSchemes(const QString& folder, int layout_mode)
{
    std::vector<ListedScheme> listed;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        // A new record for each file, because ReadLayoutScheme leaves the members of missing keys
        // alone; a shared one would carry values from one file into the next. Files that do not
        // load are passed over, and a file without a usable layout mode is judged by the record's
        // default.
        LayoutScheme scheme;
        if (ReadLayoutScheme(file.filePath(), scheme) && scheme.LayoutMode == layout_mode)
            listed.push_back({file.fileName(), scheme});
    }
    return listed;
}

} // namespace ov::app
