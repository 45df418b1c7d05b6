// The barcode wizard's first page: the cutter is on USB or on the network at an address.
#pragma once

#include "queuedeck/datalink/cutter_connection.h"

#include <QWizardPage>

class QRadioButton;

namespace ov::qt {
class CAddressEdit;
}

namespace ov::queuedeck {

class CDataLinkIntroPage : public QWizardPage {
    Q_OBJECT

public:
    /// The wizard's fields that the scanning page reads.
    static constexpr const char* kUsbField = "USB Connection";
    static constexpr const char* kAddressField = "IP address";

    /// Starts from `connection` and stores the choice in it when the page is left forwards.
    explicit CDataLinkIntroPage(CutterConnection& connection, QWidget* parent = nullptr);

    bool validatePage() override;

private:
    void OnConnection(bool isUSBChecked);

    CutterConnection& connection_;
    QRadioButton* usb_;
    QRadioButton* ethernet_;
    qt::CAddressEdit* address_;
};

} // namespace ov::queuedeck
