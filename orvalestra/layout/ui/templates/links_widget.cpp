/*
 * Builds a chain in the view, writes it to an XML file in the linked templates folder and fills
 * the list of saved chains from that folder. Choosing an entry reads its file and shows its
 * templates as boxes; Save takes the names back from the view and reloads the list with the saved
 * entry selected. The chain on screen is separate from its file, so dropping and unlinking boxes
 * reaches the disk only through OnSave. Each list entry keeps its file path, which reading and
 * deleting use instead of the shown text.
 */
#include "layout/ui/templates/links_widget.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "layout/ui/templates/linked_templates_view.h"
#include "layout/ui/templates/templates_list_widget.h"
#include "qt/controls.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov::app {
namespace {

/// The file that a list entry was made from.
constexpr int kFileRole = Qt::UserRole;

// Buttons in a dialog are auto-default in Qt, so Enter in the name field could otherwise press one
// of them.
QPushButton* PlainButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

// The view is built from chainScene_, so the header has to declare the scene before the view:
// members are initialised in the order of their declaration.
CLinksWidget::CLinksWidget(CTemplatesListWidget& templates, QWidget* parent)
    : QWidget(parent), chainScene_(new QGraphicsScene(this)), chainView_(new CLinkedTemplatesView(chainScene_)),
      savedList_(new QListWidget), saveButton_(PlainButton(tr("Save"))), deleteButton_(PlainButton(tr("Delete"))),
      newButton_(PlainButton(tr("New"))), nameEdit_(new QLineEdit)
{
    chainView_->SetTemplatesSource(&templates);
    chainView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chainView_->setMinimumSize(200, 100);
    chainView_->setAccessibleName(tr("Linked template"));
    nameEdit_->setPlaceholderText(tr("<Enter template name>"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Drag standalone templates here to create\na linked template. Drag templates "
                                    "back\nto unlink them.")));
    layout->addWidget(chainView_);
    auto* name = new QHBoxLayout;
    name->addWidget(qt::field_label(tr("Name:"), nameEdit_));
    name->addWidget(nameEdit_, 10);
    layout->addLayout(name);
    layout->addWidget(new QLabel(tr("Saved linked templates:")));
    layout->addWidget(savedList_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(deleteButton_);
    layout->addLayout(buttons);

    connect(saveButton_, &QPushButton::clicked, this, &CLinksWidget::OnSave);
    connect(deleteButton_, &QPushButton::clicked, this, &CLinksWidget::OnDelete);
    connect(newButton_, &QPushButton::clicked, this, &CLinksWidget::OnNew);
    connect(savedList_, &QListWidget::currentItemChanged, this, &CLinksWidget::OnCurrentTemplateChange);
    connect(&templates, &CTemplatesListWidget::SignalToUnlinkTemplate, this, &CLinksWidget::SlotToUnlinkTemplate);

    // The tab opens with nothing selected, a placeholder name and an empty chain.
    ReloadList({});
    OnNew();
}

// The first entry that matches without regard to case is selected, so "trip" finds "Trip". An
// empty name selects none and leaves the name field and the chain as they were.
void CLinksWidget::ReloadList(const QString& name_to_select)
{
    const QDir folder(LinkedTemplatesFolder());
    // Clearing and refilling would otherwise report current item changes, and these would
    // overwrite the name and the chain. The blocker lasts to the end of the method, which is why
    // the handler is called by hand for the selected entry.
    const QSignalBlocker quiet(savedList_);
    savedList_->clear();
    QListWidgetItem* selected = nullptr;
    for (const QFileInfo& entry : folder.entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoSymLinks)) {
        // Only the last suffix is cut: "Trip.2.xml" is listed as "Trip.2". The list owns the item
        // from here on.
        auto* item = new QListWidgetItem(entry.completeBaseName(), savedList_);
        item->setData(kFileRole, entry.filePath());
        if (!selected && item->text().compare(name_to_select, Qt::CaseInsensitive) == 0)
            selected = item;
    }
    savedList_->setCurrentRow(-1);
    deleteButton_->setEnabled(false);
    if (selected) {
        savedList_->setCurrentItem(selected);
        OnCurrentTemplateChange(selected, nullptr);
    }
}

// With no current item only Delete is switched off, so clearing the selection does not wipe a
// chain being built.
void CLinksWidget::OnCurrentTemplateChange(QListWidgetItem* current, QListWidgetItem*)
{
    deleteButton_->setEnabled(current != nullptr);
    if (!current)
        return;
    nameEdit_->setText(current->text());
    CLinkedTemplateData record;
    if (!CLinkedTemplateData::Read(record, current->data(kFileRole).toString()))
        return;
    // The chain names its templates by their base names, whatever the suffix of their files.
    QStringList names;
    for (const auto& member : record.templates)
        names << DocumentBaseName(member->name);
    chainView_->ShowTemplates(names);
}

void CLinksWidget::OnNew()
{
    savedList_->setCurrentRow(-1);
    // Clearing the row signals nothing if no entry was current, so the button is also disabled
    // here.
    deleteButton_->setEnabled(false);
    nameEdit_->setText(tr("New Linked Template"));
    chainView_->Clear();
}

void CLinksWidget::Refuse(const QString& title, const QString& text)
{
    QMessageBox::critical(window(), title, text, QMessageBox::Ok);
}

// Every check comes before the write, and a refusal leaves the name and the chain as they are for
// another try.
void CLinksWidget::OnSave()
{
    QString name = nameEdit_->text();
    // ".xml" alone would name a hidden file that the list never shows.
    if (DocumentBaseName(name).isEmpty()) {
        Refuse(tr("No name provided"), tr("Please provide the name for linked template."));
        return;
    }
    if (!IsDocumentName(name)) {
        Refuse(tr("Invalid name"),
               tr("A linked template's name can't contain \"/\" or a null character, nor be \".\" or \"..\"."));
        return;
    }
    const QStringList names = chainView_->TemplateNames();
    if (names.isEmpty()) {
        Refuse(tr("No templates selected"), tr("Please select templates to link."));
        return;
    }
    // "Trip" and "Trip.xml" both go to Trip.xml. The test is case-sensitive, so "Trip.XML" becomes
    // Trip.XML.xml.
    const QString path = QDir(LinkedTemplatesFolder())
                             .filePath(name.endsWith(QStringLiteral(".xml")) ? name : name + QStringLiteral(".xml"));
    // A chain that cannot be saved stays as it is, to be saved elsewhere.
    if (!CLinkedTemplateData::Write(names, path)) {
        Refuse(tr("Error"), tr("Can't save linked template %1").arg(name));
        return;
    }
    // List entries have no ".xml", so it must go before the name can match one. Selecting the
    // entry then reads the file back and rebuilds the chain from what was stored.
    if (name.endsWith(QStringLiteral(".xml")))
        name.chop(4);
    ReloadList(name);
}

void CLinksWidget::OnDelete()
{
    QListWidgetItem* current = savedList_->currentItem();
    if (!current || current->text().isEmpty())
        return;
    // The path has to be used before the reload, which deletes the current item. The name and
    // chain stay on screen and can be saved again.
    QFile::remove(current->data(kFileRole).toString());
    ReloadList({});
}

// Runs inside the drag of the box that is being dropped on the templates list.
void CLinksWidget::SlotToUnlinkTemplate(QString name)
{
    chainView_->Unlink(name);
}

} // namespace ov::app
