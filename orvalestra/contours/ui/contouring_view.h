// The picture pane of the corrections window while it contours: the picture at the window's zoom with its cut
// contours over it, what the user draws as ink for the tracer, and the selection, rejecting and reverting of contours.
// The contouring session behind it holds the contours and runs the passes; this widget shows them and turns the
// mouse and the keys into the session's edits.
#pragma once

#include "contours/model/contouring_session.h"
#include "corrections/ui/corrections_view.h"
#include "import/core/converter_runs.h"

#include <QColor>
#include <QPointer>

#include <memory>

class QAction;
class QRubberBand;

namespace ov::app {

struct SAppPreferences;

/// What saving the picture with its contours needs besides the contours.
struct ContouringSaveSource {
    /// The picture's file.
    QString sourcePath;
    /// The converter that gives the whole picture.
    ConverterCall converter;
    /// The save dialog's folders; outlives the view.
    SAppPreferences* preferences = nullptr;
};

class CContouringHRRegion : public CCorrectionsHRRegion {
    Q_OBJECT

public:
    CContouringHRRegion(QThreadPool& pool, const HiResDataRecord& picture, const QImage& preview,
                        QWidget* parent = nullptr);
    ~CContouringHRRegion() override;

    /// Contouring begins once the picture's pixels are all there: the session opens on the layout region's contours
    /// and parameters and shows them until a parameter changes.
    void StartContouring(ContourPicture picture, const CContourSet& stored, const SContouringParams& params,
                         TracerCall tracer = {});
    /// Null until contouring began.
    ContouringSession* Session() const { return session_.get(); }
    void SetSaveSource(ContouringSaveSource source) { save_ = std::move(source); }

    /// One of the panel's tools (`CContouringControls::Tool`).
    int CurrentTool() const { return tool_; }
    const QColor& PenColour() const { return pen_colour_; }

public slots:
    void SetTool(int tool);
    void SetPenColour(const QColor& colour);
    void SetSelectedContoursRejected();
    void RevertRejectedContours();
    void SaveAsPSDWithContours();

signals:
    void EnableRejectButton(bool isEnable);
    void EnableRevertButton(bool isEnable);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    BitmapPoint ToBitmap(const QPoint& position) const;
    /// A point of the view on the overlay, which takes a new resolution's size before the contours do.
    BitmapPoint ToOverlay(const QPoint& position) const;
    void DrawTo(const QPoint& position);
    void FillBand();
    void SelectBand();
    void UpdateRejectRevertButtons();
    void DropBand();

    QThreadPool& pool_;
    std::unique_ptr<ContouringSession> session_;
    ContouringSaveSource save_;
    /// Set by the constructor: view dragging.
    int tool_ = 0;
    QColor pen_colour_{0, 0, 0};
    /// The last pencil point on the bitmap, or where a marquee began in the widget.
    BitmapPoint last_point_;
    QPoint band_start_;
    QPointer<QRubberBand> band_;
    QPoint press_pos_;
    bool pressed_ = false;
    /// Where a drag of the view began, in global pixels, and the scroll bars' values then.
    QPoint drag_start_;
    QPoint drag_scroll_;
    QAction* reject_action_ = nullptr;
    QAction* revert_action_ = nullptr;
};

} // namespace ov::app
