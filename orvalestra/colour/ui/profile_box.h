// What the profile pages share: the texts of their boxes, and one way to fill a profile box and find a choice in it.
#pragma once

#include "colour/core/profile_info.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QComboBox;

namespace ov::app {

/// The first item of every profile box, and what the print setup stores for no profile. Never translated.
inline constexpr const char* kNoProfile = "None";

/// "Perceptual", "Relative Colorimetric", "Saturation", "Absolute Colorimetric": the ICC intents in their order.
QStringList IntentNames();
/// "Ignore", "Apply", "Prompt": what to do with an embedded profile.
QStringList EmbeddedActionNames();
/// The names translated, as the boxes show them.
QStringList Translated(const QStringList& names);

enum class ProfileOrder { AsListed, Reversed };

/// Refills `box` with "None" and the description of each profile that `keep` accepts, with its signals blocked. Each
/// profile's item carries a copy of its record.
void FillProfileBox(QComboBox& box, const std::vector<CProfileInfo>& profiles,
                    const std::function<bool(const CProfileInfo&)>& keep, ProfileOrder order = ProfileOrder::AsListed);
/// The record of the box's item; an invalid one for "None".
CProfileInfo ProfileOfItem(const QComboBox& box, int index);
/// Selects the first item from `from` on whose text is `text`, with the box's signals blocked. False, with the box
/// as it was, when there is none.
bool SelectProfileText(QComboBox& box, const QString& text, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive,
                       int from = 0);
/// The first profile of exactly this description; an invalid record for "None" or a description that none has.
CProfileInfo ProfileOfText(const std::vector<CProfileInfo>& profiles, const QString& text);

} // namespace ov::app

Q_DECLARE_METATYPE(ov::app::CProfileInfo)
