// The program's catalogue of ICC profiles: every profile of the data root's colour folder and the system's printer
// profiles, the display's profile, the profile and intent chosen for each role of the colour path, and the profile
// and media indexes of the content server. Profiles are gathered and indexes parsed on threads of their own; their
// results are installed on the user-interface thread, which alone reads and changes the catalogue.
#pragma once

#include "colour/core/profile_index.h"
#include "colour/core/profile_info.h"
#include "colour/model/profile_choice_source.h"
#include "imaging/profile.h"
#include "imaging/transform.h"
#include "jobcolour/chain_cache.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ov::app {

struct CPrintSetup;
struct ProgramContext;

/// The folders the catalogue reads.
struct ProfileFolders {
    /// The program's own profiles, where the display's stand-in is written too.
    std::filesystem::path colour;
    std::filesystem::path profileIndices;
    std::filesystem::path mediaIndices;
    /// Searched for printer profiles, in this order.
    std::vector<std::filesystem::path> system;
    /// The display's profile, asked on the pool; nothing stands for the built-in sRGB.
    std::function<std::optional<Bytes>()> readDisplayProfile;

    /// Under the data root, and the system's: `$XDG_DATA_HOME/icc`, then `color/icc` of each of `$XDG_DATA_DIRS`.
    static ProfileFolders ForDataRoot();
};

