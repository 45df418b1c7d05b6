/*
 * Keeps one template record at a time and draws it as outlines in a graphics scene, at a scale
 * that fits the view. Choosing a list entry reads its document into a new record, NewTemplate
 * makes an empty one, and both end in BuildScene, which sets the scale, the outlines and the
 * rulers. The outlines refer to frames that the record owns, so both paths clear them before they
 * replace the record. Background pictures come later: BuildScene asks for one by path, and the
 * answer is drawn only if that path is still on show.
 */
#include "layout/ui/templates/templates_wnd.h"

#include "canvas/ui/bg_frame_outline.h"
#include "canvas/ui/frame_outline.h"
#include "canvas/ui/ruler.h"
#include "import/model/browser/preview_readers.h"
#include "import/model/browser/thumbnails_cache.h"
#include "layout/model/packing/packing.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/frame_rules.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "layout/ui/picture_drawing.h"
#include "layout/ui/templates/frame_widget.h"
#include "layout/ui/templates/links_widget.h"
#include "layout/ui/templates/template_widget.h"
#include "layout/ui/templates/templates_list_widget.h"
#include "shell/core/units.h"
#include "shell/records/app_preferences.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QThreadPool>

namespace ov::app {
namespace {

/// The file that a list entry was made from.
constexpr int kFileRole = Qt::UserRole;
constexpr double kMilsPerInch = 1000.0;

// "Roma" gives "Roma.xml" in the templates folder, while "Roma.XML" is kept as it is, since the
// ending is compared without regard to case.
QString DocumentPath(const QString& name)
{
    const QString file = name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) ? name : name + ".xml";
    return QDir(TemplatesFolder()).filePath(file);
}

/// A file's last change, in milliseconds, and its size; both -1 for no file.
std::pair<qint64, qint64> FileStamp(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {-1, -1};
    // The two are compared as a pair, so a file rewritten at the same length still counts as
    // changed, and so does a missing file that appears.
    return {file.lastModified().toMSecsSinceEpoch(), file.size()};
}

} // namespace

CTemplatesWnd::CTemplatesWnd(TemplatesEditorContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), scene_(new QGraphicsScene(this)), view_(new QGraphicsView(scene_)),
      templatesList_(new CTemplatesListWidget)
{
    setWindowTitle(tr("Templates Editor"));
    setAcceptDrops(true);
    setSizeGripEnabled(true);
    view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view_->setMinimumSize(640, 640);
    view_->setAccessibleName(tr("Template"));

    auto* canvas = new QWidget;
    auto* grid = new QGridLayout(canvas);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    horizontalRuler_ = new CRuler(canvas, false);
    verticalRuler_ = new CRuler(canvas, true);
    grid->addWidget(horizontalRuler_, 0, 1);
    grid->addWidget(verticalRuler_, 1, 0, -1, 1);
    grid->addWidget(view_, 1, 1);

    auto* listBox = new QGroupBox(tr("Templates"));
    listBox->setMinimumWidth(300);
    listBox->setMaximumWidth(400);
    auto* listLayout = new QVBoxLayout(listBox);
    templatesList_->setMouseTracking(true);
    templatesList_->setAcceptDrops(true);
    listLayout->addWidget(templatesList_);

    templateTab_ = new CTemplateWidget(*this);
    frameTab_ = new CFrameWidget(*this);
    linksTab_ = new CLinksWidget(*templatesList_);
    auto* tabs = new QTabWidget;
    tabs->addTab(templateTab_, tr("Template"));
    tabs->addTab(frameTab_, tr("Frame"));
    tabs->addTab(linksTab_, tr("Links"));
    tabs->setMinimumWidth(320);
    tabs->setMaximumWidth(400);

    auto* side = new QVBoxLayout;
    side->addWidget(listBox);
    side->addWidget(tabs);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(canvas, 2);
    layout->addLayout(side, 1);

    // Connected once the tabs exist, because the slot fills them in; ReloadTemplateList below
    // needs frameTab_ as well.
    connect(templatesList_, &QListWidget::currentItemChanged, this, &CTemplatesWnd::OnCurrentTemplateChange);
    ReloadTemplateList({});
    UpdateRulers();
    UpdateButtons();
}

CTemplatesWnd::~CTemplatesWnd()
{
    // The members, currentTemplate_ among them, are destroyed before QObject deletes the children.
    // Left to the scene, the outlines would outlive the frames they refer to.
    ClearOutlines();
}

