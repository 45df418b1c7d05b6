// The page of the additional-content wizard: which content to fetch.
#pragma once

#include <QWizardPage>

class QGroupBox;

namespace ov::app {

class CChoosePayloadPage : public QWizardPage {
    Q_OBJECT
public:
    explicit CChoosePayloadPage(QWidget* parent = nullptr);

    QGroupBox* CuttingImagesGroup() const { return cutting_images_; }

private:
    QGroupBox* cutting_images_;
};

} // namespace ov::app
