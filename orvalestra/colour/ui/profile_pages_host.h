// What the profile pages ask of the window around them.
#pragma once

namespace ov::app {

class ProfilePagesHost {
public:
    virtual ~ProfilePagesHost() = default;
    /// The medium changed: the page takes the printer's size and margins again, and the origin the printable area.
    virtual void RefreshPageGeometry() = 0;
};

} // namespace ov::app
