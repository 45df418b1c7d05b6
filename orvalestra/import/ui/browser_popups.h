// The two small windows of a folder browser: the search text and the sizes of icons and text.
#pragma once

#include <QDialog>

class QLineEdit;
class QSlider;

namespace ov::app {

class CSearchCriteriaPopup : public QDialog {
    Q_OBJECT
public:
    CSearchCriteriaPopup(const QString& pattern, QWidget* parent);

    QLineEdit& field() const { return *field_; }

signals:
    void criteriaChanged(QString text);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void ComposeSearchCriteria();

private:
    QLineEdit* field_;
};

class CSizeSliderPopup : public QDialog {
    Q_OBJECT
public:
    CSizeSliderPopup(int iconFactor, int fontFactor, QWidget* parent);

    QSlider& icons() const { return *icons_; }
    QSlider& font() const { return *font_; }

signals:
    void sizeChanged(int inVal);
    void sizeOfFontChanged(int inVal);

private:
    QSlider* icons_;
    QSlider* font_;
};

} // namespace ov::app