void CTemplatesWnd::SetTemplateSize(float width, float height)
{
    // The rulers, the search for a free place and ConstrainFrameRect use these copies, while
    // BuildScene reads the record itself, so the two have to change together.
    templateWidth_ = width;
    templateHeight_ = height;
}

void CTemplatesWnd::SetGutters(float x, float y)
{
    gutterX_ = x;
    gutterY_ = y;
}

void CTemplatesWnd::UpdateButtons()
{
    // The two conditions are independent: a new template needs no list entry, and an entry whose
    // document could not be read stays current, so it can be deleted though there is nothing to
    // save.
    templateTab_->EnableActions(currentTemplate_ != nullptr, templatesList_->currentItem() != nullptr);
    frameTab_->EnableAdding(currentTemplate_ != nullptr);
}

void CTemplatesWnd::Refuse(const QString& title, const QString& text)
{
    QMessageBox::critical(this, title, text, QMessageBox::Ok);
}

// Refills the list from the folder and resets the gutters here and in the Frame tab. If no entry
// bears the name, none is selected and the template on show stays, with its unsaved changes.
void CTemplatesWnd::ReloadTemplateList(const QString& name_to_select)
{
    SetGutters(0, 0);
    frameTab_->SetGutters(0, 0);
    const QDir folder(TemplatesFolder());
    QListWidgetItem* selected = nullptr;
    {
        // Keeps clear() and the refill from reporting a change of the current item. The blocker
        // ends with this block, so that setCurrentItem below is heard.
        const QSignalBlocker quiet(templatesList_);
        templatesList_->clear();
        for (const QFileInfo& entry : folder.entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoSymLinks)) {
            auto* item = new QListWidgetItem(entry.completeBaseName(), templatesList_);
            item->setData(kFileRole, entry.filePath());
            if (!selected && item->text().compare(name_to_select, Qt::CaseInsensitive) == 0)
                selected = item;
        }
    }
    // The list was just emptied, so this is a change even for the name that was current before:
    // OnCurrentTemplateChange runs and reads the document back from disk.
    if (selected)
        templatesList_->setCurrentItem(selected);
    UpdateButtons();
}

// Reads into a separate record first, so a failed read never leaves a half-filled current
// template. A null item leaves the template on show alone.
void CTemplatesWnd::OnCurrentTemplateChange(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current)
        return;
    auto record = std::make_unique<CTemplateData>();
    const QString path = current->data(kFileRole).toString();
    ClearOutlines();
    // A damaged document would draw a template of no size: nothing is shown for it but the reason.
    if (!CTemplateData::Read(*record, path)) {
        currentTemplate_.reset();
        // With no record this empties the scene and the rulers. All state is settled before the
        // message box, which runs an event loop of its own until it is closed.
        BuildScene();
        templateTab_->ShowNoTemplate();
        UpdateButtons();
        Refuse(tr("Warning"), tr("Can't read template %1").arg(current->text()));
        return;
    }
    currentTemplate_ = std::move(record);
    SetTemplateSize(currentTemplate_->width, currentTemplate_->height);
    BuildScene();
    templateTab_->ShowTemplate(currentTemplate_->width, currentTemplate_->height, currentTemplate_->name,
                               currentTemplate_->hasBackground);
    UpdateButtons();
}

// Lets go of each pointer before its object is deleted, so that a call back into this window
// meanwhile finds no dead outline. A deleted item leaves its scene by itself, so scene_->clear()
// does not delete the outlines again; it does delete plainRect_, which is only set to null here.
void CTemplatesWnd::ClearOutlines()
{
    currentFrame_ = nullptr;
    for (CFrameOutline* outline : std::exchange(frameOutlines_, {}))
        delete outline;
    delete std::exchange(backgroundOutline_, nullptr);
    plainRect_ = nullptr;
    scene_->clear();
    if (frameTab_)
        frameTab_->ShowFrame(nullptr);
}

