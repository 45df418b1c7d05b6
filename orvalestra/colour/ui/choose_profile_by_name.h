// The online profile service's page of the printer-profile row: a printer profile found in the maker's profile index
// by ink, colour mode, ATC, brand, paper, quality and lighting, applied, downloaded first when it is not in the colour
// folder, or added to the favourites. Once a run it brings the local copies of the profile indexes up to date.
#pragma once

#include "colour/core/profile_index.h"
#include "net/network_settings.h"
#include "net/worker.h"
#include "shell/records/program_context.h"

#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ov::app {

class CChooseProfileByName : public QWidget {
    Q_OBJECT

public:
    static constexpr std::uint32_t kInkMask = 0xF0;
    static constexpr std::uint32_t kColourMask = 0xF00;
    static constexpr std::uint32_t kAtcBit = 0x1000;

    explicit CChooseProfileByName(ProgramContext& context, QWidget* parent = nullptr);
    ~CChooseProfileByName() override;

    /// Where the type codes of the configured printers come from in place of asking their gateways, as in tests.
    void SetPrinterTypesSource(std::function<std::vector<int>()> source) { printerTypes_ = std::move(source); }
    /// The index connection is made once a run; tests that play several runs start each afresh.
    static void ForgetIndexConnection();

    std::uint32_t ClassMask() const { return classMask_; }
    QString Status() const;
    QString ChosenRemotePath() const { return chosenPath_; }
    const CProfileIndexEntry& ChosenEntry() const { return chosenEntry_; }
    QComboBox& Brands() const { return *brand_; }
    QComboBox& Papers() const { return *paper_; }
    QComboBox& Qualities() const { return *quality_; }
    QComboBox& Lightings() const { return *lighting_; }
    QRadioButton& Photo() const { return *photo_; }
    QRadioButton& Matte() const { return *matte_; }
    QRadioButton& Hybrid() const { return *hybrid_; }
    QRadioButton& Colour() const { return *colour_; }
    QRadioButton& Gray() const { return *gray_; }
    QCheckBox& Atc() const { return *atc_; }
    QPushButton& ApplyButton() const { return *apply_; }
    QPushButton& FavouriteButton() const { return *favourite_; }
    QLabel& LocalIcon() const { return *icon_; }
    /// The index transfers are running.
    bool Synchronising() const { return worker_.running() && !syncEnded_; }

    /// The text shown for a viewing-type code.
    static QString ViewingConditionName(const QString& code);

signals:
    /// A profile was downloaded to this local path ("/" separators).
    void SignalProfileDownloaded(QString profName);
    /// Apply the local profile at this absolute path.
    void SignalActivateProfile(QString profName);
    void SignalFavAdded();

public slots:
    void PopulateComboBoxes();
    void RestoreSettingsForPrinter();
    void IndicesBuilt();

private slots:
    void SlotOnColorToggled(bool inOn);
    void SlotOnInkToggled(int inID);
    void SlotOnManufacturer();
    void SlotOnPaperName();
    void SlotOnQuality();
    void SlotOnViewCondition();
    void SlotOnATC(int inState);
    void SlotOnApply();
    void SlotOnAddToFav();

private:
    /// One archive to bring up to date.
    struct IndexTarget {
        QString archive;
        std::filesystem::path local;
        bool current = false;
    };

    void StartIndexParse();
    void StartIndexSync(const net::ContentServer& server);
    void SetStatus(const QString& text);
    void ShowIcon(bool shown);
    QString ColourFolder() const;
    QString LocalPathOf(const QString& file_name) const;
    bool Offline() const;
    void OnConnectFailed();
    void OnCannotSave(const QString& path, const QString& error);
    /// Runs the download dialog; true when the profile arrived.
    bool Download(const QString& local);

    ProgramContext& context_;
    std::function<std::vector<int>()> printerTypes_;
    std::uint32_t classMask_ = 0x110;
    QButtonGroup* inks_;
    QRadioButton* photo_;
    QRadioButton* matte_;
    QRadioButton* hybrid_;
    QRadioButton* colour_;
    QRadioButton* gray_;
    QCheckBox* atc_;
    QComboBox* brand_;
    QComboBox* paper_;
    QComboBox* quality_;
    QComboBox* lighting_;
    QLabel* icon_;
    QLabel* status_;
    QPushButton* apply_;
    QPushButton* favourite_;
    QString chosenPath_;
    CProfileIndexEntry chosenEntry_;
    bool syncEnded_ = false;
    net::Worker worker_;
};

} // namespace ov::app
