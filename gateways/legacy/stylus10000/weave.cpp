/*
 * Plans which nozzle prints which row in each pass of a woven page. WeaveGeometry derives the
 * spacing between nozzles, the number of working nozzles and the order of row classes; Weave then
 * walks the passes, keeping the head's row and, for each class, its next column and its count of
 * passes. Each call of next_pass depends on the state left by the one before, so the passes must
 * be taken in order. The nozzles beyond the working ones print half the dots of rows that a later
 * pass completes.
 */
#include "gateways/legacy/stylus10000/weave.h"

#include <algorithm>

namespace ov::stylus10000 {
namespace {

// The row class, within `spacing`, on which each pass starts, in turn.
constexpr int kClassesOf2[] = {0, 1};
constexpr int kClassesOf3[] = {0, 2, 1};
// Every class occurs equally often in a sequence, so no row class falls behind the others.
constexpr int kClassesOf4[] = {0, 2, 1, 3, 2, 0, 3, 1};
constexpr int kClassesOf4InOnePass[] = {3, 0, 1, 2};
constexpr int kClassesOf4InFour[] = {0, 2, 3, 1, 2, 0, 1, 3, 0, 2, 1, 3, 2, 0, 3, 1};
constexpr int kClassesOf6[] = {0, 3, 5, 2, 4, 1, 3, 0, 2, 5, 1, 4};

// The plain remainder keeps the sign of a negative value: here -1 with modulus 4 gives 3.
int floor_mod(int value, int modulus)
{
    return (value % modulus + modulus) % modulus;
}

// The first match wins, so 720 dots across in 2 passes set aside a third of the head, 60 of 180
// nozzles, whatever the rows down.
int idle_nozzles(const HeadGeometry& head, ink::Resolution print, int passes, bool photo_inks)
{
    if (print.x == 720 && passes == 2)
        return head.nozzles / 3;
    if (print == ink::Resolution{360, 720})
        return photo_inks ? 4 : head.nozzles / (passes + 1);
    return 10;
}

} // namespace

// Members are initialized in the order of their declaration, so working must be declared after
// nozzles and idle.
WeaveGeometry::WeaveGeometry(const HeadGeometry& head, ink::Resolution print, int passes, bool photo_inks)
    : nozzles(head.nozzles), spacing(print.y / head.pitch_dpi), passes(passes),
      idle(idle_nozzles(head, print, passes, photo_inks)), working(nozzles - idle)
{
}

std::span<const int> WeaveGeometry::classes() const
{
    switch (spacing) {
    case 2:
        return kClassesOf2;
    case 3:
        return kClassesOf3;
    case 4:
        return passes == 1   ? std::span<const int>(kClassesOf4InOnePass)
               : passes == 4 ? std::span<const int>(kClassesOf4InFour)
                             : kClassesOf4;
    default:
        return kClassesOf6;
    }
}

// Adds up the steps between classes over spacing times passes, then rounds up to a whole spacing.
// Spacing 4 in 4 passes comes to 32 rows, which at 720 rows per inch is raised to the minimum of
// 80.
int WeaveGeometry::lead(int rows_per_inch) const
{
    const std::span<const int> sequence = classes();
    const auto at = [&](int step) { return sequence[static_cast<std::size_t>(step) % sequence.size()]; };
    int rows = 0;
    for (int step = 0; step < spacing * passes; ++step)
        rows += floor_mod(at(step + 1) - at(step), spacing);
    rows += floor_mod(-rows, spacing);
    return std::max(rows, rows_per_inch * 40 / 360);
}

Weave::Weave(const WeaveGeometry& geometry, const WeaveExtent& extent, std::size_t row_bytes, int bits_per_dot)
    : geometry_(geometry), extent_(extent), even_dots_(row_bytes, bits_per_dot == 2 ? 0xCC : 0xAA),
      odd_dots_(row_bytes, bits_per_dot == 2 ? 0x33 : 0x55),
      column_of_class_(static_cast<std::size_t>(geometry.spacing)),
      passes_of_class_(static_cast<std::size_t>(geometry.spacing))
{
    // Passes that end above the image print nothing and are skipped, but they still count in the
    // class sequence.
    while (pass_bottom(pass_) < extent_.first_row)
        ++pass_;
    // Neighbouring classes start on columns far apart.
    const int spacing = geometry_.spacing;
    const int first = geometry_.classes()[static_cast<std::size_t>(pass_) % geometry_.classes().size()];
    const int offsets[] = {0, 2, 0, 3, 1, 1};
    // With spacing 2 or 3 the classes wrap round and later steps overwrite earlier ones: at
    // spacing 2 in 4 passes the columns end up as 0 and 3.
    for (int step = 0; step < (spacing == 6 ? 6 : 4); ++step)
        column_of_class_[static_cast<std::size_t>((first + step) % spacing)] = offsets[step] % geometry_.passes;
}

// Each pass advances by working / passes rows, multiplied first so that no fraction builds up.
// With 170 working nozzles, spacing 4 and 4 passes, pass 1 has fed 85 rows, rounded up to 22
// spacings; 21 * 4 plus class 2 gives row 86.
int Weave::pass_bottom(int pass) const
{
    const int spacing = geometry_.spacing;
    const int fed = (pass + 1) * geometry_.working / geometry_.passes;
    const int row_class = geometry_.classes()[static_cast<std::size_t>(pass) % geometry_.classes().size()];
    return ((fed + spacing - 1) / spacing - 1) * spacing + row_class;
}

// Swapping the masks on odd rows makes a checkerboard; for one row the two values of odd give
// masks that complete each other.
ByteView Weave::share(int row, bool odd) const
{
    return (row % 2 == 0) == odd ? ByteView(odd_dots_) : ByteView(even_dots_);
}

std::optional<escp::Pass> Weave::next_pass()
{
    const int spacing = geometry_.spacing;
    const int working = geometry_.working;
    const int bottom = pass_bottom(pass_);
    int top = bottom - (working - 1) * spacing;
    // Skips the nozzles above the image: with bottom 86, first row 80, spacing 4 and 170 working
    // nozzles, nozzle 168 on row 82 is the first.
    const int first = std::max(working - (bottom - std::max(top, extent_.first_row)) / spacing - 1, 0);
    const int last =
        first + (std::min(bottom, extent_.last_row) - (bottom - (working - first - 1) * spacing)) / spacing;
    if (last < first || extent_.last_row < extent_.first_row)
        return std::nullopt;

    // The paper only goes forward, and near the page's end the head holds back; other nozzles then print the rows.
    int feed = top - head_row_;
    int shift = 0;
    const auto move_down = [&] {
        if (feed >= 0)
            return;
        // Moves by whole spacings to stay in the row class: a feed of -5 at spacing 4 moves 2
        // nozzles and becomes 3.
        const int rows = (spacing - feed - 1) / spacing;
        shift += rows;
        top += rows * spacing;
        feed += rows * spacing;
    };
    move_down();
    // The reach is the row under the head's last nozzle. If it passes the page's bottom, the head
    // is pulled back and a negative shift hands the rows to lower nozzles.
    if (const int reach = bottom + geometry_.idle * spacing; reach > extent_.page_bottom) {
        const int rows = (reach - extent_.page_bottom + spacing - 1) / spacing;
        top -= rows * spacing;
        feed -= rows * spacing;
        shift -= rows;
    }
    // Pulling back may have made the feed negative again.
    move_down();

    const int row_class = floor_mod(bottom, spacing);
    int& earlier_passes = passes_of_class_[static_cast<std::size_t>(row_class)];
    int& column = column_of_class_[static_cast<std::size_t>(row_class)];
    escp::Pass pass{
        .feed = feed, .column = column, .top_row = bottom - working * spacing - spacing - extent_.first_row};
    const auto row_of = [&](int nozzle) { return bottom - (working - 1 - nozzle) * spacing; };
    const auto place = [&](int nozzle, escp::Pass::Nozzle printed) {
        if (nozzle < shift)
            throw std::logic_error("a row of the weave lies above the head");
        const auto at = static_cast<std::size_t>(nozzle - shift);
        if (pass.nozzles.size() <= at)
            pass.nozzles.resize(at + 1, {.row = escp::Pass::kIdle});
        pass.nozzles[at] = printed;
    };
    for (int nozzle = first; nozzle <= last; ++nozzle) {
        const int row = row_of(nozzle);
        // Nozzle k meets the row that nozzle working + k half printed one round of the class
        // earlier. Until the class has had that round, the row has no other half and is printed
        // whole.
        const bool shared = nozzle < geometry_.idle && earlier_passes > geometry_.passes - 1;
        place(nozzle, {.row = row - extent_.first_row, .share = shared ? share(row, true) : ByteView()});
    }
    int sharing = last + 1;
    for (; sharing <= last + geometry_.idle && row_of(sharing) <= extent_.last_row; ++sharing)
        place(sharing, {.row = row_of(sharing) - extent_.first_row, .share = share(row_of(sharing), false)});
    // Where the head holds back at the top, the band still counts its rows down to the last nozzle that prints.
    if (pass.nozzles.size() < static_cast<std::size_t>(sharing))
        pass.nozzles.resize(static_cast<std::size_t>(sharing), {.row = escp::Pass::kIdle});

    ++earlier_passes;
    // The next pass over this class prints the next column, so after all its passes no column is
    // left out.
    column = (column + 1) % geometry_.passes;
    head_row_ += feed;
    ++pass_;
    return pass;
}

} // namespace ov::stylus10000
