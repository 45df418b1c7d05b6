// The floating editor of a text region, on the layout's view: a row of buttons, the box the text is typed into, and a
// fold-out panel of colours, alignment and drop shadow. 200 ms after the last change the text is rendered and its
// region made or updated; OK keeps it, Cancel puts the region back as it was or takes away the one it made.
#pragma once

#include "layout/records/region/text_settings.h"

#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class QGridLayout;
class QTextEdit;

namespace ov::app {

class CTextRegionAdvancedFeatures;
class CTextRegionHeader;
class Cv10Region;
struct SAppPreferences;

/// What the editor asks of the layout.
class TextEditorHost {
public:
    virtual ~TextEditorHost() = default;
    /// Makes a text region at `at` (scene units) when `region` is null and stores it there, else hands it the text.
    virtual void AddTextRegion(Cv10Region*& region, const CTextSettings& text, QPointF at) = 0;
    /// Takes a region that the editor made out of the layout, without undo, and destroys it.
    virtual void DiscardTextRegion(Cv10Region& region) = 0;
};

class CTextRegion : public QWidget {
    Q_OBJECT

public:
    static constexpr int kUpdateDelayMs = 200;
    static constexpr int kHandleSide = 7;

    CTextRegion(SAppPreferences& preferences, TextEditorHost& host, QWidget* parent);

    /// Loads an existing text region; nothing when it is the one edited.
    void EditRegion(Cv10Region& region, const CTextSettings& settings);
    void SetAlignment(int flags);
    /// Renders the box and makes or updates the region.
    void ApplyText();
    /// Where a new text goes, in scene units.
    void SetPosition(QPointF at) { position_ = at; }

    Cv10Region* Region() const { return region_; }
    QTextEdit& Box() const { return *edit_; }
    CTextRegionHeader& Header() const { return *header_; }
    CTextRegionAdvancedFeatures& Advanced() const { return *advanced_; }
    bool UpdatePending() const { return pending_; }
    /// 0 none; 1 top middle, then clockwise to 8 top left.
    int HandleAt(QPoint point) const;

public slots:
    void Accept();
    void Reject();
    void OnFontButton();
    void TriggerAdvancedFeatures(bool doUnfold);
    void SetTextColor(const QColor& inColor);
    void SetBackgroundColor(const QColor& inColor);
    void SetDropShadowColor(const QColor& inColor);
    void DropPropertiesChanged();
    void TextWasChanged();
    void OnTextChangesTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ScheduleUpdate();
    void ShowBoxFont();
    void SetBoxColour(QPalette::ColorRole role, const QColor& colour);
    void Close();

    SAppPreferences& preferences_;
    TextEditorHost& host_;
    QGridLayout* grid_;
    CTextRegionHeader* header_;
    QTextEdit* edit_;
    CTextRegionAdvancedFeatures* advanced_;
    QPointer<Cv10Region> region_;
    /// Whether the editor made the region, which Cancel then takes away.
    bool made_ = false;
    QColor shadowColour_;
    QFont font_;
    int handle_ = 0;
    bool moving_ = false;
    bool resizing_ = false;
    QPoint lastGlobal_;
    int alignment_ = Qt::AlignLeft;
    bool loading_ = false;
    bool pending_ = false;
    std::optional<CTextSettings> earlier_;
    QPointF position_{50.0, 50.0};
    QTimer timer_;
};

} // namespace ov::app
