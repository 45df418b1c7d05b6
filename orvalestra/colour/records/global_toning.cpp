/*
 * Stores a global toning as a property list and reads it back. Writing numbers the six Lab values
 * 0 to 5 and adds the blend and the split flag; reading walks the entries of the dictionaries
 * right under the root and fills the caller's record in place. Both directions list the fields in
 * the same order, so number 3 is `second_l` on either side and the two lists must change together.
 * Neither direction touches `loaded`.
 */
#include "colour/records/global_toning.h"

#include "colour/records/plist_document.h"
#include "qt/core/plist.h"

#include <vector>

namespace ov::app {

namespace {

const QString kLabKey = QStringLiteral("Global_Tint_Lab_");
const QString kBlendKey = QStringLiteral("Global_Tint_Blend");
const QString kSplitKey = QStringLiteral("Global_Tint_Split");

} // namespace

bool WriteTintsDocument(const SGlobalToning& toning, const QString& path)
{
    PlistDocumentWriter writer;
    const float lab[] = {toning.first_l,  toning.first_a,  toning.first_b,
                         toning.second_l, toning.second_a, toning.second_b};
    for (int index = 0; index < 6; ++index)
        writer.AddReal(kLabKey + QString::number(index), lab[index]);
    writer.AddInteger(kBlendKey, toning.blend);
    writer.AddBoolean(kSplitKey, toning.split_tones);
    return writer.Save(path, PlistDocumentWriter::LineEnds::Lf);
}

bool ReadTintsDocument(SGlobalToning& toning, const QString& path)
{
    QDomDocument document;
    if (!LoadPlistDocument(path, document))
        return false;

    float* const lab[] = {&toning.first_l,  &toning.first_a,  &toning.first_b,
                          &toning.second_l, &toning.second_a, &toning.second_b};
    // Numbers of the Lab values still to be found. Each is struck off at its first key, so a
    // repeated key matches nothing later, and an empty list at the end means success.
    std::vector<int> unread{0, 1, 2, 3, 4, 5};
    for (QDomNode child = document.documentElement().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement() || !child.hasChildNodes())
            continue;
        // A key that matches takes the element after it as its value, whatever that is; the first of a repeated
        // Lab key counts, the last of a repeated blend or split.
        for (QDomNode node = child.firstChild(); !node.isNull(); node = node.nextSibling()) {
            QDomElement value;
            if (qt::PlistFindKey(node, kBlendKey, value)) {
                if (const QVariant integer = qt::PlistElementValue(value, "integer"); integer.isValid())
                    toning.blend = PlistIntegerOf(integer.toString());
                continue;
            }
            if (qt::PlistFindKey(node, kSplitKey, value)) {
                if (const QVariant boolean = qt::PlistElementValue(value, "boolean"); boolean.isValid()) {
                    const QString text = boolean.toString().trimmed().toLower();
                    // Only empty text, "0" and "false" switch the split off; other text switches
                    // it on.
                    toning.split_tones = !(text.isEmpty() || text == "0" || text == "false");
                }
                continue;
            }
            for (auto index = unread.begin(); index != unread.end(); ++index) {
                if (!qt::PlistFindKey(node, kLabKey + QString::number(*index), value))
                    continue;
                // A value that does not read as a real leaves the field as it was, yet its key
                // still counts as found.
                if (const QVariant real = qt::PlistElementValue(value, "real"); real.isValid())
                    *lab[*index] = PlistRealOf(real.toString());
                unread.erase(index);
                // The erase has invalidated the iterator, so the search must end here.
                break;
            }
        }
    }
    return unread.empty();
}

} // namespace ov::app
