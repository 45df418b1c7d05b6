// The property-list documents of page templates and linked templates: one dictionary of typed pairs, a frame being a
// nested dictionary. Readers walk the keys they know and pass over the rest; writers build the whole document and put
// it in place of the old file only once it is written.
#include "layout/model/templates/template_documents.h"

#include "colour/records/plist_document.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "qt/core/plist.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>

namespace ov::app {
namespace {

const QString kReal = QStringLiteral("real");
const QString kInteger = QStringLiteral("integer");
const QString kString = QStringLiteral("string");
const QString kSuffix = QStringLiteral(".xml");

constexpr int kMostComponent = 255;

/// How a colour component out of range is taken.
enum class OutOfRange {
    /// Replaced by a random one: a frame's colours, and the template's matte alpha.
    Random,
    /// Held to the nearest end of the range, as the colour itself would hold it.
    Clamped,
};

// A value in range is returned as it stands; only one outside 0 to 255 falls to the rule. Under
// Clamped, 300 gives 255 and -5 gives 0, while Random draws a new value on each call, so reading
// the same document twice can give different colours.
int Component(int value, OutOfRange rule)
{
    if (value >= 0 && value <= kMostComponent)
        return value;
    if (rule == OutOfRange::Clamped)
        return std::clamp(value, 0, kMostComponent);
    // The upper end of `bounded` is exclusive, so the added 1 is what lets 255 be drawn.
    return static_cast<int>(QRandomGenerator::global()->bounded(kMostComponent + 1));
}

// Writes no alpha, so a colour stored this way comes back with the alpha the reader's record
// started with.
void AddRgb(PlistDocumentWriter& out, const QString& prefix, const QColor& colour)
{
    out.AddInteger(prefix + QStringLiteral(" red"), colour.red());
    out.AddInteger(prefix + QStringLiteral(" green"), colour.green());
    out.AddInteger(prefix + QStringLiteral(" blue"), colour.blue());
}

void AddRgba(PlistDocumentWriter& out, const QString& prefix, const QColor& colour)
{
    AddRgb(out, prefix, colour);
    out.AddInteger(prefix + QStringLiteral(" alpha"), colour.alpha());
}

// Turns a failure that is thrown into false, so that the writers can report it by their return
// codes. The view passed on only borrows the bytes of `text`, which the caller keeps alive during
// the call.
bool Replace(const QString& path, const QByteArray& text)
{
    try {
        replace_file(std::filesystem::path(path.toStdString()), std::string_view(text.constData(), text.size()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// One dictionary's pairs: each key of the table takes its value when the value element has the expected type. A
/// real takes a whole number too: other writers put whole sizes down as integers, and a frame must not vanish for it.
struct Pair {
    QString key;
    QString type;
    std::function<void(const QString&)> apply;
};

// An invalid result means that the element has the wrong type. The caller then leaves the field
// alone, so it keeps the value it had before the walk.
QVariant PairText(const QDomElement& value, const Pair& pair)
{
    QVariant text = qt::PlistElementValue(value, pair.type);
    // Only reals get this second try: a width stored as the integer 4 is taken, but an integer
    // pair given a real stays invalid.
    if (!text.isValid() && pair.type == kReal)
        text = qt::PlistElementValue(value, kInteger);
    return text;
}

/// Walks the nodes of `dict` once. A key of `pairs` (exact text) takes its value; a key containing `nested` (when
/// given) hands its value element to `on_nested`; everything else, comments included, is passed over.
void WalkDict(const QDomElement& dict, const std::vector<Pair>& pairs, const QString& nested = {},
              const std::function<void(const QDomElement&)>& on_nested = {})
{
    // Keys are taken in document order, so when one key occurs twice with a fitting type, the
    // later value stands.
    QDomNode node = dict.firstChild();
    while (!node.isNull()) {
        QDomElement value;
        bool matched = false;
        for (const Pair& pair : pairs) {
            if (!qt::PlistFindKey(node, pair.key, value))
                continue;
            // The key counts as matched even when its value has the wrong type, so it is never
            // offered to `on_nested` as well.
            matched = true;
            const QVariant text = PairText(value, pair);
            if (text.isValid())
                pair.apply(text.toString());
            break;
        }
        // The exact keys go first, and the looser test by contained text sees only what they left.
        // A caller that gives `nested` must give `on_nested` too, as calling an empty function
        // throws.
        if (!matched && !nested.isEmpty() && qt::PlistFindKeyContaining(node, nested, value)) {
            matched = true;
            on_nested(value);
        }
        node = node.nextSibling();
    }
}

// The pair keeps a reference to `field`, so the record it belongs to must stay alive and in place
// until the walk is over.
Pair RealPair(const QString& key, float& field)
{
    return {key, kReal, [&field](const QString& text) { field = PlistRealOf(text); }};
}

// `apply` is moved into the pair, which then owns it; whatever that function refers to must still
// outlive the walk.
Pair IntegerPair(const QString& key, std::function<void(int)> apply)
{
    return {key, kInteger, [apply = std::move(apply)](const QString& text) { apply(PlistIntegerOf(text)); }};
}

/// The red, green and blue pairs of `prefix`, taken by `rgb`, and its alpha pair taken by `alpha` when given. A colour
/// without a value becomes opaque black before its first component applies.
void ColourPairs(std::vector<Pair>& pairs, const QString& prefix, QColor& colour, OutOfRange rgb,
                 std::optional<OutOfRange> alpha = std::nullopt)
{
    // Makes the function for one component from a QColor setter and a range rule. The functions
    // outlive this call inside `pairs`, so they hold copies of the setter and the rule and refer
    // only to the caller's colour.
    const auto component = [&colour](void (QColor::*set)(int), OutOfRange rule) {
        return [&colour, set, rule](int value) {
            if (!colour.isValid())
                colour = QColor(0, 0, 0);
            (colour.*set)(Component(value, rule));
        };
    };
    pairs.push_back(IntegerPair(prefix + QStringLiteral(" red"), component(&QColor::setRed, rgb)));
    pairs.push_back(IntegerPair(prefix + QStringLiteral(" green"), component(&QColor::setGreen, rgb)));
    pairs.push_back(IntegerPair(prefix + QStringLiteral(" blue"), component(&QColor::setBlue, rgb)));
    // Without an alpha rule no pair is added, and an alpha key in the document is then passed
    // over.
    if (alpha)
        pairs.push_back(IntegerPair(prefix + QStringLiteral(" alpha"), component(&QColor::setAlpha, *alpha)));
}

bool PositiveSize(float width, float height)
{
    // The finite test is needed beside the comparison with 0, because infinity is greater than 0
    // and would pass it.
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

// Reads one frame dictionary into a new frame without judging its size; the caller decides whether
// to keep it. The pairs point into the frame, which stays at one address on the heap while its
// owning pointer is returned.
std::unique_ptr<STemplateFrame> ReadFrame(const QDomElement& dict)
{
    auto frame = std::make_unique<STemplateFrame>();
    // White replaces the record's own defaults, so components the document leaves out count as
    // 255: a frame colour with only a red of 10 becomes 10, 255, 255.
    frame->frameColor = frame->backgroundColor = frame->matteColor = QColor(Qt::white);
    frame->hasBackground = false;
    STemplateFrame& f = *frame;
    std::vector<Pair> pairs = {
        IntegerPair(QStringLiteral("Group Reference"), [&f](int v) { f.groupReference = v; }),
        RealPair(QStringLiteral("Frame X"), f.x),
        RealPair(QStringLiteral("Frame Y"), f.y),
        RealPair(QStringLiteral("Frame Width"), f.width),
        RealPair(QStringLiteral("Frame Height"), f.height),
    };
    ColourPairs(pairs, QStringLiteral("Frame Color"), f.frameColor, OutOfRange::Random);
    // Only a positive number turns the background on, whereas the solid flag below takes any
    // number but 0: a value of -1 means no background here, but solid there.
    pairs.push_back(IntegerPair(QStringLiteral("Has Background"), [&f](int v) { f.hasBackground = v > 0; }));
    // The mode and the rotation are stored as read, with no check that they are among the known
    // values.
    pairs.push_back(IntegerPair(QStringLiteral("Frame Contents Mode"), [&f](int v) { f.contentsMode = v; }));
    pairs.push_back(IntegerPair(QStringLiteral("Frame Contents Rotate"), [&f](int v) { f.contentsRotate = v; }));
    pairs.push_back(RealPair(QStringLiteral("Background Extra Left"), f.backgroundExtraLeft));
    pairs.push_back(RealPair(QStringLiteral("Background Extra Top"), f.backgroundExtraTop));
    pairs.push_back(RealPair(QStringLiteral("Background Extra Right"), f.backgroundExtraRight));
    pairs.push_back(RealPair(QStringLiteral("Background Extra Bottom"), f.backgroundExtraBottom));
    pairs.push_back(RealPair(QStringLiteral("Background Frame Width"), f.backgroundFrameWidth));
    pairs.push_back(IntegerPair(QStringLiteral("Background Solid"), [&f](int v) { f.backgroundSolid = v != 0; }));
    ColourPairs(pairs, QStringLiteral("Background Color"), f.backgroundColor, OutOfRange::Random);
    // The matte is the one frame colour whose alpha is read, matching the writer, which stores
    // alpha for mattes alone.
    ColourPairs(pairs, QStringLiteral("Matte Color"), f.matteColor, OutOfRange::Random, OutOfRange::Random);
    pairs.push_back({QStringLiteral("Border Image"), kString, [&f](const QString& v) { f.borderImageName = v; }});
    WalkDict(dict, pairs);
    return frame;
}

/// The elements under a property list's root, each walked for pairs: other writers may split the pairs over several.
/// None for a document of another kind, which is no template.
std::optional<std::vector<QDomElement>> TopElements(const QDomDocument& document)
{
    // No value and an empty list differ: the first is a document of another kind, the second a
    // property list with nothing under its root.
    const QDomElement root = document.documentElement();
    if (root.tagName() != QStringLiteral("plist"))
        return std::nullopt;
    std::vector<QDomElement> elements;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        elements.push_back(child);
    return elements;
}

} // namespace

QString TemplatesFolder()
{
    return QString::fromStdString(data_folder("templates").string());
}

QString LinkedTemplatesFolder()
{
    return QString::fromStdString(data_folder("linked").string());
}

bool IsDocumentName(const QString& name)
{
    // QDir::filePath joins a name as it stands and takes an absolute one whole, so a slash could
    // lead to a file outside the folder; a NUL would end the path early in a system call.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QStringLiteral(".") && name != QStringLiteral("..");
}

QString FindDocumentFile(const QString& folder, const QString& name)
{
    if (!IsDocumentName(name))
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(name + kSuffix);
    // An exact match wins at once, even when files with other spellings of the suffix lie beside
    // it. A symbolic link to a file is accepted here, while the search below leaves links out.
    if (QFileInfo(exact).isFile())
        return exact;
    QString found;
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        // The complete base name runs to the last dot, so "a.b.XML" is found as "a.b". The name
        // must match in case; `compare` gives 0 for equal suffixes, so any other result skips the
        // file.
        if (entry.completeBaseName() != name || entry.suffix().compare(QStringLiteral("xml"), Qt::CaseInsensitive))
            continue;
        // With "Poster.XML" and "Poster.Xml" both present there is no telling which is meant, so
        // neither is chosen.
        if (!found.isEmpty())
            return {};
        found = entry.filePath();
    }
    return found;
}

QString DocumentBaseName(const QString& name)
{
    // Takes off one suffix only: "Poster.xml.xml" becomes "Poster.xml".
    return name.endsWith(kSuffix, Qt::CaseInsensitive) ? name.chopped(kSuffix.size()) : name;
}

// The record must be fresh, because frames are added to those it has and the background flag is
// only ever set, not cleared. On 0 the record may already hold a name and some values, so it
// should not be used.
int CTemplateData::Read(CTemplateData& record, const QString& path)
{
    QDomDocument document;
    if (!LoadPlistDocument(path, document))
        return 0;
    const auto top = TopElements(document);
    if (!top)
        return 0;
    record.name = QFileInfo(path).fileName();

    CBackgroundSettings& b = record.background;
    // These pairs refer straight into `record`; a key that is missing or of the wrong type leaves
    // the record's default in place.
    std::vector<Pair> pairs = {
        RealPair(QStringLiteral("Template Width"), record.width),
        RealPair(QStringLiteral("Template Height"), record.height),
        RealPair(QStringLiteral("Template Position X"), record.positionX),
        RealPair(QStringLiteral("Template Position Y"), record.positionY),
        IntegerPair(QStringLiteral("Background Type"),
                    [&](int v) {
                        b.type = v;
                        // The type key alone decides that there is a background. Extents or
                        // colours without it are stored but do not turn one on.
                        record.hasBackground = true;
                    }),
        IntegerPair(QStringLiteral("Background Alpha"), [&b](int v) { b.alpha = v; }),
        RealPair(QStringLiteral("Background Frame Width"), b.frameWidth),
        RealPair(QStringLiteral("Background Extra Left"), b.extraLeft),
        RealPair(QStringLiteral("Background Extra Top"), b.extraTop),
        RealPair(QStringLiteral("Background Extra Right"), b.extraRight),
        RealPair(QStringLiteral("Background Extra Bottom"), b.extraBottom),
        {QStringLiteral("Background Image"), kString, [&b](const QString& v) { b.imagePath = v; }},
    };
    ColourPairs(pairs, QStringLiteral("Background Color"), b.colour, OutOfRange::Clamped);
    ColourPairs(pairs, QStringLiteral("Matte Color"), b.matteColour, OutOfRange::Clamped, OutOfRange::Random);
    // Takes the value of any key containing "Frame_", provided it is a dictionary. The number in
    // the key is not read. "Background Frame Width" has a space after "Frame", so it cannot be
    // mistaken for a frame.
    const auto add_frame = [&](const QDomElement& value) {
        if (value.tagName().toLower() != QStringLiteral("dict"))
            return;
        auto frame = ReadFrame(value);
        // A frame of no size would divide the editor's scale by zero and deploy a region of no size.
        if (PositiveSize(frame->width, frame->height) && std::isfinite(frame->x) && std::isfinite(frame->y))
            record.frames.push_back(std::move(frame));
    };
    // The same pairs serve every element, so pairs split over several end up in one record, and a
    // later element overrides an earlier one.
    for (const QDomElement& element : *top)
        WalkDict(element, pairs, QStringLiteral("Frame_"), add_frame);
    // The size can be judged only after the whole walk, since its keys may stand anywhere in the
    // document.
    if (!PositiveSize(record.width, record.height))
        return 0;

    // Frames that compare equal, with the same group and place, keep their document order because
    // the sort is stable.
    std::stable_sort(record.frames.begin(), record.frames.end(),
                     [](const auto& a, const auto& b) { return FrameOrderLess(*a, *b); });
    // Artwork is drawn last, when the type, colours and extents it may depend on have all been
    // read.
    if (record.hasBackground)
        record.RenderBackgroundSvg();
    record.RenderFrameBackgroundSvgs();
    return 1;
}

int CTemplateData::Write(const CTemplateData& record, const QString& path)
{
    PlistDocumentWriter out;
    out.AddReal(QStringLiteral("Template Width"), record.width);
    out.AddReal(QStringLiteral("Template Height"), record.height);
    // The position is written as 0 whatever the record holds, so where a template was deployed
    // does not become part of its document.
    out.AddReal(QStringLiteral("Template Position X"), 0);
    out.AddReal(QStringLiteral("Template Position Y"), 0);
    if (record.hasBackground) {
        const CBackgroundSettings& b = record.background;
        out.AddInteger(QStringLiteral("Background Type"), b.type);
        out.AddInteger(QStringLiteral("Background Alpha"), b.alpha);
        out.AddReal(QStringLiteral("Background Frame Width"), b.frameWidth);
        out.AddReal(QStringLiteral("Background Extra Left"), b.extraLeft);
        out.AddReal(QStringLiteral("Background Extra Top"), b.extraTop);
        out.AddReal(QStringLiteral("Background Extra Right"), b.extraRight);
        out.AddReal(QStringLiteral("Background Extra Bottom"), b.extraBottom);
        const auto type = static_cast<BackgroundType>(b.type);
        // Derived from the type; the reader of this document takes the type and passes over this
        // key at the template's level.
        out.AddInteger(QStringLiteral("Background Solid"), type == BackgroundType::Solid ? 1 : 0);
        if (type == BackgroundType::Image && !b.imagePath.isEmpty())
            out.AddString(QStringLiteral("Background Image"), b.imagePath);
        // Colours are kept for frame and solid backgrounds alone. An invalid colour is left out,
        // since its components would be written as 0 and come back as black.
        if (type == BackgroundType::Frame || type == BackgroundType::Solid) {
            if (b.colour.isValid())
                AddRgb(out, QStringLiteral("Background Color"), b.colour);
            if (b.matteColour.isValid())
                AddRgba(out, QStringLiteral("Matte Color"), b.matteColour);
        }
    }
    int index = 0;
    for (const auto& frame : record.frames) {
        const STemplateFrame& f = *frame;
        // The number only keeps the keys apart: Frame_0, Frame_1 and so on, in list order.
        out.BeginDict(QStringLiteral("Frame_%1").arg(index++));
        out.AddInteger(QStringLiteral("Group Reference"), f.groupReference);
        out.AddReal(QStringLiteral("Frame X"), f.x);
        out.AddReal(QStringLiteral("Frame Y"), f.y);
        out.AddReal(QStringLiteral("Frame Width"), f.width);
        out.AddReal(QStringLiteral("Frame Height"), f.height);
        AddRgb(out, QStringLiteral("Frame Color"), f.frameColor);
        out.AddInteger(QStringLiteral("Has Background"), f.hasBackground ? 1 : 0);
        out.AddInteger(QStringLiteral("Frame Contents Mode"), f.contentsMode);
        out.AddInteger(QStringLiteral("Frame Contents Rotate"), f.contentsRotate);
        // A frame without a background loses any extents and background colours it still holds;
        // read back, they are 0 and white. The border image below does not depend on this flag.
        if (f.hasBackground) {
            out.AddReal(QStringLiteral("Background Extra Left"), f.backgroundExtraLeft);
            out.AddReal(QStringLiteral("Background Extra Top"), f.backgroundExtraTop);
            out.AddReal(QStringLiteral("Background Extra Right"), f.backgroundExtraRight);
            out.AddReal(QStringLiteral("Background Extra Bottom"), f.backgroundExtraBottom);
            out.AddReal(QStringLiteral("Background Frame Width"), f.backgroundFrameWidth);
            out.AddInteger(QStringLiteral("Background Solid"), f.backgroundSolid ? 1 : 0);
            if (f.backgroundColor.isValid())
                AddRgb(out, QStringLiteral("Background Color"), f.backgroundColor);
            if (f.matteColor.isValid())
                AddRgba(out, QStringLiteral("Matte Color"), f.matteColor);
        }
        if (!f.borderImageName.isEmpty())
            out.AddString(QStringLiteral("Border Image"), f.borderImageName);
        out.EndDict();
    }
    // Success is 0 here but 1 in the linked template's writer, so the two results must not be
    // tested alike.
    return Replace(path, out.Text(PlistDocumentWriter::LineEnds::Lf)) ? 0 : -1;
}

// Works in two passes: it gathers the names in document order, then reads each template.
// `record.name` is not taken from the document; the value it has at the call becomes the link name
// of each template.
int CLinkedTemplateData::Read(CLinkedTemplateData& record, const QString& path)
{
    QDomDocument document;
    if (!LoadPlistDocument(path, document))
        return 0;
    const auto top = TopElements(document);
    if (!top)
        return 0;
    QStringList names;
    for (const QDomElement& element : *top)
        for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
            QDomElement value;
            // The number after "Name_" is not read, so the order of the keys in the document is
            // the order of the templates. A value that is no string is skipped without failing the
            // read.
            if (qt::PlistFindKeyContaining(node, QStringLiteral("Name_"), value)) {
                const QVariant text = qt::PlistElementValue(value, kString);
                if (text.isValid())
                    names.append(text.toString());
            }
        }
    const QString folder = TemplatesFolder();
    for (const QString& name : names) {
        // A chain saved with the names' suffixes names "Poster.xml" for the template Poster.
        QString file = FindDocumentFile(folder, name);
        // The name is first looked up as it stands, so a template whose file is "Poster.xml.xml"
        // is found before the suffix is taken off. The second lookup runs only when taking it off
        // changes the name.
        if (file.isEmpty() && DocumentBaseName(name) != name)
            file = FindDocumentFile(folder, DocumentBaseName(name));
        auto added = std::make_unique<CTemplateData>();
        // One template that is missing or unreadable fails the whole chain, and those read before
        // it stay in the record. A name listed twice is read twice, into two separate templates.
        if (file.isEmpty() || !CTemplateData::Read(*added, file))
            return 0;
        added->linkName = record.name;
        record.templates.push_back(std::move(added));
    }
    return record.templates.empty() ? 0 : 1;
}

int CLinkedTemplateData::Write(const QStringList& names, const QString& path)
{
    // All names are checked before anything is built, so a bad one leaves the old file untouched.
    if (!std::all_of(names.begin(), names.end(), IsDocumentName))
        return 0;
    PlistDocumentWriter out;
    for (int i = 0; i < names.size(); ++i)
        out.AddString(QStringLiteral("Name_%1").arg(i), names[i]);
    return Replace(path, out.Text(PlistDocumentWriter::LineEnds::Lf)) ? 1 : 0;
}

} // namespace ov::app
