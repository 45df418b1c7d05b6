#include "printing/ui/custom_size_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov::app {

namespace {

constexpr QSize kListMinimum{200, 100};
constexpr int kShortestName = 2;

QPushButton* PlainButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setDefault(false);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CCustomSizeDlg::CCustomSizeDlg(QList<SCustomPageSize>& sizes, const CustomSizeLimits& limits, SizeInches current,
                               DisplayUnit unit, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint),
      sizes_(sizes), limits_(limits), unit_(unit), chosen_{limits.max_width, limits.max_length}
{
    list_ = new QListWidget;
    list_->setMinimumSize(kListMinimum);
    list_->setSortingEnabled(true);
    for (const SCustomPageSize& size : sizes_)
        if (size.width <= limits_.max_width && size.height <= limits_.max_length)
            list_->addItem(size.name);
    name_ = new QLineEdit(tr("Custom size"));
    width_ = new QLineEdit;
    height_ = new QLineEdit;
    width_->setText(FormatSizeField(current.width, unit_, QLocale()));
    height_->setText(FormatSizeField(current.height, unit_, QLocale()));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Page sizes:")));
    left->addWidget(list_);
    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), name_);
    form->addRow(tr("Width:"), width_);
    form->addRow(tr("Height:"), height_);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(form);
    QPushButton* save = PlainButton(tr("Save"));
    QPushButton* remove = PlainButton(tr("Delete"));
    QPushButton* ok = PlainButton(tr("OK"));
    QPushButton* cancel = PlainButton(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {save, remove, ok, cancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::currentItemChanged, this, &CCustomSizeDlg::OnCurrentSizeChange);
    connect(save, &QPushButton::clicked, this, &CCustomSizeDlg::OnSaveButton);
    connect(remove, &QPushButton::clicked, this, &CCustomSizeDlg::OnDeleteButton);
    connect(ok, &QPushButton::clicked, this, &CCustomSizeDlg::OnOkButton);
    connect(cancel, &QPushButton::clicked, this, &CCustomSizeDlg::OnCancelButton);
}

std::optional<SizeInches> CCustomSizeDlg::ReadFields()
{
    SizeProblem problem;
    const std::optional<SizeInches> size = ReadCustomSize(width_->text(), height_->text(), unit_, QLocale(), problem);
    if (!size)
        QMessageBox::warning(this, problem.title, problem.text);
    return size;
}

bool CCustomSizeDlg::Refused(SizeInches size, bool check_minimum)
{
    const std::optional<SizeProblem> problem = CheckCustomSizeLimits(size, limits_, check_minimum, unit_, QLocale());
    if (problem)
        QMessageBox::warning(this, problem->title, problem->text);
    return problem.has_value();
}

void CCustomSizeDlg::ShowSize(SizeInches size)
{
    width_->setText(FormatSizeField(size.width, unit_, QLocale()));
    height_->setText(FormatSizeField(size.height, unit_, QLocale()));
}

void CCustomSizeDlg::OnCurrentSizeChange(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current)
        return;
    name_->setText(current->text());
    for (const SCustomPageSize& size : sizes_) {
        if (size.name == current->text()) {
            chosen_ = {size.width, size.height};
            ShowSize(chosen_);
            return;
        }
    }
}

void CCustomSizeDlg::OnSaveButton()
{
    const std::optional<SizeInches> size = ReadFields();
    if (!size || name_->text().size() < kShortestName || Refused(*size, false))
        return;
    for (SCustomPageSize& stored : sizes_) {
        if (stored.name == name_->text()) {
            stored.width = size->width;
            stored.height = size->height;
            return;
        }
    }
    if (!IsUsableCustomSize(*size))
        return;
    sizes_.append({name_->text(), size->width, size->height});
    list_->addItem(name_->text());
    chosen_ = *size;
}

void CCustomSizeDlg::OnDeleteButton()
{
    QListWidgetItem* item = list_->currentItem();
    if (!item || item->text().isEmpty())
        return;
    const QString name = item->text();
    const auto found = std::ranges::find(sizes_, name, &SCustomPageSize::name);
    if (found == sizes_.end())
        return;
    sizes_.erase(found);
    delete list_->takeItem(list_->row(item));
}

void CCustomSizeDlg::OnOkButton()
{
    const std::optional<SizeInches> size = ReadFields();
    if (!size || Refused(*size, true))
        return;
    if (!IsUsableCustomSize(*size)) {
        reject();
        return;
    }
    chosen_ = *size;
    accept();
}

void CCustomSizeDlg::OnCancelButton()
{
    reject();
}

} // namespace ov::app
