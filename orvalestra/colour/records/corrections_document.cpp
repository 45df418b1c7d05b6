#include "colour/records/corrections_document.h"

#include "colour/records/plist_document.h"
#include "qt/core/plist.h"

#include <QStringList>

#include <algorithm>
#include <array>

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

/// Each coordinate as "%g" would write it, with a space after it.
QString KnotList(const std::vector<imaging::Knot>& knots, bool inputs)
{
    QString list;
    for (const imaging::Knot& knot : knots)
        list += GeneralRealText(inputs ? knot.x : knot.y) + QLatin1Char(' ');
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
        for (qsizetype i = 0; i < n; ++i)
            (inputs ? knots[i].x : knots[i].y) = PlistRealOf(pieces[i]);
    }

    /// The spline needs two knots at least, inputs within the curve's range and never two at one input.
    bool Usable() const
    {
        if (count < 2 || count > ToneCurve::kMaxKnots)
            return false;
        const bool rising = knots[1].x > knots[0].x;
        for (int k = 0; k < count; ++k) {
            if (!(knots[k].x >= 0 && knots[k].x <= 1))
                return false;
            if (k > 0 && (rising ? !(knots[k].x > knots[k - 1].x) : !(knots[k].x < knots[k - 1].x)))
                return false;
        }
        return true;
    }

    void StoreInto(ToneCurve& curve) const
    {
        if (Usable())
            curve.knots.assign(knots.begin(), knots.begin() + count);
    }
};

} // namespace

bool WriteCorrectionsDocument(const imaging::CCorrectionParams& set, const QString& path)
{
    PlistDocumentWriter writer;
    writer.AddWideReal(QStringLiteral("Saturation"), set.cast.Saturation);
    for (const auto& [table, values] :
         {std::pair{"ColorData", &set.cast.ColorData}, std::pair{"PastelData", &set.cast.PastelData}})
        for (std::size_t channel = 0; channel < kChannelNames.size(); ++channel)
            for (int i = 0; i < imaging::kHueSlotCount; ++i)
                writer.AddWideReal(CastKey(kChannelNames[channel], table, i), (*values)[channel][i]);
    for (std::size_t c = 0; c < kCurveKeys.size(); ++c) {
        const std::vector<imaging::Knot>& knots = set.tone.curves[c].knots;
        writer.AddInteger(QLatin1String(kCurveKeys[c].count), static_cast<int>(knots.size()));
        writer.AddString(QLatin1String(kCurveKeys[c].x), KnotList(knots, true));
        writer.AddString(QLatin1String(kCurveKeys[c].y), KnotList(knots, false));
    }
    return writer.Save(path, PlistDocumentWriter::LineEnds::CrLf);
}

bool ReadCorrectionsDocument(imaging::CCorrectionParams& set, const QString& path)
{
    QDomDocument document;
    if (!LoadPlistDocument(path, document))
        return false;

    imaging::CCastParams cast = set.cast;
    std::vector<ReadCurve> curves;
    for (const ToneCurve& curve : set.tone.curves)
        curves.emplace_back(curve);
    const auto real_of = [](const QDomElement& value, float& into) {
        if (const QVariant text = qt::PlistElementValue(value, QStringLiteral("real")); text.isValid())
            into = PlistRealOf(text.toString());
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
                // A count beyond what the curve set holds leaves the curve as it was.
                if (text.isValid())
                    curve.count = PlistIntegerOf(text.toString());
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

    int keys = 0;
    for (QDomNode child = document.documentElement().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        // A key that matches takes the element after it as its value; the walk goes on after the value.
        for (QDomNode node = child.firstChild(); !node.isNull(); node = node.nextSibling()) {
            QDomElement value;
            if (qt::PlistFindKey(node, QStringLiteral("Saturation"), value)) {
                real_of(value, cast.Saturation);
                ++keys;
            } else if (try_cast(node, value) || try_curve(node, value)) {
                ++keys;
            }
        }
    }
    // A document without one key of ours (a toning document, say) holds no correction data: saying so beats taking
    // it without a change.
    if (keys == 0)
        return false;
    set.cast = cast;
    for (std::size_t c = 0; c < curves.size(); ++c)
        curves[c].StoreInto(set.tone.curves[c]);
    set.tone.UpdatePolylines();
    return true;
}

} // namespace ov::app
