// Where the profile catalogue reads the user's colour choices back from: the profile pages of the settings panel and
// the preferences dialog, or whatever a test puts in their place.
#pragma once

#include "colour/core/profile_info.h"

#include <QString>

namespace ov::app {

/// The colour settings that a saved job's first region carries, handed back when the job is rebuilt.
struct SavedJobColourSettings {
    QString printerProfile;
    QString prooferProfile;
    QString colorizeProfile;
    QString rgbProfile;
    QString cmykProfile;
    QString grayProfile;
    int rgbIntent = 0;
    int cmykIntent = 0;
    int grayIntent = 0;
    int prooferIntent = 0;
    /// The region applied its picture's embedded profile.
    bool applyEmbedded = false;
};

/// The four rendering intents of the default-intents page.
struct SourceIntents {
    int rgb = 0;
    int cmyk = 0;
    int gray = 0;
    int lab = 0;
};

class ProfileChoiceSource {
public:
    virtual ~ProfileChoiceSource() = default;

    /// The printer profile that the local profiles list applied; an invalid record when none.
    virtual CProfileInfo CurrentPrinterProfile() const = 0;
    virtual CProfileInfo DefaultProoferProfile() const = 0;
    virtual CProfileInfo DefaultColorizeProfile() const = 0;
    virtual CProfileInfo DefaultRgbProfile() const = 0;
    virtual CProfileInfo DefaultCmykProfile() const = 0;
    virtual CProfileInfo DefaultGrayProfile() const = 0;
    virtual CProfileInfo DefaultPdfRgbProfile() const = 0;
    virtual CProfileInfo DefaultPdfCmykProfile() const = 0;
    virtual CProfileInfo DefaultPdfGrayProfile() const = 0;
    virtual int ProoferIntent() const = 0;
    /// 0 ignore, 1 apply, 2 ask.
    virtual int EmbeddedProfileAction() const = 0;
    /// 1 apply, 0 ignore.
    virtual int PdfOutputIntentAction() const = 0;
    virtual int ShadowPoint() const = 0;
    virtual SourceIntents Intents() const = 0;
    /// The intents page takes the print setup's intents again, quietly.
    virtual void RestoreIntents() = 0;

    /// A rebuilt job's choices: the printer profile by its path, and the default-profiles page's share.
    virtual void SelectPrinterProfileByPath(const QString& path) = 0;
    virtual void ApplyPrintSettings(const SavedJobColourSettings& settings) = 0;
};

} // namespace ov::app
