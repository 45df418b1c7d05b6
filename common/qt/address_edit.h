// An IPv4 address entered as four numbers.
#pragma once

#include <QWidget>
#include <array>

class QLineEdit;

namespace ov::qt {

class CAddressEdit : public QWidget {
    Q_OBJECT
    /// For QWizardPage::registerField.
    Q_PROPERTY(QString address READ address WRITE set_address USER true)

public:
    explicit CAddressEdit(QWidget* parent = nullptr);

    /// Without leading zeros; empty while a part is missing or above 255.
    QString address() const;
    void set_address(const QString& address);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, 4> parts_;
};

} // namespace ov::qt
