/*
 * Turns one page into a stream of header, cut paths, output profile, rows and ink names, and puts
 * XML reports on standard output. run reads the settings and turns exceptions into exit codes, and
 * convert picks where the stream goes. Conversion settles geometry, profiles, survey and planes in
 * its constructor, and write_to then sends the parts in stream order. The survey feeds the header,
 * the plane names, the tail and a report, so it has to come before them.
 */
#include "converters/pdfraster/pdfraster.h"

#include "converters/pdfraster/geometry.h"
#include "converters/pdfraster/profiles.h"
#include "converters/pdfraster/reports.h"
#include "converters/pdfraster/separations.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace ov::pdfraster {
namespace {

constexpr std::string_view kHeaderFailure = "pdfraster: couldn't write header in tifraster.\n";
constexpr std::string_view kDataFailure = "psraster: couldn't write data in psraster.\n";

/// Runs the writing of something other than pixels; a failure ends the program with `message`.
void send(OutputStream& out, std::string_view message, const std::function<void()>& write)
{
    try {
        write();
        // Pixels go straight to the descriptor, so bytes left in this buffer would land behind
        // them. Flushing inside the try also gives a late write error this message.
        out.flush();
    } catch (const std::system_error&) {
        throw ProgramError(ExitCode::Failure, std::string(message));
    }
}

/// Writes the profile or rows, in pieces so that a failure can tell how far it came.
void send_data(int fd, ByteView data)
{
    constexpr std::size_t kPiece = 1 << 20;
    // `sent` counts whole pieces that got through: for 2.5 MiB, a failure in the second piece
    // reports 1048576. Empty data writes nothing.
    for (std::size_t sent = 0; sent < data.size(); sent += kPiece) {
        try {
            write_all(fd, data.subspan(sent, std::min(kPiece, data.size() - sent)));
        } catch (const std::system_error& error) {
            throw ProgramError(ExitCode::Failure, fmt::format("pdfraster:fwrite:sent {} of {}: {}\n{}", sent,
                                                              data.size(), error.code().message(), kDataFailure));
        }
    }
}

void write_name(OutputStream& out, std::string name)
{
    // Readers take one line of bounded length for each name, and a PDF name can hold any byte.
    constexpr std::size_t kLongestName = 1023;
    // The limit is in bytes and leaves room for the newline, 1024 in all. Without the min, resize
    // would pad short names with NULs.
    name.resize(std::min(name.size(), kLongestName));
    std::replace(name.begin(), name.end(), '\n', ' ');
    out.write(name + '\n');
}

/// One run. All that can be known to fail has failed by the end of the constructor, before there is any output.
class Conversion {
public:
    explicit Conversion(const Settings& settings)
        : settings_(settings), document_(settings.input),
          geometry_(lay_out(settings, document_.page_size(settings.page))),
          colours_(choose_profiles(settings, document_))
    {
        // This has to precede the separations, because plane_names reads the surveyed spots. When
        // it is skipped for a header-only run, the planes are just the process inks, and write_to
        // returns before it uses them.
        if (needs_survey())
            survey_ = pdf::survey_page(document_, settings.page, settings.quarter_turns, colours_);
        if (settings.separate)
            separations_.emplace(settings, geometry_.view, plane_names());
    }

    void write_to(int fd)
    {
        OutputStream out(fd);
        OutputStream standard_output(kStandardOutput);
        // The dump takes the place of the binary header, while cut paths still go to `out`. Its
        // depth leaves alpha out: 4 components give 32 bits.
        if (settings_.dump)
            send(standard_output, kHeaderFailure,
                 [&] { write_converter_dump(standard_output, header(), 8 * colours_.components); });
        send(out, kHeaderFailure, [&] { write_header(out); });
        if (settings_.header_only)
            return;

        const pdf::RowSink sink = [fd](ByteView data) { send_data(fd, data); };
        // What Poppler drew otherwise than the page says is printed all the same, and said.
        const pdf::NoteSink notes = [&](const std::string& note) {
            std::fputs(fmt::format("pdfraster: {}: {}.\n", settings_.input, note).c_str(), stderr);
        };
        // The header's block_length is the size of this profile, which tells a reader where the
        // data after it begins.
        sink(colours_.output_profile);
        if (separations_) {
            send(out, kDataFailure, [&] { write_plane_counts(out); });
            separations_->render(document_, colours_, sink, notes);
        } else {
            pdf::render_composite(document_, geometry_.view, colours_, settings_.alpha, sink, notes);
        }

        if (settings_.send_spots)
            send(out, kDataFailure, [&] { write_spot_tail(out); });
        send(standard_output, kDataFailure, [&] { write_reports(standard_output); });
    }

private:
    // Separations named on the command line need no survey for their planes; without names the
    // page's spots supply them. Finding contours needs one even for a header alone, since the
    // header carries their flag and the paths follow it.
    bool needs_survey() const
    {
        const bool needs_spots =
            settings_.send_spot_labs || (settings_.separate ? settings_.separations.empty() : settings_.send_spots);
        return settings_.contours == ContourMode::Find || (needs_spots && !settings_.header_only);
    }

