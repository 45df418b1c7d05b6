#include "canvas/ui/layouts_chooser.h"

#include "canvas/model/import_options.h"
#include "shell/records/app_preferences.h"
#include "shell/ui/widget_helpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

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
    for (int type = 0; type < kLayoutTypeCount; ++type)
        type_->addItem(TypeText(type));
    scheme_->addItem(tr(" No name"));
    // The template types list page templates and linked templates, whose readers the layout does not have yet.
    EnableTemplateModes(true);

    auto* row = new QHBoxLayout(group);
    row->addWidget(type_);
    row->addWidget(scheme_);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    connect(type_, qOverload<int>(&QComboBox::activated), this, &CLayoutsChooser::OnLayoutTypeChange);
    connect(scheme_, qOverload<int>(&QComboBox::activated), this, &CLayoutsChooser::OnLayoutNameChange);
}

QString CLayoutsChooser::CurrentLayoutTypeText() const
{
    return type_->currentText();
}

void CLayoutsChooser::EnableTemplateModes(bool)
{
    for (int type : {int(LayoutType::Template), int(LayoutType::LinkedTemplate)})
        SetComboItemDisabled(*type_, type, true);
}

void CLayoutsChooser::SyncWithSettings()
{
    if (preferences_.IsTemplateMode())
        preferences_.LayoutMode = 0;
    type_->setCurrentIndex(preferences_.LayoutMode);
    templateMode_ = false;
    RefreshSchemes();
    SetTypeTooltip(true);
    emit SignalLayoutChanged(Summary());
}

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
    if (type <= int(LayoutType::FitToSize)) {
        templateMode_ = false;
        RefreshSchemes();
        scheme_->setCurrentIndex(0);
        SetTypeTooltip(false);
        emit DropInLayout(type);
    }
    emit SignalLayoutChanged(Summary());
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
        ApplyLayoutScheme(schemes_[static_cast<std::size_t>(index - 1)].scheme, preferences_);
        {
            const QSignalBlocker quiet(type_);
            type_->setCurrentIndex(preferences_.LayoutMode);
        }
        emit LayoutChanged();
    } else if (index == 0) {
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
    const QString name = QFileInfo(inLayoutName).fileName();
    for (std::size_t i = 0; i < schemes_.size(); ++i)
        if (schemes_[i].fileName == name)
            scheme_->setCurrentIndex(static_cast<int>(i) + 1);
}

void CLayoutsChooser::TemplateWasSaved()
{
    if (!templateMode_)
        return;
    const QString current = scheme_->currentText();
    const int index = templateNames_.indexOf(current);
    if (index >= 0)
        scheme_->setCurrentIndex(index);
}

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
    if (scheme_->currentIndex() >= 0)
        summary += QStringLiteral(", ") + scheme_->currentText();
    return summary;
}

} // namespace ov::app
