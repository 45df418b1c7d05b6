// "Add profile to Favorites": one favourite of the current printer, a profile with its medium, quality and media
// feed, written or edited. The online chooser, the local profiles list and the favourites list open it.
#pragma once

#include "colour/records/favorite_profile.h"
#include "shell/records/program_context.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QSlider;

namespace ov::app {

class CProfileInfo;
struct CProfileIndexEntry;

class CAddFavProfileDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kFeedLimit = 70;

    explicit CAddFavProfileDlg(ProgramContext& context, QWidget* parent = nullptr);

    /// Edits the favourite at `position` of the current printer's list.
    void SetFavorite(int position);
    /// A new favourite of a profile of the maker's index.
    void SetFromIndexedProfile(const CProfileIndexEntry& entry);
    /// A new favourite of a local profile.
    void SetFromLocalProfile(const CProfileInfo& profile);
    /// Selects the medium of exactly that name, when the list has it.
    void SelectMediaName(const QString& name);

    /// Writes the favourite into the current printer's list: a new one last, an edited one in its place.
    void accept() override;

    QLineEdit& Nickname() const { return *nickname_; }
    QLineEdit& Profile() const { return *profile_; }
    QComboBox& MediaNames() const { return *media_; }
    QComboBox& Qualities() const { return *quality_; }
    QSlider& Feed() const { return *feed_; }
    QLineEdit& FeedField() const { return *feedEdit_; }
    QDialogButtonBox& Buttons() const { return *buttons_; }

public slots:
    void FeedAdjChanged();
    void FeedAdjEdited();

private:
    int PrinterType() const;
    QStringList QualityNames() const;
    /// The model's media names with the first equal to `wanted` selected, or none.
    void ListModelMedia(const QString& wanted, bool select_first);
    /// The media box holds `name` alone, selected.
    void ShowOwnMedium(const QString& name);
    /// The qualities related to `reference` (all when it is empty), the first equal to it selected, else the first.
    void ListQualities(const QString& reference, bool ignore_case);

    ProgramContext& context_;
    int editIndex_ = -1;
    QDialogButtonBox* buttons_;
    QLineEdit* nickname_;
    QLineEdit* profile_;
    QComboBox* media_;
    QSlider* feed_;
    QLineEdit* feedEdit_;
    QComboBox* quality_;
};

/// Whether a quality name belongs with `reference`: the same leading number (not 0), or a common beginning of more
/// than four characters.
bool IsRelatedQuality(const QString& name, const QString& reference, bool ignore_case);

} // namespace ov::app
