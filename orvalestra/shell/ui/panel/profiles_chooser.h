// The PRINTER PROFILE row of the print-settings panel: the printer profile chosen from the list of local profiles,
// or from the favourites of the current printer, each a profile with its medium and quality.
#pragma once

#include "shell/records/program_context.h"

#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace ov::app {

class CChooseProfileByName;
class CLocalProfilesWidget;

/// The favourites of the current printer.
class CChooseProfileByFav : public QWidget {
    Q_OBJECT

public:
    static constexpr int kListHeight = 116;

    explicit CChooseProfileByFav(ProgramContext& context, QWidget* parent = nullptr);

    QListWidget& List() const { return *list_; }
    QPushButton& ApplyButton() const { return *apply_; }
    QPushButton& DeleteButton() const { return *delete_; }
    /// Shows the stored quality again, without a report, once a favourite has set it.
    void SetQualityReset(std::function<void()> reset) { qualityReset_ = std::move(reset); }

signals:
    /// The absolute path of the favourite's profile file.
    void SignalActivateProfile(QString profName);

public slots:
    void RestoreSettingsForPrinter();

private slots:
    void OnApplyButton();
    void OnDeleteButton();
    void OnItemDoubleClicked(QListWidgetItem* item);

private:
    ProgramContext& context_;
    QListWidget* list_;
    QPushButton* apply_;
    QPushButton* delete_;
    std::function<void()> qualityReset_;
};

class CProfilesChooser : public QWidget {
    Q_OBJECT

public:
    /// `local` is the catalogue's list of local profiles, which the chooser takes as its own.
    CProfilesChooser(ProgramContext& context, CLocalProfilesWidget& local, QWidget* parent = nullptr);

    QTabWidget& Tabs() const { return *tabs_; }
    CChooseProfileByName& Online() const { return *online_; }
    CLocalProfilesWidget& LocalProfiles() const { return local_; }
    CChooseProfileByFav& Favourites() const { return *favourites_; }

public slots:
    /// The catalogue parsed a printer family's profile index; the online tab takes the current printer's.
    void SlotOnIndicesBuilt(int inPrinterType);

private:
    ProgramContext& context_;
    QTabWidget* tabs_;
    CChooseProfileByName* online_;
    CLocalProfilesWidget& local_;
    CChooseProfileByFav* favourites_;
};

} // namespace ov::app
