/*
 * Edits the annotation preferences through nested checkable boxes and reports them as one line of
 * text. A user's click runs a toggle slot, which stores the value, then calls the redraw callback
 * and emits the summary through Changed(). The slots also keep the boxes consistent by ticking or
 * clearing one another, so one click can run several of them. ShowStoredSettings goes the other
 * way, from preferences to widgets, with signals blocked.
 */
#include "shell/ui/panel/annotation_chooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ov::app {

namespace {

// Columns 0 and 1 hold the name and date boxes; column 2 stays empty and takes the spare width.
constexpr int kStretchColumn = 2;
constexpr int kStretch = 10;

QGroupBox* CheckableGroup(const QString& title, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setCheckable(true);
    return group;
}

} // namespace

// All five flags set give "Print name, extension, date and time"; name and date alone give "Print
// name, date". The extension counts only with the name, and the time only with the date.
QString AnnotationSummary(bool on, bool name, bool extension, bool date, bool time)
{
    if (!on)
        return CAnnotationChooser::tr("Off");
    QString summary = CAnnotationChooser::tr("Print");
    if (name) {
        summary += CAnnotationChooser::tr(" name");
        if (extension)
            summary += CAnnotationChooser::tr(", extension");
        if (date)
            summary += CAnnotationChooser::tr(",");
    }
    if (date) {
        summary += CAnnotationChooser::tr(" date");
        if (time)
            summary += CAnnotationChooser::tr(" and time");
    }
    return summary;
}

// Keeps a reference to the preferences, which must outlive the widget. The signals are connected
// last, since filling the font list already moves its index to 0 and would otherwise store that as
// a choice.
CAnnotationChooser::CAnnotationChooser(SAppPreferences& preferences, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), preferences_(preferences), changed_(std::move(changed))
{
    setObjectName(QStringLiteral("annotationWidget"));
    setAutoFillBackground(true);
    setMinimumWidth(kMinimumWidth);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    annotation_ = CheckableGroup(tr("Print annotation"), this);
    name_ = CheckableGroup(tr("Print name"), annotation_);
    date_ = CheckableGroup(tr("Print date"), annotation_);
    extension_ = new QCheckBox(tr("and extension"), name_);
    time_ = new QCheckBox(tr("and time"), date_);
    font_ = new QComboBox(annotation_);
    font_->addItems({tr("Large"), tr("Medium"), tr("Small")});

    (new QVBoxLayout(name_))->addWidget(extension_);
    (new QVBoxLayout(date_))->addWidget(time_);
    auto* grid = new QGridLayout(annotation_);
    grid->addWidget(name_, 0, 0);
    grid->addWidget(date_, 0, 1);
    auto* font_row = new QHBoxLayout;
    font_row->addWidget(new QLabel(tr("Font:"), annotation_));
    font_row->addWidget(font_);
    font_row->addStretch();
    grid->addLayout(font_row, 1, 0, 1, 2);
    grid->setColumnStretch(kStretchColumn, kStretch);
    (new QVBoxLayout(this))->addWidget(annotation_);
    resize(sizeHint());

    connect(annotation_, &QGroupBox::toggled, this, &CAnnotationChooser::PrintAnnotationToggled);
    connect(name_, &QGroupBox::toggled, this, &CAnnotationChooser::PrintAnnotationNameToggled);
    connect(extension_, &QCheckBox::toggled, this, &CAnnotationChooser::PrintAnnotationExtensionToggled);
    connect(date_, &QGroupBox::toggled, this, &CAnnotationChooser::PrintAnnotationDateToggled);
    connect(time_, &QCheckBox::toggled, this, &CAnnotationChooser::PrintAnnotationTimeToggled);
    connect(font_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAnnotationChooser::PrintAnnotationFontChanged);
}

void CAnnotationChooser::ShowStoredSettings()
{
    {
        // Without the blocks, loading would run the slots: clearing the name while the date is
        // still clear would switch the whole annotation off and store that. The blocks end with
        // this scope.
        const QSignalBlocker blocks[] = {QSignalBlocker(annotation_), QSignalBlocker(name_), QSignalBlocker(date_),
                                         QSignalBlocker(extension_),  QSignalBlocker(time_), QSignalBlocker(font_)};
        annotation_->setChecked(preferences_.PrintAnnotation);
        name_->setChecked(preferences_.PrintAnnotationName);
        date_->setChecked(preferences_.PrintAnnotationDate);
        extension_->setChecked(preferences_.PrintAnnotationExtension);
        time_->setChecked(preferences_.PrintAnnotationTime);
        font_->setCurrentIndex(preferences_.AnnotationFont);
    }
    // The blocked widgets reported nothing, so the header gets its text here.
    EmitAnnotationSummary();
}

void CAnnotationChooser::EmitAnnotationSummary()
{
    emit SignalAnnotationChanged(AnnotationSummary(annotation_->isChecked(), name_->isChecked(),
                                                   extension_->isChecked(), date_->isChecked(), time_->isChecked()));
}

void CAnnotationChooser::Changed()
{
    if (changed_)
        changed_();
    EmitAnnotationSummary();
}

// Ticking the name runs its slot at once, so its preference is stored before this method reports.
void CAnnotationChooser::PrintAnnotationToggled(bool inNewVal)
{
    preferences_.PrintAnnotation = inNewVal;
    // Switched on with nothing to print, it prints the name.
    if (inNewVal && !name_->isChecked() && !date_->isChecked())
        name_->setChecked(true);
    Changed();
}

// Clearing the name also clears the extension, and with the date clear too it switches the
// annotation off, since nothing is left to print.
void CAnnotationChooser::PrintAnnotationNameToggled(bool inNewVal)
{
    preferences_.PrintAnnotationName = inNewVal;
    if (!inNewVal) {
        const bool had_extension = extension_->isChecked();
        extension_->setChecked(false);
        if (!date_->isChecked()) {
            annotation_->setChecked(false);
        } else if (had_extension) {
            // The extension's slot has already called the redraw callback, so only the summary
            // goes out here. With name, extension and date ticked, clearing the name thus redraws
            // once.
            EmitAnnotationSummary();
            return;
        }
    }
    Changed();
}

// Mirrors the name's slot, with the time in place of the extension.
void CAnnotationChooser::PrintAnnotationDateToggled(bool inNewVal)
{
    preferences_.PrintAnnotationDate = inNewVal;
    if (!inNewVal) {
        const bool had_time = time_->isChecked();
        time_->setChecked(false);
        if (!name_->isChecked()) {
            annotation_->setChecked(false);
        } else if (had_time) {
            EmitAnnotationSummary();
            return;
        }
    }
    Changed();
}

void CAnnotationChooser::PrintAnnotationExtensionToggled(bool inNewVal)
{
    preferences_.PrintAnnotationExtension = inNewVal;
    Changed();
}

void CAnnotationChooser::PrintAnnotationTimeToggled(bool inNewVal)
{
    preferences_.PrintAnnotationTime = inNewVal;
    Changed();
}

// The list index itself is stored: 0 is Large, 1 Medium and 2 Small.
void CAnnotationChooser::PrintAnnotationFontChanged(int inNewIndex)
{
    preferences_.AnnotationFont = inNewIndex;
    Changed();
}

} // namespace ov::app