void CTemplatesWnd::BuildScene()
{
    ClearOutlines();
    if (!currentTemplate_) {
        UpdateRulers();
        return;
    }
    CTemplateData& t = *currentTemplate_;
    // One scale serves the whole scene, in pixels to the template's inch: at 60, a template of 8
    // by 10 is drawn 480 by 600.
    scale_ = TemplateEditorScale(view_->size(), {t.width, t.height});
    const QSizeF drawn(t.width * scale_, t.height * scale_);
    scene_->setSceneRect(QRectF(QPointF(0, 0), drawn));
    if (t.hasBackground) {
        // Added before the frames, since among items of equal Z value the later one is drawn on
        // top. It also stands before the picture is asked for, so an answer given within that call
        // finds it.
        backgroundOutline_ = new CBGFrameOutline(t.background, drawn);
        scene_->addItem(backgroundOutline_);
        const QString& image = t.background.imagePath;
        if (t.background.type == static_cast<int>(BackgroundType::Image) && !image.isEmpty()) {
            if (const QImage* cached = backgroundImages_.object(image))
                backgroundOutline_->SetImage(*cached);
            else
                AskForBackground(image);
        }
    } else {
        plainRect_ = scene_->addRect(QRectF(QPointF(0, 0), drawn),
                                     QPen(QBrush(Qt::darkRed), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
                                     QBrush(Qt::lightGray, Qt::Dense7Pattern));
    }
    for (const auto& frame : t.frames) {
        auto* outline = new CFrameOutline(*this, *frame);
        scene_->addItem(outline);
        frameOutlines_.push_back(outline);
    }
    UpdateRulers();
}

void CTemplatesWnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!currentTemplate_)
        return;
    // The items are adjusted in place: BuildScene would make them anew and lose the current frame.
    CTemplateData& t = *currentTemplate_;
    scale_ = TemplateEditorScale(view_->size(), {t.width, t.height});
    const QSizeF drawn(t.width * scale_, t.height * scale_);
    scene_->setSceneRect(QRectF(QPointF(0, 0), drawn));
    if (plainRect_)
        plainRect_->setRect(QRectF(QPointF(0, 0), drawn));
    if (backgroundOutline_)
        backgroundOutline_->SetSize(drawn);
    for (CFrameOutline* outline : frameOutlines_)
        outline->UpdateFromFrame();
    UpdateRulers();
}

void CTemplatesWnd::UpdateRulers()
{
    // Without a template the rulers measure nothing.
    if (!currentTemplate_) {
        for (CRuler* ruler : {horizontalRuler_, verticalRuler_})
            ruler->SetGeometry({}, 0);
        return;
    }
    const QSizeF size(templateWidth_, templateHeight_);
    const QPointF origin = TemplateRulerOrigin(view_->size(), size, scale_);
    RulerGeometry across;
    across.pageStarts = {origin.x()};
    across.pageLength = templateWidth_ * scale_;
    RulerGeometry down;
    down.pageStarts = {origin.y()};
    down.pageLength = templateHeight_ * scale_;
    horizontalRuler_->SetGeometry(across, 1);
    verticalRuler_->SetGeometry(down, 1);
    // Pixels to one of the user's units: a unit of half an inch at a scale of 60 gives 30.
    const double per_unit = UserUnitsToInches(1.0, context_.preferences.Units()) * scale_;
    for (CRuler* ruler : {horizontalRuler_, verticalRuler_}) {
        ruler->SetScale(per_unit);
        ruler->SetMarker(-1);
        ruler->update();
    }
}

void CTemplatesWnd::AskForBackground(const QString& path)
{
    if (!context_.requestBackground || askedBackgrounds_.contains(path))
        return;
    // The stamp is taken before the request, so a file that changes while it is being read no
    // longer matches and may be asked for again.
    const auto stamp = FileStamp(path);
    if (const auto unreadable = unreadableBackgrounds_.constFind(path);
        unreadable != unreadableBackgrounds_.constEnd() && *unreadable == stamp)
        return;
    // Noted before the call: an answer given within it takes the entry out again, while an entry
    // written afterwards would block that path for good.
    askedBackgrounds_.insert(path, stamp);
    context_.requestBackground(path);
}

void CTemplatesWnd::AcceptTemplateBackgroundImage(const QString& path, const QImage& image)
{
    // take() ends the wait, so the path may be asked for again. A picture that was not asked for
    // is stamped with the file as it is now.
    const auto asked = askedBackgrounds_.contains(path) ? askedBackgrounds_.take(path) : FileStamp(path);
    if (image.isNull()) {
        // The user chose that file for the background: it is said once, and the file as it was asked for is not
        // asked for again.
        unreadableBackgrounds_.insert(path, asked);
        Refuse(tr("Warning"), tr("Can't read background picture %1").arg(path));
        return;
    }
    unreadableBackgrounds_.remove(path);
    // Each picture costs 1, so the limit counts pictures: the 201st puts out the least recently
    // used. The cache owns the copy, which shares no pixels with the sender's image.
    if (!backgroundImages_.contains(path))
        backgroundImages_.insert(path, new QImage(image.copy()), 1);
    // The answer may come for a template that is no longer shown.
    if (currentTemplate_ && backgroundOutline_ && currentTemplate_->background.imagePath == path)
        backgroundOutline_->SetImage(image);
}

