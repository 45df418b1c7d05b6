// The smart crop window: the region's preview with a frame that the user draws, moves and resizes to crop the picture
// by hand, or, for a picture in a border, the picture's place and zoom under the border. Its palette types a size in
// or picks a photo size, which locks the frame's proportions. Every change reaches the region at once.
#pragma once

#include "contours/core/smart_crop.h"

#include <QBasicTimer>
#include <QBrush>
#include <QDialog>
#include <QImage>
#include <QPen>
#include <QPointer>
#include <QRect>

#include <functional>

class QAction;
class QCheckBox;
class QDoubleValidator;
class QLineEdit;
class QPushButton;
class QRubberBand;

namespace ov::app {

class Cv10Region;
class CSmartCropWnd;

class CSmartCropPalette : public QDialog {
    Q_OBJECT

public:
    explicit CSmartCropPalette(CSmartCropWnd* window);

    /// Shows a size (inches) in the user's unit, without the edits reporting it as typed.
    void SetValues(float width, float height);
    /// The crop window closes: the palette leaves it alone from now on.
    void ForgetWindow() { window_ = nullptr; }

    QPushButton& PhotoSizesButton() const { return *sizes_; }
    QLineEdit& WidthEdit() const { return *width_; }
    QLineEdit& HeightEdit() const { return *height_; }
    QCheckBox& KeepAspect() const { return *keep_; }
    QPushButton& ResetButton() const { return *reset_; }

public slots:
    void WidthEdited();
    void HeightEdited();
    void PhotoSizesTriggered(QAction* inAction);
    void RestoreOriginalSizeTriggered();
    void OnKeepAR(int inState);

private:
    /// The two edits' values in inches; text that reads as no number is 0.
    QSizeF EditedSize() const;
    void ApplyEditedSize();
    void CheckKeepAspect();

    QPointer<CSmartCropWnd> window_;
    QPushButton* sizes_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QCheckBox* keep_ = nullptr;
    QPushButton* reset_ = nullptr;
    QDoubleValidator* width_validator_ = nullptr;
    QDoubleValidator* height_validator_ = nullptr;
};

class CSmartCropWnd : public QDialog {
    Q_OBJECT

public:
    explicit CSmartCropWnd(QWidget* parent = nullptr);
    ~CSmartCropWnd() override;

    /// Shows the region's preview and its crop, or its place under its border. The window closes when the region
    /// goes.
    void SetRegion(Cv10Region* region);
    Cv10Region* Region() const { return region_; }
    /// A size (inches) for the cropped picture: the largest centred crop of its proportions, which the frame keeps
    /// from now on. Sizes under a tenth of an inch change nothing.
    void SetCropSize(float width, float height);
    /// 0 frees the frame's proportions; any other value keeps them.
    void SetAspect(float aspect);

    float Aspect() const { return aspect_; }
    bool BorderMode() const { return border_mode_; }
    QRect Frame() const { return frame_; }
    /// The scale at which the window shows the preview.
    double DisplayScale() const { return display_scale_; }
    /// None in border mode and for a region in a template frame.
    CSmartCropPalette* Palette() const { return palette_; }
    /// The region's size at opening, for the palette's Reset.
    QSizeF SizeAtOpening() const;
    /// What the layout does after a picture in a template frame changed: the other pictures of its frame group, in
    /// every copy of the template, take its crop, and its place under its border.
    struct GroupSync {
        std::function<void(Cv10Region&)> crop;
        std::function<void(Cv10Region&)> placement;
    };
    void SetGroupSync(GroupSync sync) { group_sync_ = std::move(sync); }

public slots:
    /// Uncrops the region and gives it back its scale at opening.
    void RestoreOriginalState();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    /// The handle under a window point, and its cursor; while a button is down the last cursor stands.
    Qt::CursorShape HitTest(QPoint point);
    void DrawHandles(QPainter& painter) const;
    QSize WindowSize() const { return size(); }
    int width_of_window() const { return width(); }
    int height_of_window() const { return height(); }
    /// Hands the frame to the region as its crop or, in border mode, its place under the border.
    void ApplyFrame();
    /// Crop marks, label, cut line, palettes and settings follow the region's new size.
    void RefreshRegion();

    QPointer<Cv10Region> region_;
    GroupSync group_sync_;
    bool border_mode_ = false;
    QImage preview_;
    QImage border_;
    QBasicTimer outline_timer_;
    int phase_ = 0;
    QPen outline_pen_;
    QBrush shade_brush_{Qt::darkGray, Qt::Dense6Pattern};
    QPointer<CSmartCropPalette> palette_;
    QRubberBand* rubber_band_ = nullptr;
    /// A click that never moved leaves the band without a size.
    bool band_drawn_ = false;
    QPoint band_origin_;
    QRect frame_;
    imaging::CropFractions crop_;
    float placement_[4] = {0, 0, 1, 1};
    bool control_held_ = false;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    bool moving_ = false;
    bool resizing_ = false;
    bool pressed_ = false;
    bool zooming_ = false;
    CropHandle handle_ = CropHandle::None;
    QPoint last_;
    float aspect_ = 0;
    double display_scale_ = 1;
    double scale_x_at_opening_ = 1;
    double scale_y_at_opening_ = 1;
    /// Where a zoom drag began: the frame then, the press point as fractions of the picture under it, and the
    /// press's global row and window point.
    QRect zoom_frame_;
    float zoom_fx_ = 0;
    float zoom_fy_ = 0;
    int zoom_press_y_ = 0;
    QPoint zoom_press_;
};

} // namespace ov::app
