/*
 * Shows the layout type and scheme boxes and turns a choice in them into changed preferences and
 * signals. The scheme box has two uses, told apart by templateMode_: saved schemes, where row 0
 * stands for no scheme and row i is schemes_[i - 1], or templates, where row i is
 * templateNames_[i]. linked_ says which kind of template is listed. The lists must be refilled
 * whenever the mode changes, because OnLayoutNameChange reads the row through them. Choosing row 0
 * among the schemes leads back to the type handler.
 */
#include "canvas/ui/layouts_chooser.h"

#include "canvas/model/import_options.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "shell/records/app_preferences.h"
#include "shell/ui/widget_helpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace ov::app {

namespace {

QString TypeText(int type)
{
    return QCoreApplication::translate("CLayoutsChooser", LayoutTypeName(type));
}

QComboBox* NamedBox(const QString& text, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setToolTip(text);
    box->setStatusTip(text);
    box->setWhatsThis(text);
    return box;
}

} // namespace

CLayoutsChooser::CLayoutsChooser(SAppPreferences& preferences, QString layouts_folder, QWidget* parent)
    : QWidget(parent), preferences_(preferences), folder_(std::move(layouts_folder))
{
    setObjectName(QStringLiteral("LayoutsChooser"));
    setAutoFillBackground(true);
    auto* group = new QGroupBox(tr("Layout:"), this);
    type_ = NamedBox(tr("Layout type"), group);
    scheme_ = NamedBox(tr("Layout scheme"), group);
    // The row number is the layout type itself: the handlers store currentIndex() as LayoutMode
    // and set the row from it, so the rows must stay in type order.
    for (int type = 0; type < kLayoutTypeCount; ++type)
        type_->addItem(TypeText(type));
    scheme_->addItem(tr(" No name"));

    auto* row = new QHBoxLayout(group);
    row->addWidget(type_);
    row->addWidget(scheme_);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    // activated comes only from the user's choice, not from setCurrentIndex, so code that sets a
    // row must call the handler itself if it wants the effects.
    connect(type_, qOverload<int>(&QComboBox::activated), this, &CLayoutsChooser::OnLayoutTypeChange);
    connect(scheme_, qOverload<int>(&QComboBox::activated), this, &CLayoutsChooser::OnLayoutNameChange);
}

QString CLayoutsChooser::CurrentLayoutTypeText() const
{
    return type_->currentText();
}

// The argument is the disabled state, despite the method's name: true turns both template rows
// off.
void CLayoutsChooser::EnableTemplateModes(bool disabled)
{
    for (int type : {int(LayoutType::Template), int(LayoutType::LinkedTemplate)})
        SetComboItemDisabled(*type_, type, disabled);
}

void CLayoutsChooser::SyncWithSettings()
{
    // This must come before the type row is set and RefreshSchemes runs, as both read LayoutMode.
    // DropInLayout is not emitted here, so the restored type is not announced as a new choice.
    if (preferences_.IsTemplateMode())
        preferences_.LayoutMode = 0;
    type_->setCurrentIndex(preferences_.LayoutMode);
    templateMode_ = false;
    RefreshSchemes();
    SetTypeTooltip(true);
    emit SignalLayoutChanged(Summary());
}

// The type handler runs first, so that the mode and the scheme list match the type by the time row
// 0 is handled.
void CLayoutsChooser::SetLayoutMode()
{
    type_->setCurrentIndex(int(LayoutType::AsIs));
    OnLayoutTypeChange();
    scheme_->setCurrentIndex(0);
    OnLayoutNameChange();
}

void CLayoutsChooser::OnLayoutTypeChange()
{
    const int type = type_->currentIndex();
    preferences_.LayoutMode = type;
    // Relies on the order of the enum: types up to FitToSize have schemes. LayoutMode is already
    // stored above, and RefreshSchemes lists by it.
    if (type <= int(LayoutType::FitToSize)) {
        templateMode_ = false;
        RefreshSchemes();
        scheme_->setCurrentIndex(0);
        SetTypeTooltip(false);
        emit DropInLayout(type);
    } else if (type == int(LayoutType::Template) && !(templateMode_ && !linked_)) {
        // Skipped when page templates are already listed, so choosing the same type again keeps
        // the current template instead of returning to the first.
        EnterTemplateMode(false);
    } else if (type == int(LayoutType::LinkedTemplate) && !(templateMode_ && linked_)) {
        EnterTemplateMode(true);
    }
    emit SignalLayoutChanged(Summary());
}

void CLayoutsChooser::EnterTemplateMode(bool linked)
{
    SetTypeTooltip(false);
    templateMode_ = true;
    linked_ = linked;
    FillTemplateList(linked);
    emit DropInLayout(linked ? int(LayoutType::LinkedTemplate) : int(LayoutType::Template));
    // With no templates the mode stays on with an empty box, and TemplateLayoutChosen keeps its
    // old value.
    if (templateNames_.isEmpty())
        return;
    preferences_.TemplateLayoutChosen = templateNames_.front();
    if (linked)
        emit SuperTemplateChanged(templateNames_.front());
    else
        emit TemplateChanged(templateNames_.front());
}