void CTemplatesWnd::NewTemplate(float width, float height)
{
    SetTemplateSize(width, height);
    ClearOutlines();
    currentTemplate_ = std::make_unique<CTemplateData>();
    currentTemplate_->width = width;
    currentTemplate_->height = height;
    currentTemplate_->name = tr("User Defined");
    templateTab_->ShowTemplate(width, height, currentTemplate_->name, false);
    SetGutters(0, 0);
    frameTab_->SetGutters(0, 0);
    BuildScene();
    UpdateButtons();
}

// Refuses a template without frames or a usable name before any file is touched. After the write
// the list is read anew and the saved entry made current, which loads the document back.
void CTemplatesWnd::SaveTemplate()
{
    if (!currentTemplate_)
        return;
    CTemplateData& t = *currentTemplate_;
    if (t.frames.empty()) {
        Refuse(tr("Warning"), tr("Current template contains no frames! Add frames to template before saving it."));
        return;
    }
    // The name is the file's: ".xml" alone would be a hidden file that the list never shows.
    const QString base = DocumentBaseName(t.name);
    if (base.isEmpty()) {
        Refuse(tr("Warning"), tr("Please provide the name for the template."));
        return;
    }
    if (!IsDocumentName(base)) {
        Refuse(tr("Warning"), tr("A template's name can't contain \"/\" or a null character, nor be \".\" or \"..\"."));
        return;
    }
    // A template that cannot be saved stays as it is edited, to be saved elsewhere.
    if (CTemplateData::Write(t, DocumentPath(t.name)) != 0) {
        Refuse(tr("Warning"), tr("Can't save template %1").arg(t.name));
        return;
    }
    // A copy, not a reference, because ReloadTemplateList may replace the record that t refers to.
    // List entries carry no ending, so "Roma.xml" is looked for as "Roma".
    QString select = t.name;
    if (select.endsWith(QStringLiteral(".xml")))
        select.chop(4);
    ReloadTemplateList(select);
    if (context_.preferences.LayoutMode == 3 && context_.templatesChanged)
        context_.templatesChanged();
}

void CTemplatesWnd::DeleteTemplate()
{
    QListWidgetItem* current = templatesList_->currentItem();
    if (!current)
        return;
    if (!current->text().isEmpty()) {
        // The list is read anew from the folder, so a file that could not be removed appears
        // again. The reload deletes the item behind `current`, which must not be used after it.
        QFile::remove(current->data(kFileRole).toString());
        ReloadTemplateList({});
    }
    if (context_.preferences.LayoutMode == 3 && context_.templatesChanged)
        context_.templatesChanged();
}

void CTemplatesWnd::AddFrame(float width, float height)
{
    if (!currentTemplate_)
        return;
    CTemplateData& t = *currentTemplate_;
    // A new frame may overhang a free place by as much as a region on the page, in the template's inches.
    const double tolerance = FitToleranceMils(context_.printerDpi) / kMilsPerInch;
    QPointF at;
    // Half of each gutter goes in, so a gutter of 0.5 counts as 0.25. `at` is read only if a place
    // was found.
    const PlaceResult found = FindFreePlaceForFrame(templateWidth_, templateHeight_, gutterX_ / 2, gutterY_ / 2,
                                                    t.frames, QRectF(0, 0, width, height), tolerance, at);
    if (found != PlaceResult::Placed) {
        Refuse(tr("Warning"), tr("There is no space within the template to add new frame! Delete existing frames "
                                 "or reduce size of the frame to be added."));
        return;
    }
    auto frame = std::make_unique<STemplateFrame>();
    frame->x = static_cast<float>(at.x());
    frame->y = static_cast<float>(at.y());
    frame->width = width;
    frame->height = height;
    frameTab_->GroupNewFrame(*frame);
    // The vector holds owning pointers, so this reference stays good through the move and when the
    // vector grows; the outline relies on that.
    STemplateFrame& added = *frame;
    t.frames.push_back(std::move(frame));
    auto* outline = new CFrameOutline(*this, added);
    scene_->addItem(outline);
    frameOutlines_.push_back(outline);
    frameTab_->ShowAddedFramePosition(added.x, added.y);
}

