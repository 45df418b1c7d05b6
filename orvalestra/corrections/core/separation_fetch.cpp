/*
 * Runs the converter for one page and files what it delivers. FetchSeparations turns a failed
 * start, a broken read, a lack of memory or a bad exit code into an outcome without planes;
 * StoreSeparationFetch then moves a good result into the screen or printer half of the set. A
 * white underlay ties the halves together: the printer's last plane is scaled to the screen size
 * stored before, so the screen fetch has to be stored first.
 */
#include "corrections/core/separation_fetch.h"

#include <fmt/format.h>

#include <cstring>

namespace ov::app {

namespace {

/// Each pixel takes the nearest of the source, whatever the aspect.
Bytes ScaledPlane(const Bytes& plane, ViewSize from, ViewSize to)
{
    // A source without pixels leaves the whole plane at 255.
    Bytes scaled(static_cast<std::size_t>(to.width) * to.height, 255);
    if (from.width <= 0 || from.height <= 0)
        return scaled;
    for (int y = 0; y < to.height; ++y) {
        // Rounds down, so the row stays below from.height: from 3300 rows to 990, row 989 takes
        // row 3296.
        const std::size_t row = static_cast<std::size_t>(y) * from.height / to.height;
        for (int x = 0; x < to.width; ++x) {
            const std::size_t column = static_cast<std::size_t>(x) * from.width / to.width;
            scaled[static_cast<std::size_t>(y) * to.width + x] = plane[row * from.width + column];
        }
    }
    return scaled;
}

} // namespace

SeparationFetchOutcome FetchSeparations(const ConverterCall& call, const SeparationReading& how, Wait wait)
{
    SeparationFetchOutcome outcome;
    std::optional<ConverterProcess> converter;
    try {
        converter.emplace(call, wait);
    } catch (const std::system_error& error) {
        outcome.failure =
            fmt::format("Error: couldn't establish connection with pdfraster in read_separs(), {}", error.what());
        return outcome;
    }
    try {
        SeparationStream planes = read_separation_stream(converter->stream(), how);
        // The planes stay local until the converter has ended with 0, so a full read followed by a
        // failed exit hands on nothing.
        if (converter->close() != 0)
            throw StreamError("the converter failed");
        outcome.planes = std::move(planes);
    } catch (const SeparationTooLarge&) {
        outcome.tooLarge = true;
        outcome.failure = "Error: the separations need more memory than there is free.";
    } catch (const StreamError&) {
        outcome.failure = "Can't read plane in read_separ.";
        if (const std::string said = converter->said(); !said.empty())
            outcome.failure += " " + said;
    } catch (const std::system_error&) {
        // A stop: the interrupter broke off the read.
        outcome.failure = "Can't read plane in read_separ.";
    }
    // Ends a converter that is still writing: one let go unread is killed, and waited for.
    converter.reset();
    return outcome;
}

void StoreSeparationFetch(SeparationPlaneSet& set, SeparationStream fetched, bool screen, int quarter_turns,
                          bool white_underlay)
{
    const ViewSize size{fetched.columns, fetched.rows};
    if (screen) {
        set.screenSize = size;
        // Only an odd number of turns exchanges the sides, negative ones included: 765 by 990
        // after one turn was 990 by 765 before.
        set.beforeRotation = quarter_turns % 2 ? ViewSize{size.height, size.width} : size;
        set.screen = std::move(fetched.planes);
    } else {
        set.printerSize = size;
        set.printer = std::move(fetched.planes);
        if (white_underlay && !set.printer.empty()) {
            Bytes white = ScaledPlane(set.printer.back(), size, set.screenSize);
            // With five printer planes, a fifth screen plane is replaced, while four screen planes
            // get the white as their fifth.
            if (set.screen.size() >= set.printer.size())
                set.screen.back() = std::move(white);
            else
                set.screen.push_back(std::move(white));
        }
    }
    // Both kinds of fetch replace the names, so the latest one stored decides them.
    set.names = std::move(fetched.names);
}

} // namespace ov::app
