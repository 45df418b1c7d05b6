/*
 * Fills two lists matched by position, once, when the instance is first asked for; lookups then
 * search them and fall back when a code or position is unknown.
 */
#include "corrections/separations/records/dot_shapes.h"

#include <map>

namespace ov::app {

CDotShapes::CDotShapes()
{
    // The map sorts by name, so the order written here is irrelevant: "Square" ends up at position
    // 3. A new name moves the positions of those sorting after it.
    const std::map<QString, int> shapes = {
        {QStringLiteral("Square"), 3},
        {QStringLiteral("Ellipse"), 9},
        {QStringLiteral("Round"), 10},
        {QStringLiteral("Line"), 13},
    };
    for (const auto& [name, code] : shapes) {
        names_ << name;
        codes_ << code;
    }
}

const CDotShapes& CDotShapes::Instance()
{
    static const CDotShapes shapes;
    return shapes;
}

int CDotShapes::DefaultCode() const
{
    const int position = names_.indexOf(QStringLiteral("Round"));
    return position < 0 ? 0 : codes_[position];
}

int CDotShapes::CodeAtIndex(int position) const
{
    return position >= 0 && position < codes_.size() ? codes_[position] : DefaultCode();
}

int CDotShapes::IndexOfCode(int code) const
{
    if (const int position = codes_.indexOf(code); position >= 0)
        return position;
    // indexOf gives -1 for a missing code, which the maximum turns into 0.
    return std::max(0, int(codes_.indexOf(DefaultCode())));
}

QString CDotShapes::NameOfCode(int code) const
{
    const int position = codes_.indexOf(code);
    return position >= 0 ? names_[position] : names_.value(0);
}

} // namespace ov::app
