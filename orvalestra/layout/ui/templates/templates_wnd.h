// The templates editor: the saved templates, the current template drawn to fit the view with its frames, and the
// Template, Frame and Links tabs that edit it.
#pragma once

#include "canvas/ui/frame_outline_host.h"
#include "layout/ui/templates/templates_editor_context.h"

#include <QCache>
#include <QDialog>
#include <QHash>

#include <memory>
#include <utility>
#include <vector>

class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QListWidgetItem;

namespace ov::app {

class CBGFrameOutline;
class CFrameOutline;
class CFrameWidget;
class CLinksWidget;
class CRuler;
class CTemplateData;
class CTemplateWidget;
class CTemplatesListWidget;

class CTemplatesWnd : public QDialog, public FrameOutlineHost {
    Q_OBJECT
public:
    /// Background pictures kept while the window lives.
    static constexpr int kBackgroundCacheSize = 200;

    explicit CTemplatesWnd(TemplatesEditorContext context, QWidget* parent = nullptr);
    ~CTemplatesWnd() override;

    const TemplatesEditorContext& Context() const { return context_; }
    CTemplateData* CurrentTemplate() const { return currentTemplate_.get(); }
    const std::vector<CFrameOutline*>& FrameOutlines() const { return frameOutlines_; }
    CBGFrameOutline* BackgroundOutline() const { return backgroundOutline_; }
    CTemplatesListWidget& TemplatesList() const { return *templatesList_; }
    CTemplateWidget& TemplateTab() const { return *templateTab_; }
    CFrameWidget& FrameTab() const { return *frameTab_; }
    CLinksWidget& LinksTab() const { return *linksTab_; }
    QGraphicsView& View() const { return *view_; }

    float TemplateWidth() const { return templateWidth_; }
    float TemplateHeight() const { return templateHeight_; }
    void SetTemplateSize(float width, float height);
    void SetGutters(float x, float y);
    float GutterX() const { return gutterX_; }
    float GutterY() const { return gutterY_; }

    void BuildScene();
    void UpdateRulers();
    void ReloadTemplateList(const QString& name_to_select);
    void NewTemplate(float width, float height);
    void SaveTemplate();
    void DeleteTemplate();
    void AddFrame(float width, float height);
    void RemoveCurrentFrame();
    /// Takes the current frame's background away; a new one comes through the background dialog.
    void ToggleFrameBackground();

    // FrameOutlineHost
    double Scale() const override { return scale_; }
    CFrameOutline* CurrentOutline() const override { return currentFrame_; }
    void SetCurrentFrame(CFrameOutline* outline) override;
    bool ConstrainFrameRect(const CFrameOutline& moving, QRectF& rect) override;
    QImage BorderThumbnail(const QString& path) const override;
    void LoadBorder(const QString& key, std::function<void()> done) override;

public slots:
    /// The picture of the background file `path`, as asked for; shown while the current template's background is it.
    /// A null picture says that the file could not be read.
    void AcceptTemplateBackgroundImage(const QString& path, const QImage& image);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnCurrentTemplateChange(QListWidgetItem* current, QListWidgetItem* previous);
    void ClearOutlines();
    /// What would do nothing now is disabled: saving and adding frames without a template, deleting without an entry.
    void UpdateButtons();
    void Refuse(const QString& title, const QString& text);
    /// Asks for the picture of a background file once: not while an answer is awaited, nor again for a file that
    /// could not be read until it changes.
    void AskForBackground(const QString& path);

    TemplatesEditorContext context_;
    CRuler* horizontalRuler_;
    CRuler* verticalRuler_;
    QGraphicsScene* scene_;
    QGraphicsView* view_;
    CTemplatesListWidget* templatesList_;
    CTemplateWidget* templateTab_;
    CFrameWidget* frameTab_;
    CLinksWidget* linksTab_;
    std::unique_ptr<CTemplateData> currentTemplate_;
    CFrameOutline* currentFrame_ = nullptr;
    std::vector<CFrameOutline*> frameOutlines_;
    CBGFrameOutline* backgroundOutline_ = nullptr;
    QGraphicsRectItem* plainRect_ = nullptr;
    double scale_ = 1;
    QCache<QString, QImage> backgroundImages_{kBackgroundCacheSize};
    /// Background files by their last change and size: those asked for, and those that could not be read.
    QHash<QString, std::pair<qint64, qint64>> askedBackgrounds_;
    QHash<QString, std::pair<qint64, qint64>> unreadableBackgrounds_;
    float templateWidth_ = 1;
    float templateHeight_ = 1;
    float gutterX_ = 0;
    float gutterY_ = 0;
};

} // namespace ov::app
