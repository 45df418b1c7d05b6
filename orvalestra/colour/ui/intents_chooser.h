// The preferences page "Default Intents": the rendering intent of RGB, CMYK, gray and Lab sources for the current
// printer. Each choice goes to the catalogue at once, which stores it in the print setup.
#pragma once

#include "colour/model/profile_choice_source.h"

#include <QWidget>

class QComboBox;

namespace ov::app {

class CICCEntity;
struct CPrintSetup;

class CIntentsChooser : public QWidget {
    Q_OBJECT

public:
    CIntentsChooser(CICCEntity& catalogue, const CPrintSetup& setup, QWidget* parent = nullptr);

    /// Takes the print setup's four intents, without telling the catalogue.
    void RestoreSettings();
    SourceIntents Intents() const { return intents_; }

    QComboBox& RgbBox() const { return *rgb_; }
    QComboBox& CmykBox() const { return *cmyk_; }
    QComboBox& GrayBox() const { return *gray_; }
    QComboBox& LabBox() const { return *lab_; }

private slots:
    void OnRGBIntent(int inIndex);
    void OnCMYKIntent(int inIndex);
    void OnGrayIntent(int inIndex);
    void OnLabIntent(int inIndex);

private:
    CICCEntity& catalogue_;
    const CPrintSetup& setup_;
    QComboBox* rgb_;
    QComboBox* cmyk_;
    QComboBox* gray_;
    QComboBox* lab_;
    SourceIntents intents_;
};

} // namespace ov::app
