// The preferences page "PDF Color Spaces": for the current printer, the profiles that PDF pages' RGB, CMYK and gray
// colours are taken to be in, and whether a PDF's own output intent applies.
#pragma once

#include "colour/core/profile_info.h"

#include <QWidget>

class QComboBox;

namespace ov::app {

class CICCEntity;
struct CPrintSetup;

class CAdvPDFProfilesSettings : public QWidget {
    Q_OBJECT

public:
    static constexpr int kApplyOutputIntent = 1;
    static constexpr int kIgnoreOutputIntent = 0;

    CAdvPDFProfilesSettings(CICCEntity& catalogue, CPrintSetup& setup, QWidget* parent = nullptr);

    CProfileInfo GetPDFRGBProfile() const;
    CProfileInfo GetPDFCMYKProfile() const;
    CProfileInfo GetPDFGrayProfile() const;
    int GetOutputIntentAction() const { return outputIntentAction_; }

    QComboBox& RgbBox() const { return *rgb_; }
    QComboBox& CmykBox() const { return *cmyk_; }
    QComboBox& GrayBox() const { return *gray_; }
    QComboBox& OutputIntentBox() const { return *outputIntent_; }

public slots:
    /// Refills the three profile boxes and selects the print setup's choices again.
    void PopulateCBs();
    void RestoreSettingsForPrinter();

private slots:
    void OnPDFRGBProfile(int inIndex);
    void OnPDFCMYKProfile(int inIndex);
    void OnPDFGrayProfile(int inIndex);
    void OnPDFEmbeddedAction(int inIndex);

private:
    CProfileInfo profile_of(const QComboBox& box) const;
    void select_stored_profiles();

    CICCEntity& catalogue_;
    CPrintSetup& setup_;
    QComboBox* rgb_;
    QComboBox* cmyk_;
    QComboBox* gray_;
    QComboBox* outputIntent_;
    int outputIntentAction_ = kApplyOutputIntent;
};

} // namespace ov::app
