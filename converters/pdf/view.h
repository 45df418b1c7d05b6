// Which pixels of a page are wanted, and how they are drawn.
#pragma once

namespace ov::pdf {

/// A rectangle of pixels.
struct Window {
    int left = 0;
    int top = 0;
    int columns = 0;
    int rows = 0;

    int right() const { return left + columns; }
    int bottom() const { return top + rows; }
    bool empty() const { return columns <= 0 || rows <= 0; }
};

struct View {
    int page = 0;
    /// Clockwise, on top of the page's own rotation.
    int quarter_turns = 0;
    /// The pixels that the whole turned page is stretched over.
    int width = 0;
    int height = 0;
    /// The part of them to deliver. Where it reaches beyond the page there is bare paper.
    Window window;
    /// Anti-aliasing of text and paths, and interpolation of images.
    bool smooth = true;
    bool paint_cut_lines = true;
};

} // namespace ov::pdf
