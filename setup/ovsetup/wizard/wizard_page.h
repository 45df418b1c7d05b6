// What the pages of the add-printer wizard share: their numbers, and the fields through which they exchange values.
#pragma once

#include "formats/printer_models.h"

#include <QWizardPage>

namespace ov::setup {

enum PageId {
    kNoPage = -1,
    kIntroductionPage = 0,
    kKindPage = 2,
    kModelPage,
    kNamePage,
    kRemoteHostPage,
    kConnectionPage,
    kAutoDetectPage,
    kVokPage,
};

namespace fields {

inline constexpr const char* kIsVok = "printerIsVok";
inline constexpr const char* kModelRow = "printerNameCBox";
inline constexpr const char* kName = "printerName";
inline constexpr const char* kServedHere = "printerLocalRadioButton";
inline constexpr const char* kVokName = "vokPrinterName";
inline constexpr const char* kVokIsLarge = "vokPrinterIsLarge";

} // namespace fields

class CSetupWizardPage : public QWizardPage {
    Q_OBJECT

protected:
    const PrinterModel& chosen_model() const;
    /// For `validatePage`: returns `valid`, after showing `complaint` when it is false.
    bool require(bool valid, const QString& complaint);
};

} // namespace ov::setup
