// The wizard of the barcode workflow: how the cutter is connected, then scanning sheet after sheet until it is closed.
#pragma once

#include "queuedeck/datalink/datalink_thread.h"

#include <QDialog>
#include <QWizard>
#include <QWizardPage>

class QLabel;
class QRadioButton;

namespace ov::qt {
class CAddressEdit;
}

namespace ov::queuedeck {

class CViewerSettings;

class CDataLinkIntroPage : public QWizardPage {
    Q_OBJECT

public:
    explicit CDataLinkIntroPage(CViewerSettings& settings, QWidget* parent = nullptr);

    bool validatePage() override;

private:
    void OnConnection(bool isUSBChecked);

    CViewerSettings& settings_;
    QRadioButton* usb_;
    QRadioButton* ethernet_;
    qt::CAddressEdit* address_;
};

class CDataLinkScanBarcodePage : public QWizardPage {
    Q_OBJECT

public:
    CDataLinkScanBarcodePage(QString printer, DataLinkTiming timing, QWidget* parent = nullptr);
    ~CDataLinkScanBarcodePage() override;

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override { return true; }
    QString status() const;

private:
    void ShowStatus(const QString& str);
    void stop_thread();

    QString printer_;
    DataLinkTiming timing_;
    QLabel* status_;
    std::unique_ptr<CDataLinkThread> thread_;
};

class CInstructionsPopup : public QDialog {
public:
    explicit CInstructionsPopup(QWidget* parent = nullptr);
};

class CDataLinkWizard : public QWizard {
    Q_OBJECT

public:
    enum Page { kIntroPage, kScanPage };

    CDataLinkWizard(CViewerSettings& settings, const QString& printer, QWidget* parent = nullptr,
                    DataLinkTiming timing = {});

private:
    void OnInstructions();
    void AdjustToContent();
};

} // namespace ov::queuedeck
