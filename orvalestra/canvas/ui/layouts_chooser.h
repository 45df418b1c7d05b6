// The "Layout type" and "Layout scheme" boxes at the top of the import options: choosing a type loads its preset
// options, choosing a scheme copies its options into the preferences, and saving a scheme lists it at once.
#pragma once

#include "canvas/records/layout_scheme.h"

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;

namespace ov::app {

struct SAppPreferences;

class CLayoutsChooser : public QWidget {
    Q_OBJECT

public:
    /// `layouts_folder` holds the scheme files.
    CLayoutsChooser(SAppPreferences& preferences, QString layouts_folder, QWidget* parent = nullptr);

    QString CurrentLayoutTypeText() const;
    /// The first page inside its margins, inches, which a listed template must fit; none without a page.
    void SetFirstPageSize(std::function<std::optional<QSizeF>()> first_page_size)
    {
        firstPageSize_ = std::move(first_page_size);
    }
    /// Disables the template types, or enables them where they can be listed.
    void EnableTemplateModes(bool disabled);
    /// At start-up: a template type is not restored.
    void SyncWithSettings();
    /// A rebuilt job starts from "As is" and no scheme.
    void SetLayoutMode();

    QComboBox& TypeBox() const { return *type_; }
    QComboBox& SchemeBox() const { return *scheme_; }
    const QString& Folder() const { return folder_; }

signals:
    void LayoutChanged();
    void DropInLayout(int inLayout);
    void TemplateChanged(QString tmplName);
    void SuperTemplateChanged(QString tmplName);
    void SignalLayoutChanged(QString inStr);

public slots:
    void OnLayoutTypeChange();
    void OnLayoutNameChange();
    void LayoutWasSaved(QString inLayoutName);
    void TemplateWasSaved();
    void RespondToTemplateSelection(QString templateName);

private:
    void RefreshSchemes();
    /// Lists the page templates, or with `linked` the linked templates, each refused as too big where it would not
    /// fit the first page.
    void FillTemplateList(bool linked);
    /// Template mode with the page templates, or with `linked` the linked ones: listed, and the first deployed.
    void EnterTemplateMode(bool linked);
    void SetTypeTooltip(bool restored);
    QString Summary() const;

    SAppPreferences& preferences_;
    QString folder_;
    QComboBox* type_;
    QComboBox* scheme_;
    bool templateMode_ = false;
    bool linked_ = false;
    std::vector<ListedScheme> schemes_;
    QStringList templateNames_;
    std::function<std::optional<QSizeF>()> firstPageSize_;
};

} // namespace ov::app
