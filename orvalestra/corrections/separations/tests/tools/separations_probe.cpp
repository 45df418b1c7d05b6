// Saves a separation settings document with the planes named on the command line, each as name=angle,frequency,code,
// so that tests can read it with another XML parser. Names are UTF-8.
//
//   separations_probe <document> <plane>...
#include "corrections/separations/records/separation_settings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: separations_probe <document> <name=angle,frequency,code>...\n");
        return 2;
    }
    ov::app::SSeparationSettings settings;
    QStringList names;
    for (const QString& plane : arguments.mid(2))
        names << plane.section(QLatin1Char('='), 0, -2);
    settings.SetPlanes(names);
    for (const QString& plane : arguments.mid(2)) {
        const QString name = plane.section(QLatin1Char('='), 0, -2);
        const QStringList values = plane.section(QLatin1Char('='), -1).split(QLatin1Char(','));
        if (values.size() != 3)
            return 2;
        settings.SetAngle(name, values[0].toDouble());
        settings.SetFrequency(name, values[1].toDouble());
        settings.SetDotShape(name, values[2].toInt());
    }
    return settings.Save(arguments[1]) ? 0 : 1;
}
