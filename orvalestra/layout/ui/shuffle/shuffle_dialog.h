// The page menu's Shuffle: the user picks how every region of the layout is packed anew, and OK packs it.
#pragma once

#include <QDialog>
#include <QList>
#include <QRectF>

#include <functional>

class QDialogButtonBox;
class QRadioButton;

namespace ov::app {

class CShuffleSimpleDlg : public QDialog {
    Q_OBJECT
public:
    /// Packs the layout with an algorithm number: 3 cut, 4 easy cut, 5 tight.
    using Shuffle = std::function<void(int code)>;

    /// `footprints` are the regions' rooms: without any, OK packs nothing. Cancel is the default button, and no
    /// algorithm is chosen at first.
    CShuffleSimpleDlg(const QList<QRectF>& footprints, Shuffle shuffle, QWidget* parent = nullptr);

    void accept() override;

private:
    QRadioButton* cut_;
    QRadioButton* tight_;
    QRadioButton* easyCut_;
    QDialogButtonBox* buttons_;
    QList<QRectF> footprints_;
    Shuffle shuffle_;
};

} // namespace ov::app
