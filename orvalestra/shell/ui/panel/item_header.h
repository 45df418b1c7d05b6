// The header of a row of the print-settings panel: the item's title, and a one-line summary of its value in the
// highlight colour.
#pragma once

#include <QWidget>

namespace ov::app {

class CItemHeader : public QWidget {
    Q_OBJECT

public:
    CItemHeader(const QString& title, int number, QWidget* parent = nullptr);

    QString Title() const { return title_; }
    QString Description() const { return description_; }
    void SetDescription(const QString& text);
    int Number() const { return number_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QString description_;
    int number_;
};

} // namespace ov::app
