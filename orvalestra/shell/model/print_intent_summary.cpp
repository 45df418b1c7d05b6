#include "shell/model/print_intent_summary.h"

#include <QCoreApplication>

namespace ov::app {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("CRollOfSettings", text);
}
} // namespace

QStringList PrintIntentSummary(const PrintIntentFacts& facts)
{
    QStringList lines;
    if (facts.printerProfile.isEmpty())
        lines << tr("No printer profile selected:") << QStringLiteral(" ");
    else
        lines << tr("Printer profile:") << facts.printerProfile;
    lines << tr("Copies:") << QString::number(facts.copies);
    lines << tr("Print pages:");
    if (facts.pages.isEmpty()) {
        lines << tr("All");
    } else {
        QStringList pages;
        for (const int page : facts.pages)
            pages << QStringLiteral(" %1").arg(page);
        lines << pages.join(QLatin1Char(','));
    }
    lines << tr("Media");
    if (facts.osDriverPrinter) {
        lines << tr("Set in Driver");
    } else if (facts.sheetPaper) {
        lines << tr("Sheet paper");
    } else {
        QString media = tr("Roll paper");
        if (facts.autoCut)
            media += tr(", autocut");
        if (facts.inkedArea)
            media += tr(", honoring inked area");
        lines << media;
    }
    return lines;
}

} // namespace ov::app
