#include "corrections/records/tints.h"

#include "qt/core/plist.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <charconv>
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

/// The shortest text that reads back as the same single-precision number.
QString real_text(float value)
{
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return QString::fromLatin1(text.data(), static_cast<int>(end - text.data()));
}

/// Rounds halves away from zero.
int nearest(double value)
{
    return static_cast<int>(std::lround(value));
}

double steps_per_percent(const ScaleRange& range)
{
    return double(range.high_value - range.low_value) / (range.high_percent - range.low_percent);
}

} // namespace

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
    const int percent = nearest((value - range.low_value) / steps_per_percent(range) + range.low_percent);
    return static_cast<std::int16_t>(std::clamp(percent, range.low_percent, range.high_percent));
}

std::uint16_t PercentToTintHandle(std::int16_t percent, TintScale scale)
{
    const ScaleRange& range = range_of(scale);
    const int value = nearest((percent - range.low_percent) * steps_per_percent(range)) + range.low_value;
    return static_cast<std::uint16_t>(std::clamp(value, range.low_value, range.high_value));
}

bool ReadNarrowGamutTints(STints& tints, const QString& path, TintScale scale)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return false;

    STints read = tints;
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
                    read.HandleLeft = real.toString().toFloat();
                continue;
            }
            if (qt::PlistFindKey(node, kHandleRightKey, value)) {
                if (const QVariant real = qt::PlistElementValue(value, "real"); real.isValid())
                    read.HandleRight = real.toString().toFloat();
                continue;
            }
            for (auto index = unread.begin(); index != unread.end(); ++index) {
                if (!qt::PlistFindKey(node, kAbKey + QString::number(*index), value))
                    continue;
                const QString text = qt::PlistElementValue(value, "integer").toString();
                if (!text.isEmpty()) {
                    constexpr int kLimit = std::numeric_limits<std::int16_t>::max();
                    const int percent = std::clamp(text.toInt(), -kLimit, kLimit);
                    read.AB[*index] = PercentToTintHandle(static_cast<std::int16_t>(percent), scale);
                    ++count;
                }
                unread.erase(index);
                break;
            }
        }
    }
    read.RangeCount = std::max(0, (count - 2) / 2);
    tints = read;
    return true;
}

bool WriteNarrowGamutTints(const STints& tints, const QString& path, TintScale scale)
{
    if (path.isEmpty())
        return false;
    QDomDocument document(QDomImplementation().createDocumentType(QStringLiteral("plist"), {}, {}));
    QDomElement root = document.createElement(QStringLiteral("plist"));
    root.setAttribute(QStringLiteral("version"), 1);
    document.appendChild(root);
    QDomElement dict = document.createElement(QStringLiteral("dict"));
    root.appendChild(dict);
    const int last = std::min(2 * tints.RangeCount + 1, int(tints.AB.size()) - 1);
    for (int k = 0; k <= last; ++k)
        qt::PlistAppendEntry(document, dict, kAbKey + QString::number(k), QStringLiteral("integer"),
                             TintHandleToPercent(tints.AB[k], scale));
    if (tints.RangeCount >= 2)
        qt::PlistAppendEntry(document, dict, kHandleLeftKey, QStringLiteral("real"), real_text(tints.HandleLeft));
    if (tints.RangeCount == 3)
        qt::PlistAppendEntry(document, dict, kHandleRightKey, QStringLiteral("real"), real_text(tints.HandleRight));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toString(1).toUtf8()) < 0 || !file.commit()) {
        qDebug() << "Failed to save file" << path;
        return false;
    }
    return true;
}

} // namespace ov::app
