/*
 * Builds the contents of the profile boxes and turns a box's choice back into a profile record.
 * FillProfileBox puts an untranslated "None" first and stores a record with every later item, so
 * ProfileOfItem can read it back by index, while ProfileOfText goes by description alone. Filling
 * and selecting both block the box's signals, so the caller must itself act on the new choice.
 */
#include "colour/ui/profile_box.h"

#include "shell/records/display_texts.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace ov::app {

// The macro marks the texts for translation but leaves them in English; Translated does the
// look-up when they are shown.
QStringList IntentNames()
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Perceptual")),
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Relative Colorimetric")),
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Saturation")),
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Absolute Colorimetric"))};
}

QStringList EmbeddedActionNames()
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Ignore")),
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Apply")),
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Prompt"))};
}

// Order and count stay the same, so an index in the box is also the index in the untranslated
// list.
QStringList Translated(const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << TranslateText(name);
    return out;
}

void FillProfileBox(QComboBox& box, const std::vector<CProfileInfo>& profiles,
                    const std::function<bool(const CProfileInfo&)>& keep, ProfileOrder order)
{
    const QSignalBlocker blocker(box);
    box.clear();
    // Added without a record, which is why ProfileOfItem gives a default one here. It also becomes
    // the current item, so an earlier choice has to be selected again after a refill.
    box.addItem(QString::fromLatin1(kNoProfile));
    const auto add = [&](const CProfileInfo& profile) {
        if (keep(profile))
            box.addItem(QString::fromStdString(profile.description), QVariant::fromValue(profile));
    };
    // "None" stays on top in both orders: A, B, C reversed gives None, C, B, A.
    if (order == ProfileOrder::AsListed)
        std::for_each(profiles.begin(), profiles.end(), add);
    else
        std::for_each(profiles.rbegin(), profiles.rend(), add);
}

CProfileInfo ProfileOfItem(const QComboBox& box, int index)
{
    // An index of -1, as in an empty box, gives an empty variant and so a default record.
    const QVariant data = box.itemData(index);
    return data.canConvert<CProfileInfo>() ? data.value<CProfileInfo>() : CProfileInfo{};
}

// With `from` at 1 the search passes over "None".
bool SelectProfileText(QComboBox& box, const QString& text, Qt::CaseSensitivity sensitivity, int from)
{
    for (int i = from; i < box.count(); ++i) {
        if (box.itemText(i).compare(text, sensitivity) == 0) {
            const QSignalBlocker blocker(box);
            box.setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

CProfileInfo ProfileOfText(const std::vector<CProfileInfo>& profiles, const QString& text)
{
    const std::string wanted = text.toStdString();
    // Where two profiles share a description the first wins; ProfileOfItem can tell them apart.
    for (const CProfileInfo& profile : profiles)
        if (profile.description == wanted)
            return profile;
    return {};
}

} // namespace ov::app
