/*
 * Renders the inks of a page as plates and turns each row into films, with a plane of white
 * underlay behind them if colours were chosen for it. The plates carry the underlay's colours
 * after the planes; these feed the filter and are not sent themselves. Since white depends on rows
 * further down, add_row holds rows back until the filter has seen enough.
 */
#include "converters/pdfraster/separations.h"

#include <algorithm>
#include <utility>

namespace ov::pdfraster {

Separations::Separations(const Settings& settings, const pdf::View& view, std::vector<std::string> planes)
    : view_(view), planes_(std::move(planes)), inks_(planes_)
{
    for (const UnderlayColour& colour : settings.underlay.colours)
        inks_.push_back(colour.name);
    if (!settings.underlay.colours.empty()) {
        underlay_.emplace(settings.underlay, settings.dpi, view.window.columns);
        // The filter needs `radius` more rows at either end: a radius of 4 moves the top up by 4
        // and adds 8 rows.
        view_.window.top -= underlay_->radius();
        view_.window.rows += 2 * underlay_->radius();
    }
    films_.resize((planes_.size() + has_underlay()) * view.window.columns);
}

void Separations::render(const pdf::Document& document, const pdf::ColourSettings& colours, const pdf::RowSink& sink,
                         const pdf::NoteSink& notes)
{
    // A band can hold several rows, each with one run of columns for every entry of inks_, and is
    // cut up by this size.
    const std::size_t row_bytes = inks_.size() * view_.window.columns;
    pdf::render_plates(
        document, view_, colours, inks_,
        [&](ByteView rows) {
            for (; !rows.empty(); rows = rows.subspan(row_bytes))
                add_row(rows.first(row_bytes), sink);
        },
        notes);
}

void Separations::add_row(ByteView inks, const pdf::RowSink& sink)
{
    const std::size_t plane_bytes = planes_.size() * view_.window.columns;
    Bytes ready;
    if (underlay_) {
        underlay_->add_row(inks.subspan(plane_bytes));
        // The rows above the picture only feed the filter, and those below it never stop waiting.
        if (rows_added_++ >= underlay_->radius())
            waiting_.emplace_back(inks.begin(), inks.end());
        // With a radius of 2, rows 0 and 1 are not kept, and row 2 leaves once row 4 is in and
        // three rows wait. A radius of 0 lets each row through at once.
        if (std::cmp_less_equal(waiting_.size(), underlay_->radius()))
            return;
        ready = std::move(waiting_.front());
        waiting_.pop_front();
        // `inks` is only a view, so `ready` has to hold the row until the films are made.
        inks = ready;
        underlay_->white_row(inks.subspan(plane_bytes), ByteSpan(films_).subspan(plane_bytes));
    }
    // Only the planes are inverted; white_row has already written its part with 0 as full white.
    std::transform(inks.begin(), inks.begin() + plane_bytes, films_.begin(),
                   [](std::uint8_t ink) { return 255 - ink; });
    sink(films_);
}

} // namespace ov::pdfraster
