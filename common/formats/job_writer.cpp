#include "formats/job_description.h"
#include "formats/job_keywords.h"
#include "formats/text_codecs.h"

#include <fmt/format.h>

namespace ov {
namespace {

namespace keywords = job_keywords;

class JobWriter {
public:
    std::string write(const JobDescription& job, std::string_view cut_block)
    {
        header(job.header);
        text_ += cut_block;
        for (const JobRegionRecord& record : job.regions)
            region(record);
        block(keywords::kContextBlock, encode_hex(job.printer_context));
        block(keywords::kXmlBlock, encode_base64(bytes_of(job.extra_xml)));
        return std::move(text_);
    }

private:
    template <class... Values>
    void line(std::string_view keyword, fmt::format_string<const Values&...> format, const Values&... values)
    {
        text_ += job_line(keyword, fmt::format(format, values...));
    }

    /// Each number is followed by a blank.
    template <class Numbers>
    void list(std::string_view keyword, std::string_view number_format, const Numbers& numbers)
    {
        std::string value = " ";
        for (const auto number : numbers)
            value += fmt::format(fmt::runtime(number_format), number) + ' ';
        text_ += job_line(keyword, value);
    }

    void flag(std::string_view keyword, bool set)
    {
        if (set)
            line(keyword, " 1");
    }

    void name(std::string_view keyword, const std::string& value)
    {
        if (!value.empty())
            line(keyword, "{}", value);
    }

    void box(std::string_view keyword, const JobBox& box)
    {
        line(keyword, " {} {} {} {}", box.left, box.top, box.width, box.height);
    }

    void profile(const keywords::Profile& keyword, const JobProfile& profile)
    {
        if (profile.name.empty())
            return;
        name(keyword.name, profile.name);
        line(keyword.intent, "{}", profile.intent);
    }

    void block(const keywords::Block& keyword, const std::string& encoded)
    {
        text_ += job_block(keyword.continued, keyword.last, encoded);
    }

    void header(const JobHeaderRecord& header);
    void page(const JobHeaderRecord& header);
    void region(const JobRegionRecord& region);
    void separation(const JobSeparation& plane);
    void placement(const JobPlacement& placement);
    void corrections(const JobCorrections& corrections);
    void profiles(const JobProfiles& profiles);
    void toning(const JobToning& toning);
    void effects(const JobRegionRecord& region);

