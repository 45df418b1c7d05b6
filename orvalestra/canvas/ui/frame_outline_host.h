// What a template frame's outline asks of the templates editor that shows it: the scale, which outline is current,
// the rule that holds a dragged frame in place, and the border pictures.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

namespace ov::app {

class CFrameOutline;

class FrameOutlineHost {
public:
    virtual ~FrameOutlineHost() = default;

    /// View pixels per template inch.
    virtual double Scale() const = 0;
    /// The outline whose frame the editor shows; none when it is null.
    virtual CFrameOutline* CurrentOutline() const = 0;
    virtual void SetCurrentFrame(CFrameOutline* outline) = 0;
    /// Holds `rect`, the dragged outline's outer rectangle in inches, inside the template and off the other frames:
    /// true when it stands as proposed.
    virtual bool ConstrainFrameRect(const CFrameOutline& moving, QRectF& rect) = 0;

    /// The border cache's picture for a border, named by its cache key or its file's path; null while it has none.
    virtual QImage BorderThumbnail(const QString& key) const = 0;
    /// Reads the border file that the key or path names into the border cache, away from this thread, and calls
    /// `done` on this thread once the read has ended, whatever it found; at once when the host reads no borders.
    virtual void LoadBorder(const QString& key, std::function<void()> done) = 0;
    /// How long after a read has ended an outline looks for its border picture again.
    virtual int BorderRetryMs() const { return 3000; }
};

} // namespace ov::app
