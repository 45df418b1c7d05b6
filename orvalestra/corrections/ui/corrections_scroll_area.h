// The scroll area of one pane of the corrections window. Its scroll bar values go to the other pane, so that both
// show the same part of the picture; a scroll or a resize tells the view what it now shows.
#pragma once

#include <QScrollArea>

namespace ov::app {

class CCorrectionsHRRegion;

class CCorrectionsScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit CCorrectionsScrollArea(QWidget* parent = nullptr);

    /// The area shows the view and centres it; not owned by the caller afterwards.
    void SetView(CCorrectionsHRRegion* view);
    CCorrectionsHRRegion* View() const { return view_; }

signals:
    /// Absolute scroll bar values, not differences.
    void SignalReportScrolling(int inDx, int inDy);

public slots:
    void RespondToPeerScrolling(int inDx, int inDy);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    CCorrectionsHRRegion* view_ = nullptr;
};

} // namespace ov::app