    std::string text_;
};

void JobWriter::header(const JobHeaderRecord& header)
{
    line("JOBNAME", "{}", header.job_name);
    line("HOSTNAME", "{}", header.host_name);
    line("IMAGES", "{}", header.images);
    line("COPIES", "{}", header.copies);
    line("PRINTER TYPE", "{}", header.printer_type);
    line("MEDIA TYPE", "{}", header.media_type);
    line("INKSET", "{}", header.ink_set);
    line("PAPERSRC", "{}", header.paper_source);
    name("PRINT_TO_FILE", header.print_to_file.value_or(""));
    page(header);
    line("DPI", "{:g}", header.dpi);
    line("INTERP", "{}", header.interpolation);
    line("AUTOCUT", "{:d}", header.autocut);
    line("CUTSHEET", "{:d}", header.cut_sheet);
    line("INKEDAREA", "{:d}", header.inked_area);
    name("MEDIANAME", header.media_name);
    line("BORDERLESS", "{:d}", header.borderless);
    line("CENTERMARGINS", "{:d}", header.center_margins);
    if (const auto& marks = header.crop_marks) {
        line("CROPMARKS", " {:.4f} {:.4f} {:.4f} {:.4f}", marks->distance, marks->thickness, marks->length, marks->cut);
        line("CROP_DISTANCES", " {:.4f} {:.4f}", marks->distance_bottom, marks->distance_left_right);
    }
    name("EXTRA_PARAMS", header.extra_params);
}

void JobWriter::page(const JobHeaderRecord& header)
{
    line("PAGES", "{}", header.pages.size());
    for (const JobPageEntry& page : header.pages)
        line("PAGE", " {:.2f} {:.2f} {:.2f} {:.2f}", page.x, page.y, page.width, page.length);
    if (const auto& margin = header.margins)
        line("PAGE_MARGINS", " {:.3f} {:.3f} {:.3f} {:.3f}", margin->left, margin->right, margin->top, margin->bottom);
    line("MEDIA SIZE", "{}", header.media_size ? std::to_string(*header.media_size) : "");
    line("CUSTOM SIZE", " {:.2f} {:.2f}", header.custom_width_in, header.custom_length_in);
}

void JobWriter::region(const JobRegionRecord& region)
{
    const bool is_page = region.file_kind == FileKind::Pdf;
    line("REGION", "{}", region.number);
    line("FILENAME", "{}", region.file_name);
    line("FILETYPE", "{}", static_cast<int>(region.file_kind));
    if (is_page)
        line("PAGENUMBER", " {}", region.page_number);
    if (!region.separations.empty())
        line("SEPARATIONS", " {}", region.separations.size());
    for (const JobSeparation& plane : region.separations)
        separation(plane);
    flag("IS_IN_TEMPLATE", region.in_template);
    flag("DENY_CROPMARKS", region.deny_crop_marks);
    flag("BORDER", region.border);
    flag("BACKGROUND", region.background);
    placement(region.placement);
    if (is_page)
        line("PSSCALE", " {:g} {:g}", region.page_scale[0], region.page_scale[1]);
    line("ROTATE", "{}", region.placement.rotation);
    if (region.flip.value_or(0) != 0)
        line("FLIP", "{}", *region.flip);
    line("TILEMODE", "{}", region.placement.tile_mode);
    corrections(region.corrections);
    line("INKREDUCTION", " {}", fmt::format("{}", fmt::join(region.ink_reduction, " ")));
    profiles(region.profiles);
    toning(region.toning);
    effects(region);
}

void JobWriter::separation(const JobSeparation& plane)
{
    line("SEPARATION", "{}", plane.name);
    line("HALFTONE_PARAMS", " {} {:g} {:g}", plane.spot_shape, plane.lines_per_inch, plane.angle_degrees);
    line("SEPARATION_ADDENDUM", "{}", plane.addendum);
    line("SEPARATION_PLANES_NUM", "{}", plane.plane_count);
    line("INDEX_OF_SEPARATION", "{}", plane.index);
    placement(plane.placement);
    line("TILEMODE", "{}", plane.placement.tile_mode);
    line("ROTATE", "{}", plane.placement.rotation);
}

void JobWriter::placement(const JobPlacement& placement)
{
    box("POSITION", placement.position);
    if (placement.crop)
        box("CROP", *placement.crop);
    line("TILEX", "{:.4f}", placement.across.start);
    line("TILEY", "{:.4f}", placement.down.start);
    line("TILEDWIDTH", "{:.4f}", placement.across.extent);
    line("TILEDHEIGHT", "{:.4f}", placement.down.extent);
    line("TILESX", "{:.2f}", placement.across.copies);
    line("TILESY", "{:.2f}", placement.down.copies);
    line("TILEIMGWIDTH", "{:.3f}", placement.across.copy_size);
    line("TILEIMGHEIGHT", "{:.3f}", placement.down.copy_size);
    line("TILEXSPACE", "{:.3f}", placement.across.spacing);
    line("TILEYSPACE", "{:.3f}", placement.down.spacing);
}

void JobWriter::corrections(const JobCorrections& corrections)
{
    line("CLRSAT", " {:.5f}", corrections.saturation);
    for (std::size_t row = 0; row < keywords::kColourWheel.size(); ++row)
        list(keywords::kColourWheel[row], "{:.5f}", corrections.colour_wheel[row]);
    for (std::size_t row = 0; row < keywords::kPastelWheel.size(); ++row)
        list(keywords::kPastelWheel[row], "{:.5f}", corrections.pastel_wheel[row]);
    for (std::size_t index = 0; index < keywords::kCurves.size(); ++index) {
        const keywords::Curve& keyword = keywords::kCurves[index];
        const JobCurve& curve = corrections.curves[index];
        line(keyword.count, " {}", curve.x.size());
        list(keyword.x, "{:g}", curve.x);
        list(keyword.y, "{:g}", curve.y);
    }
    line("MODE", " {}", corrections.curve_mode);
}

void JobWriter::profiles(const JobProfiles& profiles)
{
    name("OUTPUTPROFILE", profiles.printer);
    name("ICCPRINTERPROFILE", profiles.printer);
    line("INPUTINTENT", "{}", profiles.input.intent);
    name("INPUTPROFILE", profiles.input.name);
    profile(keywords::kRgbProfile, profiles.rgb);
    profile(keywords::kCmykProfile, profiles.cmyk);
    profile(keywords::kGrayProfile, profiles.gray);
    profile(keywords::kProofer, profiles.proofer);
    profile(keywords::kIccProofer, profiles.proofer);
    name("COLORIZEPROFILE", profiles.colorize_profile);
    flag("COLORIZE", profiles.colorize);
    name("ICCCOLORIZEPROFILE", profiles.colorize_profile);
    if (profiles.apply_embedded) {
        name("ICCBITMAPEMBEDDEDPROFILE", *profiles.apply_embedded ? "Apply" : "Ignore");
        line("ICCBITMAPEMBEDDEDINTENT", "{}", profiles.embedded_intent);
    }
}

void JobWriter::toning(const JobToning& toning)
{
    list("GRAYAB", "{}", toning.gray_ab);
    line("GRAYNUMRANGES", " {}", toning.gray_range_count);
    line("GRAYRANGES", " {:g} {:g}", toning.gray_range_borders[0], toning.gray_range_borders[1]);
    line("MONBLKPT", " {}", toning.black_point);
    line("USE_GLOBAL_TONING", " {:d}", toning.global);
    if (toning.global) {
        list("GT_VALUES", "{:g}", toning.global_values);
        line("GT_BLEND", " {}", toning.global_blend);
    }
}

void JobWriter::effects(const JobRegionRecord& region)
{
    if (region.profiles.contrast)
        line("ICCCONTRAST", " {:g}", *region.profiles.contrast);
    flag("USE_ALPHA_SIGNATURE", region.use_alpha);
    if (region.opacity < 1)
        line("REGION_ALPHA", " {:g}", region.opacity);
    if (const auto& wrap = region.gallery_wrap)
        line("GALLERY_WRAP", " {:g} {:g}", (*wrap)[0], (*wrap)[1]);
    flag("ENCLOSED_IN_BOUNDARY", region.enclosed_in_boundary);
    flag("BOUNDARY", region.boundary);
    if (region.sharpening)
        line("SHARPEN", " {:.0f} {:g}", region.sharpening->radius, region.sharpening->amount);
    flag("ANNOTATION", region.annotation);
    flag("LUMERIS", region.exchange_image);
}

} // namespace

std::string write_job(const JobDescription& job, std::string_view cut_block)
{
    return JobWriter().write(job, cut_block);
}

} // namespace ov