class CICCEntity : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kSrgbFileName = "sRGB Color Space Profile.icm";
    static constexpr int kDefaultShadowPoint = 50;

    CICCEntity(ProgramContext& context, ProfileFolders folders, QObject* parent = nullptr);
    /// Cancels the gathering and the parses and waits for them.
    ~CICCEntity() override;

    /// The pages that the choices are read back from; none leaves every role unchosen.
    void SetChoiceSource(ProfileChoiceSource* source) { source_ = source; }

    /// Starts gathering the profiles on the pool; `SignalProfilesGathered` follows on this thread. A second call while
    /// one runs does nothing.
    void ScanProfiles();
    /// The gathering has been installed.
    bool IsReady() const { return ready_; }
    /// Waits for a running gathering and installs it now. For start-up paths that cannot go on without the profiles.
    void WaitUntilGathered();

    /// The readable printer profiles of a folder, sorted.
    static std::vector<CProfileInfo> ScanProfileFolder(const std::filesystem::path& folder);
    /// Reads each file and lists the readable ones as added during this run.
    void AddProfileFiles(const QStringList& paths);
    /// Removes the profiles that `AddProfileFiles` listed during this run, and no other.
    void RemoveAddedProfiles();
    /// Lists a copy unless a profile of the same path is listed.
    void AddProfile(const CProfileInfo& profile);

    const std::vector<CProfileInfo>& LocalProfiles() const { return localProfiles_; }
    const std::vector<CProfileInfo>& SystemPrinterProfiles() const { return systemPrinterProfiles_; }
    /// Local profiles first, then the system's; an invalid record when none has this path.
    CProfileInfo FindProfileByPath(const QString& path) const;
    /// The same by description, ignoring case.
    CProfileInfo FindProfileByName(const QString& description) const;
    /// The path of the first local profile of exactly this description, then, for a printer driven through the system's
    /// driver, of the system's; nothing when none has it.
    std::optional<QString> GetProfilePathByName(const QString& description) const;
    QStringList GetGrayPrinterProfileNames() const;
    CProfileInfo FindWellKnownRGBProfile() const;
    /// The path of the first local profile whose description mentions sRGB, else "sRGB".
    QString GetDefaultSRGBProfile() const;

    CProfileInfo GetMonitorProfile() const { return monitorProfile_.value_or(CProfileInfo()); }
    /// The display's profile as the previews take it.
    std::optional<imaging::Profile> MonitorProfile() const { return monitor_; }
    CProfileInfo GetPrinterProfile() const { return printerProfile_.value_or(CProfileInfo()); }
    CProfileInfo GetProoferProfile() const { return prooferProfile_.value_or(CProfileInfo()); }
    /// A copy, or nothing when no colorize profile was taken yet.
    std::optional<CProfileInfo> CloneColorizeProfile() const { return colorizeProfile_; }
    struct RoleChoice {
        CProfileInfo profile;
        int intent = 0;
    };
    RoleChoice GetRGBProfile() const { return {rgbProfile_.value_or(CProfileInfo()), rgbIntent_}; }
    RoleChoice GetCMYKProfile() const { return {cmykProfile_.value_or(CProfileInfo()), cmykIntent_}; }
    RoleChoice GetGrayProfile() const { return {grayProfile_.value_or(CProfileInfo()), grayIntent_}; }
    RoleChoice GetPDFRGBProfile() const { return {pdfRgbProfile_.value_or(CProfileInfo()), rgbIntent_}; }
    RoleChoice GetPDFCMYKProfile() const { return {pdfCmykProfile_.value_or(CProfileInfo()), cmykIntent_}; }
    RoleChoice GetPDFGrayProfile() const { return {pdfGrayProfile_.value_or(CProfileInfo()), grayIntent_}; }
    int ProoferIntent() const { return prooferIntent_; }
    int LabIntent() const { return labIntent_; }
    int EmbeddedAction() const { return embeddedAction_; }
    int ShadowPoint() const { return shadowPoint_; }
    const std::array<std::uint16_t, 8>& TintHandles() const { return tintHandles_; }
    float TintRangeLow() const { return tintRangeLow_; }
    float TintRangeHigh() const { return tintRangeHigh_; }
    int TintRangeCount() const { return tintRangeCount_; }
    float Contrast() const { return contrast_; }
    bool UseContrast() const { return useContrast_; }
    /// From Lab pixels to the printer at the Lab intent; null without a usable printer profile. Built when first asked.
    imaging::Transform GetLabTransform() const;
    bool GetPrinterProfileGrayFlag() const { return printerProfile_ && printerProfile_->hasGrayData; }
    /// A colorize profile is chosen and the printer profile's file carries gray data.
    bool PrinterProfileHasGrayData() const;
    int GetPDFOutputIntentAction() const;
    /// The chains that the previews share.
    const std::shared_ptr<jobcolour::ChainCache>& ColourChains() const { return chains_; }

    /// A rebuilt job's choices go to the pages, and from them to the catalogue.
    void ApplyPrintSettings(const SavedJobColourSettings& settings);

    /// Reads a printer model's profile index on the pool; `SignalProfilesIndexParsed` follows when it ends with a
    /// result. Of several parses the one asked for last is installed.
    void ParseProfileIndex(int printer_type);
    /// Reads the media index of that name on the pool; `SignalMediaIndexParsed` follows once it is installed.
    void ParseMediaIndex(const QString& name);
    /// Waits for the parses that run and installs what they found now.
    void WaitForParses();
    const std::vector<CProfileIndexEntry>& ProfileIndexEntries() const { return profileIndex_; }
    const std::vector<std::string>& IndexManufacturers() const { return indexManufacturers_; }
    const std::vector<CMediaIndexEntry>& MediaIndexEntries() const { return mediaIndex_; }
    QStringList GetIndexedManufacturers(std::uint32_t mask) const;
    QStringList GetIndexedPapers(std::uint32_t mask, const QString& manufacturer) const;
    QStringList GetIndexedQualities(std::uint32_t mask, const QString& manufacturer, const QString& paper) const;
    QStringList GetIndexedViewingTypes(std::uint32_t mask, const QString& manufacturer, const QString& paper,
                                       const QString& quality) const;
    /// An entry whose path says "No profile found.." when none matches.
    CProfileIndexEntry FindIndexedProfile(std::uint32_t mask, const QString& manufacturer, const QString& paper,
                                          const QString& quality, const QString& viewing) const;
    std::optional<CProfileIndexEntry> FindPrinterProfileIndexEntry();
    /// An empty entry when none has this file name.
    CProfileIndexEntry FindIndexEntryByFileName(const QString& file_name) const;
    CProfileIndexEntry FindIndexEntryForProfile(const CProfileInfo& profile) const;
    QString GetProfileIndexField(const QString& path) const;
    QString GetMediaIndexField(const QString& path) const;
    bool MatchesMediaIndex(const QString& path, const QString& file_name) const;

    /// The current printer's type code, or 0 without a printer.
    int CurrentPrinterType() const;
    const ProfileFolders& Folders() const { return folders_; }
    /// Where the type code comes from in place of the printer state, as in tests of the pages alone.
    void SetPrinterTypeSource(std::function<int()> source) { printerType_ = std::move(source); }

signals:
    void SignalPrinterProfileChanged();
    void SignalShadowPointChanged();
    void SignalProfilesIndexParsed(int inPrinterType);
    void SignalMediaIndexParsed();
    /// The local and system profiles and the display's are known.
    void SignalProfilesGathered();

