// The dialog in which the contouring window saves its contour: with the picture as a Photoshop document, converted on
// a worker thread of its own, or alone as a contour file.
#pragma once

#include "contours/core/contour_set.h"
#include "contours/model/contouring_session.h"
#include "import/core/converter_runs.h"

#include <QDialog>
#include <QPointer>
#include <QThread>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ov::app {

struct SAppPreferences;
class CConverterToPSD;

/// What is saved.
struct SaveContourSource {
    /// The picture's file.
    QString sourcePath;
    /// The converter that gives the whole picture: the PDF raster request of its page at the region's resolution, or
    /// the converter of its kind.
    ConverterCall converter;
    /// The contours as they are kept, with their parameters and the bitmap's size.
    CContourSet contours;
    /// Where the contours are traced, when they are: its kept contours as they are at OK are saved instead, once the
    /// pass that the panel's parameters wait for has ended.
    QPointer<ContouringSession> session;
};

class CSaveContourDlg : public QDialog {
    Q_OBJECT

public:
    /// Takes its folders from `preferences` and writes chosen and default ones back; `preferences` outlives it.
    CSaveContourDlg(SaveContourSource source, SAppPreferences& preferences, QWidget* parent = nullptr);
    ~CSaveContourDlg() override;

    void accept() override;
    /// Also while converting: the converter is killed and nothing is written.
    void reject() override;

    QLineEdit* NameField() const { return name_; }
    QRadioButton* ContourOnlyButton() const { return contour_radio_; }
    QLabel* Problem() const { return problem_; }
    bool Converting() const { return converting_; }
    /// OK was pressed while the contours' pass was still to run or running: the saving waits for its end.
    bool WaitingForContours() const { return static_cast<bool>(waiting_); }

signals:
    void SavePSDWithContour(const QString& outputName);

private slots:
    void OnChooseFolder();
    void OnSavePSD(bool state);
    void OnSaveContour(bool state);
    void SetProgress(int inValue);
    void HandleResults(int inCode, const QString& message);

private:
    /// Saves what the name field names, with the contours as they are now.
    void Save();
    void SetBusy(bool busy);
    void Fail(const QString& why);

    SaveContourSource source_;
    SAppPreferences& preferences_;
    QString psd_folder_;
    QString contour_folder_;
    QString base_name_;
    bool converting_ = false;
    QMetaObject::Connection waiting_;

    QRadioButton* psd_radio_ = nullptr;
    QRadioButton* contour_radio_ = nullptr;
    QPushButton* folder_button_ = nullptr;
    QLineEdit* name_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* problem_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QThread worker_;
    CConverterToPSD* converter_ = nullptr;
};

} // namespace ov::app
