#include "formats/job_cut_block.h"

#include "formats/job_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace ov {
namespace {

class CutBlockWriter {
public:
    std::string write(const JobCutBlock& cut)
    {
        line("CUT_PARAMS", "");
        line("CUT_PARAMS_TYPE", fmt::format(" {}", cut.type));
        line("CUT_PARAMS_MODEL", fmt::format(" {}", cut.model));
        line("CUT_PARAMS_CONNECTION", cut.connection);
        line("CUT_PARAMS_SPREAD", fmt::format(" {:.4f}", cut.spread));
        line("CUT_PARAMS_RADIUS", fmt::format(" {:.4f}", cut.radius));
        line("CUT_HANGER_SPACING", fmt::format(" {:.4f}", cut.hanger_spacing));
        line("CUT_HANGER_SIZE", fmt::format(" {:.4f}", cut.hanger_size));
        line("CUT_PARAMS_BOTH", fmt::format(" {:d}", cut.cut_boundaries_and_contours));
        line("CUT_NO_CONTOUR_SORT", fmt::format(" {:d}", cut.no_contour_sort));
        line("CUT_PARAMS_STDMOVE", fmt::format(" {:d}", cut.standard_move));
        line("CUT_REGISTRATION_OFF", fmt::format(" {:d}", cut.registration_off));
        line("CUT_CONTOURS", fmt::format(" {}", cut.contour_sets));
        for (std::size_t number = 0; number < cut.blocks.size(); ++number)
            block(static_cast<int>(number), cut.blocks[number]);
        if (!cut.blocks.empty()) {
            line("CUT_CONTOUR_MAP", fmt::format(" {}", cut.map.size()));
            for (const JobContourMapEntry& entry : cut.map)
                line("CUT_CONTOUR_MAP_ENTRY", fmt::format(" {} 1 {}", entry.entry, entry.block));
            line("CUT_CONTOUR_MAP_END", "");
        }
        line("CUT_PARAMS_END", "");
        return std::move(text_);
    }

private:
    void line(std::string_view keyword, std::string_view value) { text_ += job_line(keyword, value); }

    void block(int number, const JobContourBlock& block)
    {
        line("CONTOURS", fmt::format(" {} {}", number, block.contours.size()));
        for (std::size_t serial = 0; serial < block.contours.size(); ++serial)
            contour(static_cast<int>(serial), block.contours[serial]);
        line("CONTOURS_END", "");
    }

    void contour(int serial, const JobContour& contour)
    {
        if (contour.kind == JobContourKind::Svg) {
            line("CONTOUR", " 2 -1 -1 -1 -1 -1 1");
            line("CONTOUR_DATA_SVG", contour.svg_path);
            line("CONTOUR_SVG_ROTATE", fmt::format("{}", contour.svg_turns));
            line("CONTOUR_END", "");
            return;
        }
        const auto& s = contour.settings;
        line("CONTOUR", fmt::format(" {} {} {} {} {} {} {}", static_cast<int>(contour.kind), serial,
                                    contour.points.size(), s[0], s[1], s[2], s[3]));
        const bool with_bulge = contour.kind == JobContourKind::Traced;
        std::size_t done = 0;
        do {
            const std::size_t count = std::min(JobContour::kPointsPerLine, contour.points.size() - done);
            std::string value = fmt::format(" {} ", count);
            for (std::size_t i = done; i < done + count; ++i) {
                const JobContourPoint& point = contour.points[i];
                value += with_bulge ? fmt::format("{:f} {:f} {:f} ", point.x, point.y, point.bulge)
                                    : fmt::format("{:f} {:f} ", point.x, point.y);
            }
            line("CONTOUR_DATA", value);
            done += count;
        } while (done < contour.points.size());
        line("CONTOUR_END", "");
    }

    std::string text_;
};

} // namespace

std::string write_cut_block(const JobCutBlock& cut)
{
    return CutBlockWriter().write(cut);
}

} // namespace ov