public slots:
    void PrinterChanged();
    void PrinterProfileChanged();
    void ColorizeProfileChanged();
    void ProoferProfileChanged();
    void ProoferIntentChanged();
    void RGBProfileChanged();
    void RGBIntentChanged();
    void CMYKProfileChanged();
    void CMYKIntentChanged();
    void GrayProfileChanged();
    void GrayIntentChanged();
    void PDFRGBProfileChanged();
    void PDFCMYKProfileChanged();
    void PDFGrayProfileChanged();
    void LabIntentChanged();
    void EmbeddedActionChanged();
    void BlackPointChanged();
    /// Percentages with 50 neutral, the two range limits and the range count.
    void RespondToQuadTintParams(const std::array<std::uint16_t, 8>& inInts, const std::array<qreal, 2>& inRange,
                                 int inNRanges);

private:
    struct Gathered;
    struct Shared;

    CPrintSetup& setup() const;
    /// The role's new record from the pages, and the text that the print setup keeps for it.
    CProfileInfo take(CProfileInfo (ProfileChoiceSource::*getter)() const) const;
    static QString stored_name(const CProfileInfo& profile);
    void take_printer_profile();
    void install(Gathered gathered);
    void start_profile_index_parse(int printer_type);
    void install_profile_index(int printer_type, ProfileIndexParse parse);
    void sort_local();

    ProgramContext& context_;
    ProfileFolders folders_;
    ProfileChoiceSource* source_ = nullptr;
    std::function<int()> printerType_;
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<jobcolour::ChainCache> chains_;

    bool ready_ = false;
    std::future<void> gathering_;
    std::vector<CProfileInfo> localProfiles_;
    std::vector<CProfileInfo> systemPrinterProfiles_;

    std::optional<CProfileInfo> monitorProfile_;
    std::optional<imaging::Profile> monitor_;
    std::optional<CProfileInfo> printerProfile_;
    std::optional<CProfileInfo> prooferProfile_;
    std::optional<CProfileInfo> colorizeProfile_;
    std::optional<CProfileInfo> rgbProfile_;
    std::optional<CProfileInfo> cmykProfile_;
    std::optional<CProfileInfo> grayProfile_;
    std::optional<CProfileInfo> pdfRgbProfile_;
    std::optional<CProfileInfo> pdfCmykProfile_;
    std::optional<CProfileInfo> pdfGrayProfile_;
    int rgbIntent_ = 0;
    int cmykIntent_ = 0;
    int grayIntent_ = 0;
    int labIntent_ = 0;
    int prooferIntent_ = 0;
    int embeddedAction_ = 0;

    float tintRangeLow_ = 0.33f;
    float tintRangeHigh_ = 0.667f;
    int tintRangeCount_ = 3;
    std::array<std::uint16_t, 8> tintHandles_{0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000};
    int shadowPoint_ = kDefaultShadowPoint;
    float contrast_ = 0;
    bool useContrast_ = false;

    /// The Lab transform is built for this printer file and intent.
    mutable std::optional<std::pair<std::string, int>> labKey_;
    mutable imaging::Transform labTransform_;

    std::vector<CProfileIndexEntry> profileIndex_;
    std::vector<std::string> indexManufacturers_;
    std::vector<CMediaIndexEntry> mediaIndex_;
    IndexParseMark lastIndex_;
    /// Profile index parses run one at a time, each against the lists as they are when it starts; of the requests made
    /// meanwhile only the last one runs next, and the result that ends meanwhile is dropped.
    bool indexParseRunning_ = false;
    std::optional<int> pendingIndexType_;
    /// Each media index parse takes the next ticket; a result older than the one installed last is dropped.
    std::uint64_t mediaTickets_ = 0;
    std::uint64_t installedMediaTicket_ = 0;
    /// Parses still running or not yet collected; each is a thread of its own, so that the destructor can join it.
    std::vector<std::future<void>> parses_;
    /// What the tasks hand to the user-interface thread, taken there in the order handed over. The tasks touch
    /// nothing of it once it is handed over, so that every checker sees the hand-over ordered by the lock.
    std::mutex handoverMutex_;
    std::deque<std::function<void()>> handovers_;
    /// From a task: `apply` runs on the user-interface thread.
    void hand_over(std::function<void()> apply);
    void take_handover();
};

} // namespace ov::app
