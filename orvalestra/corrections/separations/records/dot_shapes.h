// The halftone dot shapes that a separation plane can be screened with: the names the user picks from and the codes
// that the job description and the engine use. Editors and the print setup store a shape as its position in the list
// of names, which is in name order.
#pragma once

#include <QStringList>

namespace ov::app {

class CDotShapes {
public:
    static const CDotShapes& Instance();

    /// The code of "Round"; 0 when the table has no such name.
    int DefaultCode() const;
    const QStringList& Names() const { return names_; }
    /// The default code for a position at or past the end.
    int CodeAtIndex(int position) const;
    /// The position of the first name with the code, else that of the default code, else 0.
    int IndexOfCode(int code) const;
    /// The first name when no name has the code.
    QString NameOfCode(int code) const;

private:
    CDotShapes();

    QStringList names_;
    QList<int> codes_;
};

} // namespace ov::app