void CLayoutsChooser::FillTemplateList(bool linked)
{
    scheme_->clear();
    schemes_.clear();
    templateNames_.clear();
    const QDir folder(linked ? LinkedTemplatesFolder() : TemplatesFolder());
    const std::optional<QSizeF> page = firstPageSize_ ? firstPageSize_() : std::nullopt;
    // Without a page size nothing is too big. An exact fit passes and no turning is tried: on an 8
    // x 10 page a template of 8 x 10 fits, while one of 10 x 8 does not, since 10 > 8.
    const auto too_big = [&page](const CTemplateData& data) {
        return page && (data.width > page->width() || data.height > page->height());
    };
    QFileInfoList files = folder.entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoSymLinks);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileName().compare(b.fileName(), Qt::CaseInsensitive) < 0;
    });
    for (const QFileInfo& file : files) {
        const QString name = file.completeBaseName();
        bool big = false;
        if (linked) {
            // One member that exceeds the page is enough to refuse the whole chain. If Read
            // returns 0 the size is not checked and the file is still listed.
            CLinkedTemplateData chain;
            if (CLinkedTemplateData::Read(chain, file.filePath()) != 0)
                big = std::any_of(chain.templates.begin(), chain.templates.end(),
                                  [&](const std::unique_ptr<CTemplateData>& member) { return too_big(*member); });
        } else {
            CTemplateData data;
            if (CTemplateData::Read(data, file.filePath()) != 0)
                big = too_big(data);
        }
        // The bare name goes in at the same index as the row, because the row's text may carry the
        // "too big" note.
        templateNames_ << name;
        scheme_->addItem(big ? tr("%1 (too big)").arg(name) : name);
        if (big)
            SetComboItemDisabled(*scheme_, scheme_->count() - 1, true);
    }
}

void CLayoutsChooser::OnLayoutNameChange()
{
    const int index = scheme_->currentIndex();
    if (templateMode_) {
        if (index >= 0 && index < templateNames_.size()) {
            preferences_.TemplateLayoutChosen = templateNames_[index];
            if (linked_)
                emit SuperTemplateChanged(templateNames_[index]);
            else
                emit TemplateChanged(templateNames_[index]);
        }
    } else if (index > 0 && index <= int(schemes_.size())) {
        // Row 0 is "No Name", so row 3 is schemes_[2].
        ApplyLayoutScheme(schemes_[static_cast<std::size_t>(index - 1)].scheme, preferences_);
        {
            // LayoutMode is read back after the scheme is applied, so the type box shows what the
            // preferences now hold.
            const QSignalBlocker quiet(type_);
            type_->setCurrentIndex(preferences_.LayoutMode);
        }
        emit LayoutChanged();
    } else if (index == 0) {
        // The type handler emits the summary itself, hence the return.
        OnLayoutTypeChange();
        return;
    }
    emit SignalLayoutChanged(Summary());
}

void CLayoutsChooser::LayoutWasSaved(QString inLayoutName)
{
    if (templateMode_)
        return;
    RefreshSchemes();
    if (inLayoutName.isEmpty())
        return;
    // Only the file name is compared, so a full path works too. A match at schemes_[1] selects row
    // 2, without applying the scheme again; with no match the box stays on "No Name".
    const QString name = QFileInfo(inLayoutName).fileName();
    for (std::size_t i = 0; i < schemes_.size(); ++i)
        if (schemes_[i].fileName == name)
            scheme_->setCurrentIndex(static_cast<int>(i) + 1);
}

void CLayoutsChooser::TemplateWasSaved()
{
    if (!templateMode_)
        return;
    // Refilling clears the selection, so it is remembered by name, as a new file may shift the
    // rows.
    const QString current = scheme_->currentText();
    const QSignalBlocker quiet(scheme_);
    FillTemplateList(linked_);
    const int index = templateNames_.indexOf(current);
    if (index >= 0)
        scheme_->setCurrentIndex(index);
}

// Takes the name with or without ".xml". It only moves the row and emits no TemplateChanged; an
// unknown name leaves the row alone.
void CLayoutsChooser::RespondToTemplateSelection(QString templateName)
{
    if (!templateMode_)
        return;
    templateName.remove(QStringLiteral(".xml"));
    const QSignalBlocker quiet(scheme_);
    const int index = templateNames_.indexOf(templateName);
    if (index >= 0)
        scheme_->setCurrentIndex(index);
}

void CLayoutsChooser::RefreshSchemes()
{
    scheme_->clear();
    templateNames_.clear();
    scheme_->addItem(tr("No Name"));
    schemes_ = ListLayoutSchemes(folder_, preferences_.LayoutMode);
    for (const ListedScheme& listed : schemes_)
        scheme_->addItem(listed.fileName);
}

void CLayoutsChooser::SetTypeTooltip(bool restored)
{
    const int type = type_->currentIndex();
    if (type >= 0 && type < kLayoutTypeCount)
        type_->setToolTip(QCoreApplication::translate("CLayoutsChooser", LayoutTypeTooltip(type, restored)));
}

QString CLayoutsChooser::Summary() const
{
    QString summary = type_->currentText();
    // An empty template list has no current row, and the summary is then the type alone.
    if (scheme_->currentIndex() >= 0)
        summary += QStringLiteral(", ") + scheme_->currentText();
    return summary;
}

} // namespace ov::app
