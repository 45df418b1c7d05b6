// The lines of the print intent question: printer profile, copies, pages and media, as label and value pairs.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ov::app {

struct PrintIntentFacts {
    /// Empty when no printer profile is chosen.
    QString printerProfile;
    int copies = 1;
    /// Empty for all pages.
    QList<int> pages;
    bool osDriverPrinter = false;
    bool sheetPaper = false;
    bool autoCut = false;
    bool inkedArea = false;
};

QStringList PrintIntentSummary(const PrintIntentFacts& facts);

} // namespace ov::app
