/*
 * Builds a flat list in which labels and values alternate, so each label needs exactly one value,
 * if only a space, to keep the later pairs aligned.
 */
#include "shell/model/print_intent_summary.h"

#include <QCoreApplication>

namespace ov::app {

namespace {
// Gives tr() the translation context CRollOfSettings; under another name the existing translations
// would no longer be found.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CRollOfSettings)
};
} // namespace

QStringList PrintIntentSummary(const PrintIntentFacts& facts)
{
    QStringList lines;
    if (facts.printerProfile.isEmpty())
        lines << Texts::tr("No printer profile selected:") << QStringLiteral(" ");
    else
        lines << Texts::tr("Printer profile:") << facts.printerProfile;
    lines << Texts::tr("Copies:") << QString::number(facts.copies);
    lines << Texts::tr("Print pages:");
    if (facts.pages.isEmpty()) {
        lines << Texts::tr("All");
    } else {
        QStringList pages;
        for (const int page : facts.pages)
            pages << QStringLiteral(" %1").arg(page);
        // Each number brings its own leading space, so pages 1 and 3 read " 1, 3".
        lines << pages.join(QLatin1Char(','));
    }
    lines << Texts::tr("Media");
    // The driver's setting wins over sheet paper, and autocut and inked area are mentioned for
    // roll paper alone.
    if (facts.osDriverPrinter) {
        lines << Texts::tr("Set in Driver");
    } else if (facts.sheetPaper) {
        lines << Texts::tr("Sheet paper");
    } else {
        QString media = Texts::tr("Roll paper");
        if (facts.autoCut)
            media += Texts::tr(", autocut");
        if (facts.inkedArea)
            media += Texts::tr(", honoring inked area");
        lines << media;
    }
    return lines;
}

} // namespace ov::app
