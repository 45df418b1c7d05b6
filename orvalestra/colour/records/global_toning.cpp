#include "colour/records/global_toning.h"

#include "qt/core/plist.h"

#include <QDomDocument>
#include <QFile>

#include <vector>

namespace ov::app {

bool ReadTintsDocument(SGlobalToning& toning, const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return false;

    float* const lab[] = {&toning.first_l,  &toning.first_a,  &toning.first_b,
                          &toning.second_l, &toning.second_a, &toning.second_b};
    std::vector<int> unread{0, 1, 2, 3, 4, 5};
    for (QDomNode child = document.documentElement().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement() || !child.hasChildNodes())
            continue;
        // A key that matches takes the element after it as its value, whatever that is; the first of a repeated
        // Lab key counts, the last of a repeated blend or split.
        for (QDomNode node = child.firstChild(); !node.isNull(); node = node.nextSibling()) {
            QDomElement value;
            if (qt::PlistFindKey(node, "Global_Tint_Blend", value)) {
                if (const QVariant integer = qt::PlistElementValue(value, "integer"); integer.isValid())
                    toning.blend = integer.toString().toInt();
                continue;
            }
            if (qt::PlistFindKey(node, "Global_Tint_Split", value)) {
                if (const QVariant boolean = qt::PlistElementValue(value, "boolean"); boolean.isValid()) {
                    const QString text = boolean.toString().trimmed().toLower();
                    toning.split_tones = !(text.isEmpty() || text == "0" || text == "false");
                }
                continue;
            }
            for (auto index = unread.begin(); index != unread.end(); ++index) {
                if (!qt::PlistFindKey(node, "Global_Tint_Lab_" + QString::number(*index), value))
                    continue;
                if (const QVariant real = qt::PlistElementValue(value, "real"); real.isValid())
                    *lab[*index] = real.toString().toFloat();
                unread.erase(index);
                break;
            }
        }
    }
    return unread.empty();
}

} // namespace ov::app
