/*
 * Keeps each plane's screen, printed flag, white flag and white mode in four maps keyed by plane
 * name, beside a list that gives the rows their order. SetPlanes rebuilds all four maps together
 * from the list. Load and MergeFrom change the screens alone, so a plane they bring has no row and
 * no flags until SetPlanes names it. Save likewise writes only the screens.
 */
#include "corrections/separations/records/separation_settings.h"

#include "corrections/separations/records/dot_shapes.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace ov::app {

namespace {

const QString kWhiteUnderlayPlane = QStringLiteral("WhiteUC");

bool is_white_underlay_plane(const QString& name)
{
    return name.compare(kWhiteUnderlayPlane, Qt::CaseInsensitive) == 0;
}

/// At most six significant digits, in the shorter of fixed and exponent notation.
QString number_text(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

SSeparationParams SSeparationSettings::DefaultParams(const QString& name) const
{
    SSeparationParams params;
    params.name = name;
    params.frequency = defaults_.frequency;
    params.angle = defaults_.angle;
    // The defaults hold a position, a screen holds a code: position 2 becomes code 10.
    params.dotShape = CDotShapes::Instance().CodeAtIndex(defaults_.dotShapePosition);
    return params;
}

void SSeparationSettings::SetPlanes(const QStringList& names)
{
    planeNames_ = names;
    QMap<QString, SSeparationParams> params;
    QMap<QString, bool> printed;
    QMap<QString, bool> white;
    QMap<QString, int> modes;
    // The new maps are filled from the old ones and moved in afterwards, which drops the names no
    // longer listed. A name listed twice has two rows but shares one entry.
    for (const QString& name : names) {
        params.insert(name, params_.value(name, DefaultParams(name)));
        printed.insert(name, printed_.value(name, true));
        // The white underlay's own plane is forced to false here, whatever was stored for it.
        white.insert(name, !is_white_underlay_plane(name) && whiteUC_.value(name, true));
        modes.insert(name, whiteMode_.value(name, 0));
    }
    params_ = std::move(params);
    printed_ = std::move(printed);
    whiteUC_ = std::move(white);
    whiteMode_ = std::move(modes);
}

QString SSeparationSettings::NameAt(int row) const
{
    return planeNames_.value(row);
}

SSeparationParams SSeparationSettings::ParamsOf(const QString& name) const
{
    return params_.value(name, DefaultParams(name));
}

void SSeparationSettings::SetFrequency(const QString& name, double frequency)
{
    // Looking up with find, not operator[], keeps an unknown name from gaining an entry.
    if (const auto plane = params_.find(name); plane != params_.end())
        plane->frequency = frequency;
}

void SSeparationSettings::SetAngle(const QString& name, double angle)
{
    if (const auto plane = params_.find(name); plane != params_.end())
        plane->angle = angle;
}

void SSeparationSettings::SetDotShape(const QString& name, int code)
{
    if (const auto plane = params_.find(name); plane != params_.end())
        plane->dotShape = code;
}

void SSeparationSettings::SetPrinted(const QString& name, bool printed)
{
    if (params_.contains(name))
        printed_.insert(name, printed);
}

void SSeparationSettings::SetWhiteUC(const QString& name, bool white)
{
    // Stored even for a name without a screen; SetPlanes then keeps it if it lists the name and
    // drops it otherwise.
    whiteUC_.insert(name, white && !is_white_underlay_plane(name));
}

void SSeparationSettings::SetWhiteMode(const QString& name, int mode)
{
    whiteMode_.insert(name, mode);
}

bool SSeparationSettings::IsWhiteUC(const QString& name) const
{
    // An unlisted plane answers false here, although SetPlanes gives a new one true.
    return !is_white_underlay_plane(name) && whiteUC_.value(name, false);
}

void SSeparationSettings::SetAllPlanes(double frequency, double angle, int code)
{
    // Covers every screen held, also merged ones still waiting for their plane. The defaults for
    // later planes stay as they are.
    for (SSeparationParams& params : params_) {
        params.frequency = frequency;
        params.angle = angle;
        params.dotShape = code;
    }
}

void SSeparationSettings::MergeFrom(const SSeparationSettings& other)
{
    const CDotShapes& shapes = CDotShapes::Instance();
    for (auto plane = other.params_.cbegin(); plane != other.params_.cend(); ++plane) {
        SSeparationParams params = plane.value();
        // A code that the table lacks reads as its first name but prints round: it becomes the default, which
        // prints and reads alike.
        if (shapes.CodeAtIndex(shapes.IndexOfCode(params.dotShape)) != params.dotShape)
            params.dotShape = shapes.DefaultCode();
        params_.insert(plane.key(), params);
    }
}

bool SSeparationSettings::Save(const QString& path) const
{
    // The data goes to a temporary file that takes the target's place on commit, so any earlier
    // return leaves the old file alone.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("Planes"));
    // A QMap keeps its names in the order of their UTF-16 code units.
    for (auto plane = params_.cbegin(); plane != params_.cend(); ++plane) {
        xml.writeStartElement(QStringLiteral("Plane"));
        // Attributes have to be written before the child element, which closes the start tag.
        xml.writeAttribute(QStringLiteral("angle"), number_text(plane->angle));
        xml.writeAttribute(QStringLiteral("frequency"), number_text(plane->frequency));
        xml.writeAttribute(QStringLiteral("pattern"), QString::number(plane->dotShape));
        xml.writeTextElement(QStringLiteral("name"), plane.key());
        xml.writeEndElement();
    }
    // Also closes the Planes element still open.
    xml.writeEndDocument();
    return !xml.hasError() && file.commit();
}

SSeparationSettings::LoadOutcome SSeparationSettings::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return LoadOutcome::Unreadable;
    // Cleared only once the file is open, which is why an unreadable file changes nothing. From
    // here on the old screens are gone, whatever the document holds.
    params_.clear();
    QXmlStreamReader xml(&file);
    const auto outcome = [&xml] { return xml.hasError() ? LoadOutcome::Damaged : LoadOutcome::Loaded; };
    // Any root element is accepted; its name is not compared.
    if (!xml.readNextStartElement())
        return outcome();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Plane")) {
            // Skips the whole subtree, so a Plane nested in a foreign element is not read.
            xml.skipCurrentElement();
            continue;
        }
        // A missing attribute leaves the record's own initial value, such as an angle of 60, not
        // the 35 of SeparationDefaults. Text that is no number reads as 0.
        SSeparationParams params;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1String("angle")))
            params.angle = attributes.value(QLatin1String("angle")).toDouble();
        if (attributes.hasAttribute(QLatin1String("frequency")))
            params.frequency = attributes.value(QLatin1String("frequency")).toDouble();
        if (attributes.hasAttribute(QLatin1String("pattern")))
            params.dotShape = attributes.value(QLatin1String("pattern")).toInt();
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("name")) {
                xml.skipCurrentElement();
                continue;
            }
            params.name = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Tested before the insertion, so a name cut short by a fault adds no plane.
            if (xml.hasError())
                return outcome();
            // Storing happens per name element: a Plane without one is dropped, and a name that
            // occurs again replaces the earlier screen.
            params_.insert(params.name, params);
        }
    }
    return outcome();
}

} // namespace ov::app
