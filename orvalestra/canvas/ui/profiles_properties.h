// The "Input Profiles" item of the settings panel: whether the current picture's embedded profile is applied, which
// catalogue profile stands in for it and the rendering intent; for a PDF page, its output intent and the profiles and
// intents of its RGB, CMYK and gray content and of the proofer. Changes go straight to the picture, without undo.
#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;

namespace ov::app {

class CICCEntity;
class Cv10Region;

class CProfilesProperties : public QWidget {
    Q_OBJECT

public:
    /// Lists the local profiles of `catalogue`; none lists no profile.
    explicit CProfilesProperties(const CICCEntity* catalogue, QWidget* parent = nullptr);

    /// Shows the region's settings without changing it; none empties the boxes.
    void SetRegion(Cv10Region* region);

    QComboBox& EmbeddedBox() const { return *embedded_; }
    QComboBox& AssignedBox() const { return *assigned_; }
    QComboBox& IntentBox() const { return *intent_; }
    QGroupBox& ImagePanel() const { return *imagePanel_; }
    QGroupBox& PdfPanel() const { return *pdfPanel_; }
    QComboBox& PdfActionBox() const { return *pdfAction_; }
    enum PdfRow { RgbRow, CmykRow, GrayRow, ProoferRow, OutputIntentRow };
    /// The profile box of a row; none for the output intent's.
    QComboBox* PdfProfileBox(PdfRow row) const;
    QComboBox& PdfIntentBox(PdfRow row) const { return *pdfIntents_[row]; }
    QLabel& OutputIntentLabel() const { return *outputIntent_; }

signals:
    void SignalProfilesProperties(QString inStr);

private slots:
    void OnEmbeddedAction(int inIndex);
    void OnExternalProfile(int inIndex);
    void OnIntent(int inIndex);
    void OnPDFProperties();

private:
    QString Summary() const;
    void FillPdfPanel(const Cv10Region& region);
    void ShowPanelFor(bool pdf_page);

    const CICCEntity* catalogue_;
    QPointer<Cv10Region> region_;
    bool pdfShown_ = false;

    QGroupBox* imagePanel_;
    QComboBox* embedded_;
    QComboBox* assigned_;
    QComboBox* intent_;

    QGroupBox* pdfPanel_;
    QLabel* outputIntent_;
    QComboBox* pdfAction_;
    QComboBox* pdfProfiles_[4];
    QComboBox* pdfIntents_[5];
};

} // namespace ov::app
