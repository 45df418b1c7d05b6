#include "corrections/records/tints.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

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
    if (!file.open(QIODevice::ReadOnly))
        return false;

    STints read = tints;
    std::array<bool, 8> taken{};
    int count = 0;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement())
        return false;
    // The keys of every element below the root, each followed by its value element.
    while (xml.readNextStartElement()) {
        QString key;
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString().toLower();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (name == QLatin1String("key")) {
                key = text;
                continue;
            }
            if (key == kHandleLeftKey && name == QLatin1String("real")) {
                read.HandleLeft = text.toFloat();
            } else if (key == kHandleRightKey && name == QLatin1String("real")) {
                read.HandleRight = text.toFloat();
            } else if (key.startsWith(kAbKey) && name == QLatin1String("integer") && !text.isEmpty()) {
                bool is_index = false;
                const int k = QStringView(key).mid(kAbKey.size()).toInt(&is_index);
                if (is_index && key.size() == kAbKey.size() + 1 && k >= 0 && k < 8 && !taken[k]) {
                    constexpr int kLimit = std::numeric_limits<std::int16_t>::max();
                    const int percent = std::clamp(text.trimmed().toInt(), -kLimit, kLimit);
                    read.AB[k] = PercentToTintHandle(static_cast<std::int16_t>(percent), scale);
                    taken[k] = true;
                    ++count;
                }
            }
            key.clear();
        }
    }
    if (xml.hasError())
        return false;
    read.RangeCount = std::max(0, (count - 2) / 2);
    tints = read;
    return true;
}

bool WriteNarrowGamutTints(const STints& tints, const QString& path, TintScale scale)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Failed to save file" << path;
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist>"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("dict"));
    const int last = std::min(2 * tints.RangeCount + 1, int(tints.AB.size()) - 1);
    for (int k = 0; k <= last; ++k) {
        xml.writeTextElement(QStringLiteral("key"), kAbKey + QString::number(k));
        xml.writeTextElement(QStringLiteral("integer"), QString::number(TintHandleToPercent(tints.AB[k], scale)));
    }
    if (tints.RangeCount >= 2) {
        xml.writeTextElement(QStringLiteral("key"), kHandleLeftKey);
        xml.writeTextElement(QStringLiteral("real"), QString::number(tints.HandleLeft));
    }
    if (tints.RangeCount == 3) {
        xml.writeTextElement(QStringLiteral("key"), kHandleRightKey);
        xml.writeTextElement(QStringLiteral("real"), QString::number(tints.HandleRight));
    }
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit()) {
        qDebug() << "Failed to save file" << path;
        return false;
    }
    return true;
}

} // namespace ov::app
