#include "colour/records/corrections_document.h"

#include "qt/core/plist.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace ov::app {
namespace {

using imaging::ToneCurve;

constexpr std::array<const char*, 3> kChannelNames = {"Red", "Green", "Blue"};

struct CurveKeys {
    const char* count;
    const char* x;
    const char* y;
};

/// In the order of the curve set: gradation, red, green, blue, black.
constexpr std::array<CurveKeys, imaging::kToneCurveCount> kCurveKeys = {{
    {"GradKnotsNumber", "GradKnotsXStr", "GradKnotsYStr"},
    {"RedKnotsNumber", "RedKnotsXStr", "RedKnotsYStr"},
    {"GreenKnotsNumber", "GreenKnotsXStr", "GreenKnotsYStr"},
    {"BlueKnotsNumber", "BlueKnotsXStr", "BlueKnotsYStr"},
    {"BlackKnotsNumber", "BlackKnotsXStr", "BlackKnotsYStr"},
}};

QString CastKey(const char* channel, const char* table, int index)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(channel), QLatin1String(table)).arg(index);
}

/// The shortest text that reads back as the same double.
QString RealText(float value)
{
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value)).ptr;
    return QString::fromLatin1(text.data(), static_cast<int>(end - text.data()));
}

/// Each coordinate with six significant digits and a space after it.
QString KnotList(const std::vector<imaging::Knot>& knots, bool inputs)
{
    QString list;
    for (const imaging::Knot& knot : knots) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%g ", static_cast<double>(inputs ? knot.x : knot.y));
        list += QLatin1String(text.data());
    }
    return list;
}

/// A curve as the document is read into it: all the knots it may have, and how many count.
struct ReadCurve {
    std::array<imaging::Knot, ToneCurve::kMaxKnots> knots{};
    int count = 0;

    explicit ReadCurve(const ToneCurve& curve)
    {
        count = static_cast<int>(std::min(curve.knots.size(), knots.size()));
        std::copy_n(curve.knots.begin(), count, knots.begin());
    }

    /// Pieces that are no number read as 0, with "." as the decimal point whatever the locale.
    void TakeList(const QString& text, bool inputs)
    {
        const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto n = std::min<qsizetype>(pieces.size(), static_cast<qsizetype>(knots.size()));
        for (qsizetype i = 0; i < n; ++i) {
            const float value = QLocale::c().toFloat(pieces[i]);
            (inputs ? knots[i].x : knots[i].y) = value;
        }
    }

    void StoreInto(ToneCurve& curve) const { curve.knots.assign(knots.begin(), knots.begin() + count); }
};

} // namespace

void WriteCorrectionsDocument(const imaging::CCorrectionParams& set, const QString& path)
{
    QDomDocument document(QDomImplementation().createDocumentType(QStringLiteral("plist"), {}, {}));
    QDomElement root = document.createElement(QStringLiteral("plist"));
    root.setAttribute(QStringLiteral("version"), 1);
    document.appendChild(root);
    QDomElement dict = document.createElement(QStringLiteral("dict"));
    root.appendChild(dict);
    const QString real = QStringLiteral("real");
    qt::PlistAppendEntry(document, dict, QStringLiteral("Saturation"), real, RealText(set.cast.Saturation));
    for (const auto& [table, values] :
         {std::pair{"ColorData", &set.cast.ColorData}, std::pair{"PastelData", &set.cast.PastelData}})
        for (std::size_t channel = 0; channel < kChannelNames.size(); ++channel)
            for (int i = 0; i < imaging::kHueSlotCount; ++i)
                qt::PlistAppendEntry(document, dict, CastKey(kChannelNames[channel], table, i), real,
                                     RealText((*values)[channel][i]));
    for (std::size_t c = 0; c < kCurveKeys.size(); ++c) {
        const std::vector<imaging::Knot>& knots = set.tone.curves[c].knots;
        qt::PlistAppendEntry(document, dict, QLatin1String(kCurveKeys[c].count), QStringLiteral("integer"),
                             static_cast<int>(knots.size()));
        qt::PlistAppendEntry(document, dict, QLatin1String(kCurveKeys[c].x), QStringLiteral("string"),
                             KnotList(knots, true));
        qt::PlistAppendEntry(document, dict, QLatin1String(kCurveKeys[c].y), QStringLiteral("string"),
                             KnotList(knots, false));
    }

    QByteArray text = document.toString(1).toUtf8();
    text.replace("\n", "\r\n");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        qDebug().noquote() << "Failed to save file" << path;
        return;
    }
}

void ReadCorrectionsDocument(imaging::CCorrectionParams& set, const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return;

    imaging::CCastParams cast = set.cast;
    std::vector<ReadCurve> curves;
    for (const ToneCurve& curve : set.tone.curves)
        curves.emplace_back(curve);
    const auto real_of = [](const QDomElement& value, float& into) {
        if (const QVariant text = qt::PlistElementValue(value, QStringLiteral("real")); text.isValid())
            into = QLocale::c().toFloat(text.toString());
    };
    const auto try_cast = [&](QDomNode& node, QDomElement& value) {
        for (const auto& [table, values] :
             {std::pair{"ColorData", &cast.ColorData}, std::pair{"PastelData", &cast.PastelData}})
            for (std::size_t channel = 0; channel < kChannelNames.size(); ++channel)
                for (int i = 0; i < imaging::kHueSlotCount; ++i)
                    if (qt::PlistFindKey(node, CastKey(kChannelNames[channel], table, i), value)) {
                        real_of(value, (*values)[channel][i]);
                        return true;
                    }
        return false;
    };
    const auto try_curve = [&](QDomNode& node, QDomElement& value) {
        for (std::size_t c = 0; c < kCurveKeys.size(); ++c) {
            ReadCurve& curve = curves[c];
            if (qt::PlistFindKey(node, QLatin1String(kCurveKeys[c].count), value)) {
                const QVariant text = qt::PlistElementValue(value, QStringLiteral("integer"));
                // The curve set holds no more knots than its limit; none counts as the identity.
                if (text.isValid())
                    curve.count = std::clamp(text.toString().toInt(), 0, ToneCurve::kMaxKnots);
                return true;
            }
            for (const bool inputs : {true, false})
                if (qt::PlistFindKey(node, QLatin1String(inputs ? kCurveKeys[c].x : kCurveKeys[c].y), value)) {
                    const QVariant text = qt::PlistElementValue(value, QStringLiteral("string"));
                    if (text.isValid())
                        curve.TakeList(text.toString(), inputs);
                    return true;
                }
        }
        return false;
    };

    for (QDomNode child = document.documentElement().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        // A key that matches takes the element after it as its value; the walk goes on after the value.
        for (QDomNode node = child.firstChild(); !node.isNull(); node = node.nextSibling()) {
            QDomElement value;
            if (qt::PlistFindKey(node, QStringLiteral("Saturation"), value))
                real_of(value, cast.Saturation);
            else if (!try_cast(node, value))
                try_curve(node, value);
        }
    }
    set.cast = cast;
    for (std::size_t c = 0; c < curves.size(); ++c)
        curves[c].StoreInto(set.tone.curves[c]);
    set.tone.UpdatePolylines();
}

} // namespace ov::app