void CTemplatesWnd::RemoveCurrentFrame()
{
    if (!currentFrame_ || !currentTemplate_)
        return;
    CFrameOutline* outline = currentFrame_;
    RemoveFrame(currentTemplate_->frames, &outline->Frame());
    // Taken off the list before it is deleted, since resizeEvent and ConstrainFrameRect go through
    // every entry. removeItem hands the ownership back, hence the delete.
    std::erase(frameOutlines_, outline);
    scene_->removeItem(outline);
    delete outline;
    currentFrame_ = nullptr;
    frameTab_->ShowFrame(nullptr);
}

void CTemplatesWnd::ToggleFrameBackground()
{
    if (!currentFrame_)
        return;
    CFrameOutline* outline = currentFrame_;
    if (outline->Frame().hasBackground) {
        outline->ClearBackground();
    } else {
        if (!context_.runBackgroundDialog)
            return;
        // The background starts as far out as the template's edges, the nearest frames and the preferred extents
        // allow.
        std::vector<FrameBox> others;
        for (const CFrameOutline* other : frameOutlines_)
            if (other && other != outline)
                others.push_back(BoxOf(other->Frame()));
        const QRectF frame(outline->FrameX(), outline->FrameY(), outline->FrameWidth(), outline->FrameHeight());
        const SAppPreferences& prefs = context_.preferences;
        const QSizeF extents =
            DefaultFrameExtents(frame, NearestFrameGaps(frame, others), {templateWidth_, templateHeight_},
                                {prefs.BackgroundExtentLeft, prefs.BackgroundExtentTop, prefs.BackgroundExtentRight,
                                 prefs.BackgroundExtentBottom});
        // One width and one height serve both sides, so the background starts out symmetrical. It
        // is in place before the dialog opens and is taken away if the dialog returns false.
        outline->SetBackgroundExtents(extents.width(), extents.height(), extents.width(), extents.height());
        if (!context_.runBackgroundDialog(this, currentTemplate_.get(), outline))
            outline->ClearBackground();
    }
    frameTab_->ShowFrame(outline);
}

void CTemplatesWnd::SetCurrentFrame(CFrameOutline* outline)
{
    currentFrame_ = outline;
    if (frameTab_)
        frameTab_->ShowFrame(outline);
}

bool CTemplatesWnd::ConstrainFrameRect(const CFrameOutline& moving, QRectF& rect)
{
    std::vector<FrameBox> others;
    for (const CFrameOutline* outline : frameOutlines_)
        if (outline && outline != &moving)
            others.push_back(BoxOf(outline->Frame()));
    // The moving frame is measured with its background: an x of 2 with 0.5 extra on the left
    // starts at 1.5.
    const STemplateFrame& f = moving.Frame();
    const QRectF current(f.x - f.backgroundExtraLeft, f.y - f.backgroundExtraTop, moving.OutlineWidth(),
                         moving.OutlineHeight());
    // The qualified name picks the free function; the plain name would find this method again.
    return ov::app::ConstrainFrameRect(others, current, {templateWidth_, templateHeight_}, rect);
}

// Looks only in the cache and never loads: a null image means that LoadBorder may still have to
// bring the border.
QImage CTemplatesWnd::BorderThumbnail(const QString& path) const
{
    if (!context_.borders || !context_.borders->Contains(path))
        return {};
    return context_.borders->Value(path).image;
}

// Without a cache or workers, `done` is called at once on the caller's thread, so the caller is
// not left waiting. Otherwise the loading happens on a worker.
void CTemplatesWnd::LoadBorder(const QString& key, std::function<void()> done)
{
    CThumbnailsCache* borders = context_.borders;
    if (!borders || !context_.workers) {
        done();
        return;
    }
    // A frame names its border by the cache's key; files written before named it by its path, which reads the same.
    const QString path = CThumbnailsCache::FromBackslashes(key);
    // Handed over, both ways, in an order the thread sanitizer sees: the pool's own queue hides it. The answer goes
    // to the application, which outlives the editor: `done` itself knows whether its outline still stands.
    StartPictureJob(*context_.workers, [path, borders, done = std::move(done)]() mutable {
        // The job captures the cache and not this window, which may close while the job waits; the
        // cache has to outlive it.
        LoadPsdThumbnail(path, false, borders);
        PostPictureAnswer(qApp, std::move(done));
    });
}

} // namespace ov::app
