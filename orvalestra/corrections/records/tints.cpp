/*
 * Converts tint handles between their 16-bit encoding and whole percentages, and carries a toning
 * to and from a property list. Both scales are linear with the same slope and the same midpoint,
 * so the scale decides only where a value is cut off. Reading works on a copy of the caller's
 * record, which replaces the original once at least one a/b value has been found. Writing rounds
 * to whole percents, so a handle that lies between two percents comes back as the nearest one.
 */
#include "corrections/records/tints.h"

#include "colour/records/plist_document.h"
#include "qt/core/plist.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace ov::app {

namespace {

const QString kAbKey = QStringLiteral("AB_");
const QString kHandleLeftKey = QStringLiteral("HandleLeft");
const QString kHandleRightKey = QStringLiteral("HandleRight");

struct ScaleRange {
    int low_value;
    int high_value;
    int low_percent;
    int high_percent;
};

/// Both spans are 100 percent to 5120 steps; the wide one adds a quarter at either end.
constexpr ScaleRange kNarrow{30208, 35328, 0, 100};
constexpr ScaleRange kWide{28928, 36608, -25, 125};

constexpr const ScaleRange& range_of(TintScale scale)
{
    return scale == TintScale::Wide ? kWide : kNarrow;
}

constexpr int kWidePrinterTypes[] = {64, 65, 66, 67, 68, 69, 74, 80, 81, 82, 90, 91};

/// Rounds halves away from zero.
int nearest(double value)
{
    return static_cast<int>(std::lround(value));
}

// The cast keeps the division out of integers: 7680 / 150 must give 51.2, not 51.
double steps_per_percent(const ScaleRange& range)
{
    return double(range.high_value - range.low_value) / (range.high_percent - range.low_percent);
}

} // namespace

// A code missing from the table gets the narrow scale.
TintScale TintScaleOfPrinter(int printer_type)
{
    return std::ranges::find(kWidePrinterTypes, printer_type) != std::end(kWidePrinterTypes) ? TintScale::Wide
                                                                                             : TintScale::Narrow;
}

std::int16_t TintHandleToPercent(std::uint16_t value, TintScale scale)
{
    const ScaleRange& range = range_of(scale);
    if (value < range.low_value)
        return static_cast<std::int16_t>(range.low_percent);
    // 33000 on the narrow scale is 2792 steps above the low end, 2792 / 51.2 = 54.53, so 55
    // percent; the wide scale gives 79.53 - 25, the same.
    const int percent = nearest((value - range.low_value) / steps_per_percent(range) + range.low_percent);
    return static_cast<std::int16_t>(std::clamp(percent, range.low_percent, range.high_percent));
}

std::uint16_t PercentToTintHandle(std::int16_t percent, TintScale scale)
{
    const ScaleRange& range = range_of(scale);
    // 33 percent narrow is 1689.6 steps, rounded to 1690, so 31898, which converts back to 33. The
    // clamp must come before the cast, because a far-off percentage gives an int outside 16 bits
    // that would wrap round.
    const int value = nearest((percent - range.low_percent) * steps_per_percent(range)) + range.low_value;
    return static_cast<std::uint16_t>(std::clamp(value, range.low_value, range.high_value));
}

bool ReadNarrowGamutTints(STints& tints, const QString& path, TintScale scale)
{
    QDomDocument document;
    if (!LoadPlistDocument(path, document))
        return false;

    // Starting from the caller's values means that keys the document lacks keep what they had.
    STints read = tints;
    // The a/b indexes still to be found; each is taken once, so a repeated key has no effect.
    std::vector<int> unread{0, 1, 2, 3, 4, 5, 6, 7};
    int count = 0;
    for (QDomNode child = document.documentElement().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement() || !child.hasChildNodes())
            continue;
        // A key that matches takes the element after it as its value, whatever that is, and the walk goes on after
        // the value.
        for (QDomNode node = child.firstChild(); !node.isNull(); node = node.nextSibling()) {
            QDomElement value;
            if (qt::PlistFindKey(node, kHandleLeftKey, value)) {
                if (const QVariant real = qt::PlistElementValue(value, "real"); real.isValid())
                    read.HandleLeft = PlistRealOf(real.toString());
                continue;
            }
            if (qt::PlistFindKey(node, kHandleRightKey, value)) {
                if (const QVariant real = qt::PlistElementValue(value, "real"); real.isValid())
                    read.HandleRight = PlistRealOf(real.toString());
                continue;
            }
            for (auto index = unread.begin(); index != unread.end(); ++index) {
                if (!qt::PlistFindKey(node, kAbKey + QString::number(*index), value))
                    continue;
                if (const QVariant text = qt::PlistElementValue(value, "integer"); text.isValid()) {
                    constexpr int kLimit = std::numeric_limits<std::int16_t>::max();
                    // Limited before the narrowing: 40000 would otherwise wrap to -25536 and land
                    // at the low end of the scale instead of the high one.
                    const int percent = std::clamp(PlistIntegerOf(text.toString()), -kLimit, kLimit);
                    read.AB[*index] = PercentToTintHandle(static_cast<std::int16_t>(percent), scale);
                    ++count;
                }
                // The index is used up even if its value was no integer. Erasing invalidates the
                // iterator, so the loop has to end here.
                unread.erase(index);
                break;
            }
        }
    }
    // A document without a/b values is none of ours (a global toning, say): it leaves the toning as it was.
    if (count == 0)
        return false;
    // The reverse of the writer's count: 8 values give 3, 4 give 1, and 2 give 0.
    read.RangeCount = std::max(0, (count - 2) / 2);
    tints = read;
    return true;
}

bool WriteNarrowGamutTints(const STints& tints, const QString& path, TintScale scale)
{
    if (path.isEmpty())
        return false;
    PlistDocumentWriter writer;
    // Each split adds a pair to the first one: a count of 0 writes AB_0 and AB_1, 3 writes all
    // eight, and a larger count stops at the end of the array.
    const int last = std::min(2 * tints.RangeCount + 1, int(tints.AB.size()) - 1);
    for (int k = 0; k <= last; ++k)
        writer.AddInteger(kAbKey + QString::number(k), TintHandleToPercent(tints.AB[k], scale));
    if (tints.RangeCount >= 2)
        writer.AddReal(kHandleLeftKey, tints.HandleLeft);
    if (tints.RangeCount == 3)
        writer.AddReal(kHandleRightKey, tints.HandleRight);
    return writer.Save(path, PlistDocumentWriter::LineEnds::Lf);
}

} // namespace ov::app
