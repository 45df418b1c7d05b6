/*
 * Keeps the catalogue of ICC profiles and index entries together with the profiles and intents now
 * chosen for printing. Slow reading of folders and index files runs in std::async tasks that work
 * on copies and pass their results through a locked queue; a queued call then installs them on
 * this object's own thread. The lists therefore need no lock, but they must not be touched from a
 * task. Choices come from the profile choice source, are held here and are mostly written on to
 * the print settings. Lookups search the installed lists and return copies.
 */
#include "colour/model/icc_entity.h"

#include "colour/core/profile_folder.h"
#include "corrections/records/tints.h"
#include "formats/printer_types.h"
#include "imaging/chains.h"
#include "platform/display/display_profile.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"
#include "profilekit/builtin_srgb/srgb.h"
#include "shell/core/text_helpers.h"
#include "shell/records/program_context.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fs = std::filesystem;

namespace ov::app {

namespace {

// The comparison with a header signature relies on the compiler placing the first letter in the
// highest byte: 'prtr' is 0x70727472.
constexpr std::uint32_t kPrinterClass = 'prtr';
constexpr std::uint32_t kGraySpace = 'GRAY';

constexpr const char* kWellKnownRgb[] = {"Adobe 1998 (PRINT)", "Adobe RGB (1998)", "CIE RGB",
                                         "ColorMatch RGB",     "ProPhoto RGB",     "sRGB IEC61966-2.1"};

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList texts(const std::vector<std::string>& list)
{
    QStringList out;
    out.reserve(static_cast<int>(list.size()));
    for (const std::string& text : list)
        out << q(text);
    return out;
}

fs::path environment_folder(const char* name)
{
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

// Lists the user's folder first, then the shared ones in the order of XDG_DATA_DIRS. With neither
// variable set and HOME at /home/u, the result is /home/u/.local/share/icc,
// /usr/local/share/color/icc and /usr/share/color/icc. Relative entries of XDG_DATA_DIRS are
// skipped.
std::vector<fs::path> system_profile_folders()
{
    std::vector<fs::path> folders;
    fs::path home = environment_folder("XDG_DATA_HOME");
    if (!home.is_absolute())
        home = environment_folder("HOME") / ".local/share";
    folders.push_back(home / "icc");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string_view list = dirs && *dirs ? dirs : "/usr/local/share/:/usr/share/";
    while (!list.empty()) {
        // Without a further colon, find gives npos, which the minimum turns into the rest of the
        // list.
        const std::size_t colon = std::min(list.find(':'), list.size());
        if (const fs::path folder(list.substr(0, colon)); folder.is_absolute())
            folders.push_back(folder / "color/icc");
        // The last entry has no colon to skip, and remove_prefix must not go past the end.
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    return folders;
}

bool is_ready(const std::future<void>& task)
{
    // A wait of zero seconds only polls. The future must be valid, so callers test gathering_
    // first.
    return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

/// What the gathering task hands back to the user-interface thread.
struct CICCEntity::Gathered {
    std::vector<CProfileInfo> local;
    std::vector<CProfileInfo> system;
    CProfileInfo monitorRecord;
    std::optional<imaging::Profile> monitor;
};

/// What the pool's tasks share with the catalogue: they ask it whether to stop.
struct CICCEntity::Shared {
    // Atomic because the destructor sets it while tasks on other threads read it.
    std::atomic<bool> cancelled = false;
};

ProfileFolders ProfileFolders::ForDataRoot()
{
    ProfileFolders folders;
    folders.colour = GetColorFolder();
    folders.profileIndices = data_folder("pindices");
    folders.mediaIndices = data_folder("mindices");
    folders.system = system_profile_folders();
    // Runs later on the gathering thread, so a replacement must be callable away from the user
    // interface.
    folders.readDisplayProfile = [] { return display_icc_profile(); };
    return folders;
}

CICCEntity::CICCEntity(ProgramContext& context, ProfileFolders folders, QObject* parent)
    : QObject(parent), context_(context), folders_(std::move(folders)), shared_(std::make_shared<Shared>()),
      chains_(std::make_shared<jobcolour::ChainCache>())
{
}

CICCEntity::~CICCEntity()
{
    // The flag goes up before the waits so that tasks can stop early. The waits themselves are
    // needed because the tasks hold `this` and use its queue and mutex. Calls already posted but
    // not delivered are dropped by Qt with the object.
    shared_->cancelled = true;
    if (gathering_.valid())
        gathering_.wait();
    for (std::future<void>& parse : parses_)
        parse.wait();
}

CPrintSetup& CICCEntity::setup() const
{
    return context_.settings.PrintSetup;
}

int CICCEntity::CurrentPrinterType() const
{
    // A function that was set takes precedence over the printer state; with neither, the type is
    // 0.
    if (printerType_)
        return printerType_();
    return context_.printer_state ? context_.printer_state->PrinterTypeCode() : 0;
}

// Gathering ----------------------------------------------------------------------------------------------------------

void CICCEntity::ScanProfiles()
{
    // Assigning over an unfinished std::async future would block this thread until its task ended,
    // so a running scan is left alone. A finished one may be followed by another, but install
    // ignores its result once the catalogue is ready.
    if (gathering_.valid() && !is_ready(gathering_))
        return;
    // The folders are copied and the flag is held by shared pointer, so the reading itself uses no
    // member of the catalogue.
    gathering_ = std::async(std::launch::async, [this, shared = shared_, folders = folders_] {
        const auto cancelled = [&shared] { return shared->cancelled.load(); };
        Gathered gathered;
        std::error_code ignored;
        fs::create_directories(folders.colour, ignored);
        gathered.local = ReadProfileFolder(folders.colour, cancelled);
        SortProfiles(gathered.local);

        // An empty function counts the same as a display without a profile.
        std::optional<Bytes> display = folders.readDisplayProfile ? folders.readDisplayProfile() : std::nullopt;
        if (display) {
            try {
                gathered.monitor = imaging::Profile::from_bytes(*display, "display profile");
                gathered.monitorRecord.valid = true;
                gathered.monitorRecord.description = GetEmbeddedProfileDescription(*display);
            } catch (const std::exception& error) {
                qDebug() << "The display's profile is no profile:" << error.what();
                // The description is read after the profile has been assigned, so a failure there
                // would leave a monitor behind; clearing it leads to the built-in sRGB below.
                gathered.monitor.reset();
            }
        }
        if (!gathered.monitor) {
            // The built-in sRGB stands in, as a file of the colour folder that other programs can read too.
            const fs::path file = folders.colour / kSrgbFileName;
            const auto srgb = builtin_srgb_profile();
            // A file that already exists is kept as it is. A failed write is only logged, since
            // the monitor profile below is built from the bytes in memory and not from this file.
            if (!fs::exists(file, ignored)) {
                try {
                    replace_file(file, std::string_view(reinterpret_cast<const char*>(srgb.data()), srgb.size()));
                } catch (const std::exception& error) {
                    qDebug() << "Couldn't write" << file.c_str() << error.what();
                }
            }
            // Starts from a fresh record, because the failed attempt above may have marked it
            // valid already.
            gathered.monitorRecord = CProfileInfo();
            gathered.monitorRecord.SetPath(file.string());
            gathered.monitorRecord.valid = true;
            gathered.monitor = imaging::Profile::from_bytes(Bytes(srgb.begin(), srgb.end()), kSrgbFileName);
        }

        for (const fs::path& folder : folders.system) {
            if (cancelled())
                break;
            std::vector<CProfileInfo> found = ScanProfileFolder(folder);
            gathered.system.insert(gathered.system.end(), found.begin(), found.end());
        }
        SortProfiles(gathered.system);
        // After a stop the system list may be incomplete, so nothing is handed over.
        if (cancelled())
            return;
        // Results travel in a std::function, which accepts only copyable callables, so each member
        // of Gathered must stay copyable even though it is moved here.
        hand_over([this, gathered = std::move(gathered)]() mutable { install(std::move(gathered)); });
    });
}

// Callable from any thread. Each call queues one result and posts one event, and each event takes
// one result from the front, so results are applied in the order in which they were queued.
void CICCEntity::hand_over(std::function<void()> apply)
{
    {
        const std::lock_guard lock(handoverMutex_);
        handovers_.push_back(std::move(apply));
    }
    // The entry is in the queue before the event is posted, so the event cannot arrive ahead of
    // its result.
    QMetaObject::invokeMethod(
        this, [this] { take_handover(); }, Qt::QueuedConnection);
}

void CICCEntity::take_handover()
{
    std::function<void()> apply;
    {
        const std::lock_guard lock(handoverMutex_);
        if (handovers_.empty())
            return;
        apply = std::move(handovers_.front());
        handovers_.pop_front();
    }
    // Runs with the mutex released: a slot reached from here may wait for tasks that need the
    // mutex to hand over their own results, which would otherwise lock up both sides.
    apply();
}

// Waiting for the task alone is not enough, as its result still sits in a posted event. Delivering
// the events here installs it before the return, without an event loop. Must be called on this
// object's thread, and other queued calls to the object run as well.
void CICCEntity::WaitUntilGathered()
{
    if (gathering_.valid())
        gathering_.wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CICCEntity::install(Gathered gathered)
{
    // The first result wins; a later scan changes nothing and sends no signal.
    if (ready_)
        return;
    // Profiles added while the folders were read stay.
    for (CProfileInfo& added : localProfiles_)
        gathered.local.push_back(std::move(added));
    localProfiles_ = std::move(gathered.local);
    sort_local();
    systemPrinterProfiles_ = std::move(gathered.system);
    monitorProfile_ = std::move(gathered.monitorRecord);
    monitor_ = std::move(gathered.monitor);
    // Set after the lists and before the signal, so that a slot finds the catalogue complete.
    ready_ = true;
    emit SignalProfilesGathered();
}

// Used by the gathering task too, so it must keep away from the member lists.
std::vector<CProfileInfo> CICCEntity::ScanProfileFolder(const fs::path& folder)
{
    std::vector<CProfileInfo> profiles = ReadProfileFolder(folder);
    std::erase_if(profiles, [](const CProfileInfo& profile) { return profile.deviceClass != kPrinterClass; });
    SortProfiles(profiles);
    return profiles;
}

void CICCEntity::sort_local()
{
    SortProfiles(localProfiles_);
}

void CICCEntity::AddProfileFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        CProfileInfo record = ReadProfileRecord(path.toStdString());
        if (!record.valid)
            continue;
        // This mark is what RemoveAddedProfiles goes by.
        record.addedThisSession = true;
        localProfiles_.push_back(std::move(record));
    }
    sort_local();
}

void CICCEntity::RemoveAddedProfiles()
{
    // Erasing keeps the order of the remaining records, so no new sort is needed.
    std::erase_if(localProfiles_, [](const CProfileInfo& profile) { return profile.addedThisSession; });
}

void CICCEntity::AddProfile(const CProfileInfo& profile)
{
    // Identity is the path: a record with a listed path is dropped even if its other fields
    // differ. The session mark is taken over as the caller set it.
    if (std::ranges::any_of(localProfiles_, [&](const CProfileInfo& listed) { return listed.path == profile.path; }))
        return;
    localProfiles_.push_back(profile);
    sort_local();
}

// Lookups -----------------------------------------------------------------------------------------------------------

CProfileInfo CICCEntity::FindProfileByPath(const QString& path) const
{
    // Paths are compared exactly, without resolving links or "..". Local profiles come before
    // system ones, and without a match the returned record has `valid` false.
    const std::string wanted = path.toStdString();
    for (const auto* list : {&localProfiles_, &systemPrinterProfiles_})
        for (const CProfileInfo& profile : *list)
            if (profile.path == wanted)
                return profile;
    return {};
}

CProfileInfo CICCEntity::FindProfileByName(const QString& description) const
{
    // Ignores case, unlike GetProfilePathByName; among equal descriptions the first local one
    // wins.
    for (const auto* list : {&localProfiles_, &systemPrinterProfiles_})
        for (const CProfileInfo& profile : *list)
            if (q(profile.description).compare(description, Qt::CaseInsensitive) == 0)
                return profile;
    return {};
}

std::optional<QString> CICCEntity::GetProfilePathByName(const QString& description) const
{
    const std::string wanted = description.toStdString();
    for (const CProfileInfo& profile : localProfiles_)
        if (profile.description == wanted)
            return q(profile.path);
    // System profiles count only for a printer driven through the operating system; for others a
    // name found just there gives no path.
    if (context_.printer_state && context_.printer_state->IsOSDriverPrinter())
        for (const CProfileInfo& profile : systemPrinterProfiles_)
            if (profile.description == wanted)
                return q(profile.path);
    return std::nullopt;
}

QStringList CICCEntity::GetGrayPrinterProfileNames() const
{
    QStringList names;
    // Profiles with the gray-conversion tag are left out, although they are gray printer profiles
    // by their header.
    for (const CProfileInfo& profile : localProfiles_)
        if (profile.deviceClass == kPrinterClass && profile.colorSpace == kGraySpace && !profile.hasGrayData)
            names << q(profile.description);
    return names;
}

CProfileInfo CICCEntity::FindWellKnownRGBProfile() const
{
    // The order of the catalogue decides, not that of the name table: the first local profile
    // bearing any of the names is returned.
    for (const CProfileInfo& profile : localProfiles_)
        for (const char* name : kWellKnownRgb)
            if (q(profile.description).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return profile;
    return {};
}

QString CICCEntity::GetDefaultSRGBProfile() const
{
    for (const CProfileInfo& profile : localProfiles_)
        if (q(profile.description).contains(QLatin1String("sRGB"), Qt::CaseInsensitive))
            return q(profile.path);
    // Without a match the result is this name and not a path, so a caller must not assume that a
    // file lies there.
    return QStringLiteral("sRGB");
}

// Builds the transform when first asked for and keeps it until the profile's path or the intent
// changes, or until labKey_ is reset. It alters cached members without a lock despite being const,
// so calls belong on one thread.
imaging::Transform CICCEntity::GetLabTransform() const
{
    if (!printerProfile_ || !printerProfile_->valid)
        return labTransform_;
    const std::pair<std::string, int> key{printerProfile_->path, labIntent_};
    if (labKey_ == key)
        return labTransform_;
    // The key is stored before the build, so a failure is remembered as an empty transform and the
    // file is not read again at each call.
    labKey_ = key;
    labTransform_.reset();
    try {
        imaging::ChainSettings settings{.printer = imaging::Profile::from_file(printerProfile_->path)};
        // Limits the intent to the four that ICC defines, 0 to 3: a stored 7 becomes 3 and -1
        // becomes 0.
        settings.printer_intent = static_cast<icRenderingIntent>(std::clamp(labIntent_, 0, 3));
        labTransform_ = imaging::BuildLabInputTransform(settings);
    } catch (const std::exception& error) {
        qDebug() << "No Lab transform for" << printerProfile_->path.c_str() << error.what();
    }
    return labTransform_;
}

bool CICCEntity::PrinterProfileHasGrayData() const
{
    if (!colorizeProfile_ || !colorizeProfile_->valid || !printerProfile_)
        return false;
    // Asks the file itself rather than the record's hasGrayData, so each call that gets this far
    // reads from disk.
    return ProfileFileHasGrayData(printerProfile_->path);
}

int CICCEntity::GetPDFOutputIntentAction() const
{
    return source_ ? source_->PdfOutputIntentAction() : setup().PDFEmbeddedAction;
}

void CICCEntity::ApplyPrintSettings(const SavedJobColourSettings& settings)
{
    if (!source_)
        return;
    source_->SelectPrinterProfileByPath(settings.printerProfile);
    source_->ApplyPrintSettings(settings);
}

// Choices ------------------------------------------------------------------------------------------------------------

CProfileInfo CICCEntity::take(CProfileInfo (ProfileChoiceSource::*getter)() const) const
{
    // Without a source this is a default record with `valid` false. A choice taken this way is
    // thus filled but invalid, which lets callers dereference it right after taking it.
    return source_ ? (source_->*getter)() : CProfileInfo();
}

QString CICCEntity::stored_name(const CProfileInfo& profile)
{
    return profile.valid ? q(profile.description) : QStringLiteral("None");
}

void CICCEntity::take_printer_profile()
{
    printerProfile_ = take(&ProfileChoiceSource::CurrentPrinterProfile);
}

// Reloads the choices for a new printer. Of the profiles taken, only the printer profile's name is
// written to the settings here; the others are stored when their own change handler runs.
void CICCEntity::PrinterChanged()
{
    take_printer_profile();
    prooferProfile_ = take(&ProfileChoiceSource::DefaultProoferProfile);
    colorizeProfile_ = take(&ProfileChoiceSource::DefaultColorizeProfile);
    rgbProfile_ = take(&ProfileChoiceSource::DefaultRgbProfile);
    cmykProfile_ = take(&ProfileChoiceSource::DefaultCmykProfile);
    grayProfile_ = take(&ProfileChoiceSource::DefaultGrayProfile);
    pdfRgbProfile_ = take(&ProfileChoiceSource::DefaultPdfRgbProfile);
    pdfCmykProfile_ = take(&ProfileChoiceSource::DefaultPdfCmykProfile);
    pdfGrayProfile_ = take(&ProfileChoiceSource::DefaultPdfGrayProfile);
    if (source_) {
        prooferIntent_ = source_->ProoferIntent();
        // Must come before Intents, which would otherwise give the values from before the
        // restoring.
        source_->RestoreIntents();
        const SourceIntents intents = source_->Intents();
        rgbIntent_ = intents.rgb;
        cmykIntent_ = intents.cmyk;
        grayIntent_ = intents.gray;
        labIntent_ = intents.lab;
        embeddedAction_ = source_->EmbeddedProfileAction();
        shadowPoint_ = source_->ShadowPoint();
    }
    contrast_ = setup().Contrast;
    useContrast_ = setup().DoUseContrast;
    if (printerProfile_->valid) {
        setup().PrinterProfile = q(printerProfile_->description);
        // Reset ahead of the signal, so that a slot asking for the Lab transform gets one built
        // anew.
        labKey_.reset();
        emit SignalPrinterProfileChanged();
    }
}

void CICCEntity::PrinterProfileChanged()
{
    take_printer_profile();
    // An invalid choice is held, but the settings keep the last valid name and no signal goes out.
    if (!printerProfile_->valid)
        return;
    setup().PrinterProfile = q(printerProfile_->description);
    // The file may have been replaced under the same name, as a download does.
    labKey_.reset();
    emit SignalPrinterProfileChanged();
}

void CICCEntity::ColorizeProfileChanged()
{
    colorizeProfile_ = take(&ProfileChoiceSource::DefaultColorizeProfile);
    // Unlike the printer profile, an invalid choice is stored too, as "None", and listeners are
    // told through the printer profile's signal.
    setup().ColorizeProfile = stored_name(*colorizeProfile_);
    emit SignalPrinterProfileChanged();
}

void CICCEntity::ProoferProfileChanged()
{
    prooferProfile_ = take(&ProfileChoiceSource::DefaultProoferProfile);
    setup().ProoferProfile = stored_name(*prooferProfile_);
    emit SignalPrinterProfileChanged();
}

void CICCEntity::ProoferIntentChanged()
{
    prooferIntent_ = source_ ? source_->ProoferIntent() : prooferIntent_;
    setup().ProoferIntent = prooferIntent_;
    // The intent has an effect only with a proofer profile, so without a valid one it is stored
    // silently. The optional is empty until a profile has first been taken.
    if (prooferProfile_ && prooferProfile_->valid)
        emit SignalPrinterProfileChanged();
}

void CICCEntity::RGBProfileChanged()
{
    // Like the CMYK, gray and PDF handlers below, this updates the held record and the stored name
    // and emits nothing.
    rgbProfile_ = take(&ProfileChoiceSource::DefaultRgbProfile);
    setup().RGBProfile = stored_name(*rgbProfile_);
}

void CICCEntity::RGBIntentChanged()
{
    // Without a source the held intent stays and is written back unchanged; the other intent
    // handlers do the same.
    if (source_)
        rgbIntent_ = source_->Intents().rgb;
    setup().RGBIntent = rgbIntent_;
}

void CICCEntity::CMYKProfileChanged()
{
    cmykProfile_ = take(&ProfileChoiceSource::DefaultCmykProfile);
    setup().CMYKProfile = stored_name(*cmykProfile_);
}

void CICCEntity::CMYKIntentChanged()
{
    if (source_)
        cmykIntent_ = source_->Intents().cmyk;
    setup().CMYKIntent = cmykIntent_;
}

void CICCEntity::GrayProfileChanged()
{
    grayProfile_ = take(&ProfileChoiceSource::DefaultGrayProfile);
    setup().GrayProfile = stored_name(*grayProfile_);
}

void CICCEntity::GrayIntentChanged()
{
    if (source_)
        grayIntent_ = source_->Intents().gray;
    setup().GrayIntent = grayIntent_;
}

void CICCEntity::PDFRGBProfileChanged()
{
    pdfRgbProfile_ = take(&ProfileChoiceSource::DefaultPdfRgbProfile);
    setup().PDFRGBProfile = stored_name(*pdfRgbProfile_);
}

void CICCEntity::PDFCMYKProfileChanged()
{
    pdfCmykProfile_ = take(&ProfileChoiceSource::DefaultPdfCmykProfile);
    setup().PDFCMYKProfile = stored_name(*pdfCmykProfile_);
}

void CICCEntity::PDFGrayProfileChanged()
{
    pdfGrayProfile_ = take(&ProfileChoiceSource::DefaultPdfGrayProfile);
    setup().PDFGrayProfile = stored_name(*pdfGrayProfile_);
}

void CICCEntity::LabIntentChanged()
{
    // No reset of labKey_ is needed, because the intent is part of the key and the next
    // GetLabTransform sees the difference.
    if (source_)
        labIntent_ = source_->Intents().lab;
    setup().LabIntent = labIntent_;
}

void CICCEntity::EmbeddedActionChanged()
{
    if (source_)
        embeddedAction_ = source_->EmbeddedProfileAction();
    setup().EmbeddedProfileAction = embeddedAction_;
}

void CICCEntity::BlackPointChanged()
{
    if (source_)
        shadowPoint_ = source_->ShadowPoint();
    setup().BlackPoint = shadowPoint_;
    // Sent at each call, even when the value is the same as before.
    emit SignalShadowPointChanged();
}

void CICCEntity::RespondToQuadTintParams(const std::array<std::uint16_t, 8>& inInts,
                                         const std::array<qreal, 2>& inRange, int inNRanges)
{
    const TintScale scale = TintScaleOfPrinter(CurrentPrinterType());
    for (std::size_t i = 0; i < inInts.size(); ++i) {
        // The percentages arrive as unsigned 16-bit values that carry signed ones: 65526 is read
        // as -10. The scale follows the current printer type, so the same percentage may give
        // another handle on another printer.
        tintHandles_[i] = PercentToTintHandle(static_cast<std::int16_t>(inInts[i]), scale);
        setup().QuadTintsABs[i] = tintHandles_[i];
    }
    tintRangeLow_ = static_cast<float>(inRange[0]);
    tintRangeHigh_ = static_cast<float>(inRange[1]);
    setup().TintsRangesValues = {tintRangeLow_, tintRangeHigh_};
    tintRangeCount_ = inNRanges;
    setup().NumberOfTintsRanges = inNRanges;
}

// Indexes ------------------------------------------------------------------------------------------------------------

void CICCEntity::ParseProfileIndex(int printer_type)
{
    // One parse runs at a time and only the latest request waits. If 5 is running and 7 and then 9
    // are asked for, 7 is forgotten and 9 starts when the result of 5 arrives.
    if (indexParseRunning_) {
        pendingIndexType_ = printer_type;
        return;
    }
    start_profile_index_parse(printer_type);
}

void CICCEntity::start_profile_index_parse(int printer_type)
{
    // Finished futures are dropped here, so the list does not grow with each parse.
    std::erase_if(parses_, is_ready);
    indexParseRunning_ = true;
    const std::string name(PrinterModelName(printer_type));
    // The mark of the installed document goes along as a copy, because lastIndex_ belongs to this
    // object's thread.
    parses_.push_back(std::async(std::launch::async, [this, shared = shared_, folder = folders_.profileIndices, name,
                                                      printer_type, last = lastIndex_] {
        // Leaving here hands nothing over, so indexParseRunning_ stays true; that does no harm,
        // since the flag is set only in the destructor.
        if (shared->cancelled)
            return;
        ProfileIndexParse parse = ReadProfileIndexFiles(folder, name, printer_type, last);
        hand_over([this, printer_type, parse = std::move(parse)]() mutable {
            install_profile_index(printer_type, std::move(parse));
        });
    }));
}

void CICCEntity::WaitForParses()
{
    // An installed result may start the parse that waited for it.
    while (!parses_.empty()) {
        // Taken out of the member first, because delivering the events can add a new parse to
        // parses_. With 5 running and 9 waiting, the first round installs 5 and starts 9, and the
        // second waits for 9.
        std::vector<std::future<void>> running = std::move(parses_);
        parses_.clear();
        for (std::future<void>& parse : running)
            parse.wait();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void CICCEntity::install_profile_index(int printer_type, ProfileIndexParse parse)
{
    for (const std::string& line : parse.log)
        qDebug().noquote() << q(line);
    // Cleared before the waiting request is looked at, since starting that one sets it again.
    indexParseRunning_ = false;
    if (pendingIndexType_) {
        // Asked for again meanwhile: this result is stale, and an unchanged document it found may no longer be what
        // the lists hold.
        const int next = *std::exchange(pendingIndexType_, std::nullopt);
        start_profile_index_parse(next);
        return;
    }
    // Otherwise the lists and their mark stay as they are, which is what an unchanged document
    // needs.
    if (parse.ReplacesLists()) {
        profileIndex_ = std::move(parse.index.entries);
        indexManufacturers_ = std::move(parse.index.manufacturers);
        // The mark names the document that the lists hold, so emptied lists are filled again by the next parse.
        lastIndex_ = parse.outcome == ProfileIndexParse::Outcome::Parsed ? parse.mark : IndexParseMark();
    }
    if (parse.Announced())
        emit SignalProfilesIndexParsed(printer_type);
}

void CICCEntity::ParseMediaIndex(const QString& name)
{
    std::erase_if(parses_, is_ready);
    // Emptied at once, so lookups find nothing of the old index while the new one is read.
    mediaIndex_.clear();
    // Media parses may overlap and finish in any order; the rising number tells which was asked
    // for last.
    const std::uint64_t ticket = ++mediaTickets_;
    parses_.push_back(std::async(std::launch::async, [this, shared = shared_, folder = folders_.mediaIndices,
                                                      name = name.toStdString(), ticket] {
        if (shared->cancelled)
            return;
        MediaIndexParse parse = ReadMediaIndexFiles(folder, name);
        hand_over([this, ticket, parse = std::move(parse)]() mutable {
            for (const std::string& line : parse.log)
                qDebug().noquote() << q(line);
            // If 2 arrives before 1, 2 is installed and 1 is then dropped. If 1 arrives first, it
            // is installed and announced, and 2 replaces it later.
            if (ticket < installedMediaTicket_)
                return;
            installedMediaTicket_ = ticket;
            mediaIndex_ = std::move(parse.entries);
            emit SignalMediaIndexParsed();
        });
    }));
}

QStringList CICCEntity::GetIndexedManufacturers(std::uint32_t mask) const
{
    // The qualifier is needed: a bare name would find this member function and not the free one.
    // The same holds for the lookups below.
    return texts(app::GetIndexedManufacturers(profileIndex_, mask));
}

QStringList CICCEntity::GetIndexedPapers(std::uint32_t mask, const QString& manufacturer) const
{
    return texts(app::GetIndexedPapers(profileIndex_, mask, manufacturer.toStdString()));
}

QStringList CICCEntity::GetIndexedQualities(std::uint32_t mask, const QString& manufacturer, const QString& paper) const
{
    return texts(app::GetIndexedQualities(profileIndex_, mask, manufacturer.toStdString(), paper.toStdString()));
}

QStringList CICCEntity::GetIndexedViewingTypes(std::uint32_t mask, const QString& manufacturer, const QString& paper,
                                               const QString& quality) const
{
    return texts(app::GetIndexedViewingTypes(profileIndex_, mask, manufacturer.toStdString(), paper.toStdString(),
                                             quality.toStdString()));
}

CProfileIndexEntry CICCEntity::FindIndexedProfile(std::uint32_t mask, const QString& manufacturer, const QString& paper,
                                                  const QString& quality, const QString& viewing) const
{
    // The entry is copied out, because the next installed index replaces the list that the pointer
    // leads into.
    if (const CProfileIndexEntry* found =
            app::FindIndexedProfile(profileIndex_, mask, manufacturer.toStdString(), paper.toStdString(),
                                    quality.toStdString(), viewing.toStdString()))
        return *found;
    CProfileIndexEntry none;
    // A failed search returns a message in PATH, so a filled PATH does not prove that a profile
    // was found.
    none.PATH = QCoreApplication::translate("ov::app::CICCEntity", "No profile found..").toStdString();
    return none;
}

std::optional<CProfileIndexEntry> CICCEntity::FindPrinterProfileIndexEntry()
{
    // Fetches the choice if none was taken yet; afterwards printerProfile_ holds a record even
    // without a source, so the access below is valid.
    if (!printerProfile_)
        take_printer_profile();
    if (const CProfileIndexEntry* found = app::FindIndexEntryByFileName(profileIndex_, printerProfile_->fileName))
        return *found;
    return std::nullopt;
}

CProfileIndexEntry CICCEntity::FindIndexEntryByFileName(const QString& file_name) const
{
    const CProfileIndexEntry* found = app::FindIndexEntryByFileName(profileIndex_, file_name.toStdString());
    return found ? *found : CProfileIndexEntry();
}

CProfileIndexEntry CICCEntity::FindIndexEntryForProfile(const CProfileInfo& profile) const
{
    return FindIndexEntryByFileName(q(profile.fileName));
}

QString CICCEntity::GetProfileIndexField(const QString& path) const
{
    // Only the file name counts, so the same profile is found in whichever folder it lies.
    const CProfileIndexEntry* found = app::FindIndexEntryByFileName(profileIndex_, FileNameOfPath(path.toStdString()));
    return found ? q(found->PAPER_NAME) : QString();
}

QString CICCEntity::GetMediaIndexField(const QString& path) const
{
    const CMediaIndexEntry* found = FindMediaIndexEntry(mediaIndex_, FileNameOfPath(path.toStdString()));
    return found ? q(found->MEDIA) : QString();
}

bool CICCEntity::MatchesMediaIndex(const QString& path, const QString& file_name) const
{
    const CMediaIndexEntry* found = FindMediaIndexEntry(mediaIndex_, FileNameOfPath(path.toStdString()));
    // The names must match exactly, including case; a path without an entry in the media index
    // gives false.
    return found && q(found->OEM_PROFILE) == file_name;
}

} // namespace ov::app
