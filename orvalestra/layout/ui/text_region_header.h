// The text editor's row of buttons: OK, Cancel, the font and the fold-out panel of colours and shadow.
#pragma once

#include <QWidget>

class QToolButton;

namespace ov::app {

class CTextRegionHeader : public QWidget {
    Q_OBJECT

public:
    explicit CTextRegionHeader(QWidget* parent = nullptr);

    QToolButton& AdvancedButton() const { return *advanced_; }

signals:
    void SignalOKClicked();
    void SignalCancelClicked();
    void SignalFontButtonClicked();
    void SignalAdvancedFeaturesClicked(bool isCheck);
    /// A release on the header hands the keys back to the text.
    void SignalReleased();

public slots:
    void OnOKClicked();
    void OnCancelClicked();
    void OnFontButtonClicked();
    void OnAdvancedFeaturesButtonClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QToolButton* advanced_;
};

} // namespace ov::app