    // Both the header flag and the writing of the paths ask this, so the flag is never set without
    // paths behind it.
    bool sends_cut_paths() const { return settings_.contours == ContourMode::Find && !survey_.cut_paths.empty(); }

    std::vector<std::string> plane_names() const
    {
        if (!settings_.separations.empty())
            return settings_.separations;
        std::vector<std::string> names(pdf::kProcessInks.begin(), pdf::kProcessInks.end());
        for (const pdf::SpotColour& spot : survey_.spots)
            names.push_back(spot.name);
        return names;
    }

    ConverterRasterHeader header() const
    {
        ConverterRasterHeader header = geometry_.header;
        // CMYK with alpha gives 4 + 1 = 5. Separations don't change this number; their plane
        // counts follow the profile.
        header.samples_per_pixel = colours_.components + settings_.alpha;
        header.alpha = settings_.alpha;
        header.block_length = static_cast<std::int32_t>(colours_.output_profile.size());
        if (sends_cut_paths())
            header.flags = ConverterRasterHeader::kCutPaths;
        return header;
    }

    void write_header(OutputStream& out) const
    {
        if (!settings_.dump)
            write_converter_header(out, header());
        if (sends_cut_paths())
            write_cut_paths(out, relative_to_window(survey_.cut_paths, geometry_.view));
    }

    void write_plane_counts(OutputStream& out) const
    {
        // Two requested names and an underlay give a single count of 3. With no names the first
        // count is 0, or 1 with an underlay, and a second one gives the planes without the
        // underlay.
        const auto requested = static_cast<std::int32_t>(settings_.separations.size());
        write_converter_count(out, requested + separations_->has_underlay());
        if (requested == 0)
            write_converter_count(out, static_cast<std::int32_t>(separations_->planes().size()));
    }

    void write_spot_tail(OutputStream& out) const
    {
        // Separations need no count here, as theirs went ahead of the rows. The names keep the
        // order of the planes in a row, with the underlay last.
        if (separations_) {
            for (const std::string& name : separations_->planes())
                write_name(out, name);
            if (separations_->has_underlay())
                write_name(out, std::string(kUnderlayPlaneName));
        } else {
            write_converter_count(out, static_cast<std::int32_t>(survey_.spots.size()));
            for (const pdf::SpotColour& spot : survey_.spots)
                write_name(out, spot.name);
        }
    }

    void write_reports(OutputStream& out) const
    {
        if (settings_.send_ink_list)
            WriteInkListXml(out, ParseIllustratorInkList(document_.illustrator_data(settings_.page)));
        if (settings_.send_spot_labs)
            WriteSpotLabsXml(out, survey_.spots);
    }

    // Members are initialised in this order, so document_ must stay above geometry_ and colours_,
    // which read it. The settings are only referred to and must outlive the conversion.
    const Settings& settings_;
    pdf::Document document_;
    Geometry geometry_;
    pdf::ColourSettings colours_;
    pdf::PageSurvey survey_;
    std::optional<Separations> separations_;
};

void convert(const Settings& settings)
{
    // Built before the output is opened, so a document that fails here leaves an existing output
    // file as it was.
    Conversion conversion(settings);
    if (settings.output.empty()) {
        widen_pipe(kStandardOutput);
        conversion.write_to(kStandardOutput);
    } else {
        Fd file = open_file(settings.output, Open::Truncate);
        conversion.write_to(file.get());
        file.close();
    }
}

} // namespace

int run(const Arguments& arguments)
{
    // Parsed outside the try, so a usage error keeps its own exit code and text.
    const Settings settings = parse_command_line(arguments);
    try {
        convert(settings);
    } catch (const pdf::NotPdfError&) {
        // Callers try every converter on every file, so another kind of file is no news.
        throw ProgramError(ExitCode::Failure, "");
    } catch (const pdf::PdfError& error) {
        throw ProgramError(ExitCode::Failure, fmt::format("pdfraster: {}: {}.\n", settings.input, error.what()));
    } catch (const std::system_error& error) {
        throw ProgramError(ExitCode::Failure, fmt::format("pdfraster: {}.\n", error.what()));
    }
    return static_cast<int>(ExitCode::Success);
}

} // namespace ov::pdfraster
