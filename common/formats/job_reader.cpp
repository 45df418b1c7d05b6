/*
 * Turns the keyword lines of a parsed job text into plain records. The helpers fill records that
 * start with their defaults, so a missing line leaves the default in place. parse_job reads the
 * header first, since its image count bounds the loop over the region blocks, and the two encoded
 * blocks last. Within a region the colour planes are read before the placement, because both use
 * the same keywords. The functions at the end list or count the files that a finished record
 * refers to.
 */
#include "formats/job_description.h"
#include "formats/job_keywords.h"
#include "formats/text_codecs.h"

#include <algorithm>

namespace ov {
namespace {

namespace keywords = job_keywords;

/// Reads as many of the fields as `value` has numbers for.
void read_leading(std::string_view value, std::initializer_list<float*> fields)
{
    // Each number is taken off the front of `value`, so the pointers must be in the order of the
    // line. For a page, "1 2" sets x and y and leaves width and length at 0.
    for (float* field : fields) {
        const std::optional<float> number = scan_number<float>(value);
        if (!number)
            return;
        *field = *number;
    }
}

/// The page lines are known by their position, whatever keyword they carry.
std::vector<JobPageEntry> read_pages(const JobText& text, const JobFields& fields)
{
    int count = 0;
    if (!fields.read("PAGES", count))
        return {};
    std::vector<JobPageEntry> pages;
    for (std::size_t line = *text.find_keyword("PAGES") + 1; line < text.size() && std::ssize(pages) < count; ++line) {
        JobPageEntry& page = pages.emplace_back();
        read_leading(text.value(line), {&page.x, &page.y, &page.width, &page.length});
    }
    return pages;
}

std::optional<JobCropMarks> read_crop_marks(const JobFields& fields)
{
    std::string value;
    if (!fields.read("CROPMARKS", value))
        return std::nullopt;
    JobCropMarks marks;
    read_leading(value, {&marks.distance, &marks.thickness, &marks.length, &marks.cut});
    // Must stand between the two reads: the bottom and side distances follow the common one unless
    // CROP_DISTANCES overrides them. A distance of 0.25 without that line gives 0.25 for all
    // three.
    marks.distance_bottom = marks.distance_left_right = marks.distance;
    fields.read("CROP_DISTANCES", marks.distance_bottom, marks.distance_left_right);
    return marks;
}

void read_foreign(const JobFields& fields, JobHeaderRecord::Foreign& foreign)
{
    fields.read("DRIVER", foreign.driver);
    fields.read("DRIVER_ARGS", foreign.driver_arguments);
    foreign.to_disk = fields.has("TODISK");
    fields.read("COLOR MODEL", foreign.colour_model);
    fields.read("FEEDADJ", foreign.feed_adjust);
    fields.read("FEEDOFFSET", foreign.feed_offset);
    fields.read("ANNOTATION", foreign.annotation);
    fields.read("TEMPLATESINUSE", foreign.templates_in_use);
    fields.read("CUTMETHOD", foreign.cut_method);
}

JobPlacement read_placement(const JobFields& fields)
{
    JobPlacement placement;
    JobBox& position = placement.position;
    fields.read("POSITION", position.left, position.top, position.width, position.height);
    // Zeros replace JobBox's default size of -1, which has a meaning only in a position. Without a
    // CROP line `crop` stays empty.
    if (JobBox crop{0, 0, 0, 0}; fields.read("CROP", crop.left, crop.top, crop.width, crop.height))
        placement.crop = crop;
    fields.read("TILEX", placement.across.start);
    fields.read("TILEY", placement.down.start);
    fields.read("TILEDWIDTH", placement.across.extent);
    fields.read("TILEDHEIGHT", placement.down.extent);
    fields.read("TILESX", placement.across.copies);
    fields.read("TILESY", placement.down.copies);
    fields.read("TILEIMGWIDTH", placement.across.copy_size);
    fields.read("TILEIMGHEIGHT", placement.down.copy_size);
    fields.read("TILEXSPACE", placement.across.spacing);
    fields.read("TILEYSPACE", placement.down.spacing);
    fields.read("TILEMODE", placement.tile_mode);
    fields.read("ROTATE", placement.rotation);
    return placement;
}

/// Reads the plane entries and moves `rest` past them: they repeat the keywords of the block's own placement.
std::vector<JobSeparation> read_separations(const JobText& text, LineRange& rest, UnreadableLines* unreadable)
{
    int count = 0;
    JobFields(text, rest, unreadable).read("SEPARATIONS", count);
    std::vector<JobSeparation> planes;
    // Ends early when the block holds fewer entries than SEPARATIONS announces.
    while (std::ssize(planes) < count) {
        const std::optional<std::size_t> first = text.find_keyword("SEPARATION", rest);
        if (!first)
            break;
        const std::size_t next = text.find_keyword("SEPARATION", {*first + 1, rest.end}).value_or(rest.end);
        const std::size_t last = text.find_keyword("ROTATE", {*first, next}).value_or(next - 1);
        const JobFields fields(text, {*first, last + 1}, unreadable);
        JobSeparation& plane = planes.emplace_back();
        fields.read("SEPARATION", plane.name);
        fields.read("HALFTONE_PARAMS", plane.spot_shape, plane.lines_per_inch, plane.angle_degrees);
        fields.read("SEPARATION_ADDENDUM", plane.addendum);
        fields.read("SEPARATION_PLANES_NUM", plane.plane_count);
        fields.read("INDEX_OF_SEPARATION", plane.index);
        plane.placement = read_placement(fields);
        rest.begin = last + 1;
    }
    return planes;
}

/// The identity unless the block gives every knot.
JobCurve read_curve(const JobFields& fields, const keywords::Curve& keyword)
{
    constexpr float kUnread = -1e30f;
    int count = static_cast<int>(JobCurve().x.size());
    fields.read(keyword.count, count);
    // The clamp comes before the cast, which would turn a negative count into a huge size. A count
    // of 20 is cut to 17 knots; without a count line there are 3.
    const std::vector<float> unread(static_cast<std::size_t>(std::clamp(count, 0, JobCurve::kMaxKnots)), kUnread);
    JobCurve curve{unread, unread};
    fields.read_list(keyword.x, std::span(curve.x));
    fields.read_list(keyword.y, std::span(curve.y));
    // A list that still equals `unread` was not filled, and then the other one is dropped as well,
    // so x and y are not mixed from the block and the identity. A count of 0 makes `unread` empty
    // and gives a curve without knots; the comparisons alone would turn it into the identity.
    return unread.empty() || (curve.x != unread && curve.y != unread) ? curve : JobCurve();
}

JobCorrections read_corrections(const JobFields& fields)
{
    JobCorrections corrections;
    fields.read("CLRSAT", corrections.saturation);
    for (std::size_t row = 0; row < keywords::kColourWheel.size(); ++row) {
        fields.read(keywords::kColourWheel[row], corrections.colour_wheel[row]);
        fields.read(keywords::kPastelWheel[row], corrections.pastel_wheel[row]);
    }
    for (std::size_t curve = 0; curve < keywords::kCurves.size(); ++curve)
        corrections.curves[curve] = read_curve(fields, keywords::kCurves[curve]);
    fields.read("MODE", corrections.curve_mode);
    return corrections;
}

// Name and intent are read independently: a block that gives one of them leaves the other as
// `profile` already had it.
void read_profile(const JobFields& fields, const keywords::Profile& keyword, JobProfile& profile)
{
    fields.read(keyword.name, profile.name);
    fields.read(keyword.intent, profile.intent);
}

JobProfiles read_profiles(const JobFields& fields)
{
    JobProfiles profiles;
    fields.read("OUTPUTPROFILE", profiles.printer);
    // Fills the same field as the line above, so the order decides: when a block has both
    // keywords, the ICC one wins. The two proofer reads below work the same way.
    fields.read("ICCPRINTERPROFILE", profiles.printer);
    read_profile(fields, {"INPUTPROFILE", "INPUTINTENT"}, profiles.input);
    read_profile(fields, keywords::kRgbProfile, profiles.rgb);
    read_profile(fields, keywords::kCmykProfile, profiles.cmyk);
    read_profile(fields, keywords::kGrayProfile, profiles.gray);
    read_profile(fields, keywords::kProofer, profiles.proofer);
    read_profile(fields, keywords::kIccProofer, profiles.proofer);
    fields.read("COLORIZEPROFILE", profiles.colorize_profile);
    fields.read("COLORIZE", profiles.colorize);
    // Just the exact word "Apply", trimmed of surrounding space, gives true. Another word gives
    // false, and without the line the field stays empty.
    if (std::string word; fields.read("ICCBITMAPEMBEDDEDPROFILE", word))
        profiles.apply_embedded = trim(word) == "Apply";
    fields.read("ICCBITMAPEMBEDDEDINTENT", profiles.embedded_intent);
    // A value outside the range is dropped, not clamped: 1.5 leaves `contrast` empty, while 0 is
    // stored.
    if (float contrast = 0; fields.read("ICCCONTRAST", contrast) && contrast >= -1 && contrast <= 1)
        profiles.contrast = contrast;
    return profiles;
}

JobToning read_toning(const JobFields& fields)
{
    // Lies within the range of int, because converting a float that int cannot hold is undefined.
    // The conversion drops the fraction: 99.7 becomes 99.
    constexpr float kLargestBlend = 1e9f;
    JobToning toning;
    fields.read("GRAYAB", toning.gray_ab);
    // The result is kept because a count of 0 in the text looks the same as the default.
    toning.gray_range_count_given = fields.read("GRAYNUMRANGES", toning.gray_range_count);
    toning.gray_range_borders_given = fields.read("GRAYRANGES", toning.gray_range_borders);
    fields.read("MONBLKPT", toning.black_point);
    fields.read("USE_GLOBAL_TONING", toning.global);
    fields.read("GT_VALUES", toning.global_values);
    // It is written as a real number, and the integer that "1e-05" begins with is not its integer part.
    if (float blend = 0; fields.read("GT_BLEND", blend))
        toning.global_blend = static_cast<int>(std::clamp(blend, -kLargestBlend, kLargestBlend));
    return toning;
}

void read_roles(const JobFields& fields, JobRegionRecord& region)
{
    fields.read("IS_IN_TEMPLATE", region.in_template);
    fields.read("DENY_CROPMARKS", region.deny_crop_marks);
    fields.read("BORDER", region.border);
    fields.read("BACKGROUND", region.background);
    fields.read("ENCLOSED_IN_BOUNDARY", region.enclosed_in_boundary);
    fields.read("BOUNDARY", region.boundary);
    fields.read("ANNOTATION", region.annotation);
    fields.read("LUMERIS", region.exchange_image);
}

void read_foreign(const JobFields& fields, JobRegionRecord::Foreign& foreign)
{
    foreign.stepped = fields.read("XSTEP", foreign.step_across);
    // Not `||`, which would skip this read once XSTEP was found and leave `step_down` at 0.
    foreign.stepped |= fields.read("YSTEP", foreign.step_down);
    fields.read("HIGHLIGHTCAST", foreign.highlight_cast);
    fields.read("SHADOWCAST", foreign.shadow_cast);
    fields.read("HIGHLIGHTCASTCTL", foreign.highlight_cast_control);
    fields.read("SHADOWCASTCTL", foreign.shadow_cast_control);
    fields.read("ISGRADCURVENEG", foreign.curve_negative[0]);
    fields.read("ISREDCURVENEG", foreign.curve_negative[1]);
    fields.read("ISGREENCURVENEG", foreign.curve_negative[2]);
    fields.read("ISBLUECURVENEG", foreign.curve_negative[3]);
    fields.read("REDLIMITS", foreign.limits[0]);
    fields.read("GREENLIMITS", foreign.limits[1]);
    fields.read("BLUELIMITS", foreign.limits[2]);
    fields.read("ISREGNEG", foreign.negative);
    fields.read("CLRBRIGHTNESS", foreign.brightness);
    fields.read("CLRCONTRAST", foreign.contrast);
    fields.read("CATCHANGLE", foreign.catch_angle);
    read_profile(fields, {"ICCVECTORRGBPROFILE", "ICCVECTORRGBINTENT"}, foreign.vector_rgb);
    read_profile(fields, {"ICCVECTORCMYKPROFILE", "ICCVECTORCMYKINTENT"}, foreign.vector_cmyk);
    fields.read("ICCVECTORPALETTE", foreign.vector_palette);
    fields.read("ICCBITMAPLABINTENT", foreign.lab_intent);
    fields.read("OVERSAMPLE", foreign.oversample);
    fields.read("EPSSIZE", foreign.eps_size);
}

JobRegionRecord read_region(const JobText& text, LineRange block, UnreadableLines* unreadable)
{
    // Spans the whole block, plane entries included, so it must not be used for keywords that the
    // planes repeat.
    const JobFields fields(text, block, unreadable);
    JobRegionRecord region;
    fields.read("REGION", region.number);
    fields.read("FILENAME", region.file_name);
    // The enumeration has a fixed underlying type and can hold every int, so a number without an
    // enumerator, such as 42, is kept as it is.
    if (int kind = 0; fields.read("FILETYPE", kind))
        region.file_kind = FileKind{kind};
    fields.read("PAGENUMBER", region.page_number);

    // A copy that read_separations moves past the planes, so that call must precede
    // read_placement. Over the whole block, POSITION or ROTATE could be found in a plane's entry
    // instead.
    LineRange after_planes = block;
    region.separations = read_separations(text, after_planes, unreadable);
    region.placement = read_placement(JobFields(text, after_planes, unreadable));
    fields.read("PSSCALE", region.page_scale);
    if (char letter = 0; fields.read("FLIP", letter))
        region.flip = letter;

    region.corrections = read_corrections(fields);
    fields.read("INKREDUCTION", region.ink_reduction);
    region.profiles = read_profiles(fields);
    region.toning = read_toning(fields);
    if (JobSharpening sharpening; fields.read("SHARPEN", sharpening.radius, sharpening.amount))
        region.sharpening = sharpening;
    fields.read("USE_ALPHA_SIGNATURE", region.use_alpha);
    fields.read("REGION_ALPHA", region.opacity);
    if (std::array<float, 2> wrap = {-1, -1}; fields.read("GALLERY_WRAP", wrap))
        region.gallery_wrap = wrap;
    read_roles(fields, region);
    read_foreign(fields, region.foreign);
    return region;
}

// A block that does not decode gives empty bytes, and its last line is reported. `decode` must
// accept an empty text, which is what a job without the block passes. A failure then means that
// joined_block returned some text, which it does only if the last keyword exists, so the lookup
// can be dereferenced.
Bytes read_block(const JobText& text, const keywords::Block& keyword, std::optional<Bytes> (*decode)(std::string_view),
                 UnreadableLines* unreadable)
{
    const std::optional<Bytes> bytes = decode(text.joined_block(keyword.continued, keyword.last).value_or(""));
    if (!bytes && unreadable)
        unreadable->push_back(text.line(*text.find_keyword(keyword.last)));
    return bytes.value_or(Bytes());
}

} // namespace

JobHeaderRecord parse_job_header(const JobText& text, UnreadableLines* unreadable)
{
    const JobFields fields(text, {}, unreadable);
    JobHeaderRecord header;
    fields.read("JOBNAME", header.job_name);
    fields.read("HOSTNAME", header.host_name);
    fields.read("IMAGES", header.images);
    fields.read("COPIES", header.copies);
    fields.read("PRINTER TYPE", header.printer_type);
    fields.read("MEDIA TYPE", header.media_type);
    fields.read("INKSET", header.ink_set);
    fields.read("PAPERSRC", header.paper_source);
    fields.read("PRINT_TO_FILE", header.print_to_file);
    header.pages = read_pages(text, fields);
    if (JobPageMargins margins; fields.read("PAGE_MARGINS", margins.left, margins.right, margins.top, margins.bottom))
        header.margins = margins;
    // The field is assigned even when the value holds no number, which leaves it empty; the
    // callback's result tells whether the value could be read. A value of -2 is kCustomMediaSize.
    fields.read_with("MEDIA SIZE", [&](std::string_view value) {
        header.media_size = leading_number<int>(value);
        return header.media_size.has_value();
    });
    fields.read("CUSTOM SIZE", header.custom_width_in, header.custom_length_in);
    fields.read("DPI", header.dpi);
    fields.read("INTERP", header.interpolation);
    fields.read("AUTOCUT", header.autocut);
    fields.read("CUTSHEET", header.cut_sheet);
    fields.read("INKEDAREA", header.inked_area);
    fields.read("MEDIANAME", header.media_name);
    fields.read("BORDERLESS", header.borderless);
    fields.read("CENTERMARGINS", header.center_margins);
    header.crop_marks = read_crop_marks(fields);
    fields.read("EXTRA_PARAMS", header.extra_params);
    read_foreign(fields, header.foreign);
    return header;
}

JobRegionRecord parse_region(const JobText& text, int number, UnreadableLines* unreadable)
{
    const std::span<const std::size_t> blocks = text.find_all("REGION");
    // `blocks` also holds REGION lines without a readable number, which find_region cannot return.
    // With blocks 0 and 1, a request for 5 reads block 1.
    const LineRange last = blocks.empty() ? LineRange{0, text.size()} : text.region_at(blocks.back());
    return read_region(text, text.find_region(number).value_or(last), unreadable);
}

JobDescription parse_job(const JobText& text, UnreadableLines* unreadable)
{
    JobDescription job;
    job.header = parse_job_header(text, unreadable);
    // The lookup must come first, since parse_region would fall back to the last block and add it
    // again for a missing number. IMAGES:4 with blocks 0, 1 and 3 gives regions 0 and 1. They
    // follow their numbers, not their place in the text.
    for (int number = 0; number < job.header.images && text.find_region(number); ++number)
        job.regions.push_back(parse_region(text, number, unreadable));
    job.printer_context = read_block(text, keywords::kContextBlock, decode_hex, unreadable);
    const Bytes xml = read_block(text, keywords::kXmlBlock, decode_base64, unreadable);
    job.extra_xml.assign(xml.begin(), xml.end());
    return job;
}

// Repeated names stay in, since dropping one would shift the numbers after it: two blocks with the
// same picture are images 0 and 1. A block without a FILENAME line counts too, under the default
// name "stdin".
std::vector<std::string> image_files(const JobDescription& job)
{
    std::vector<std::string> files;
    for (const JobRegionRecord& region : job.regions)
        if (region.names_image_file())
            files.push_back(region.file_name);
    return files;
}

std::size_t side_file_count(const JobDescription& job)
{
    return static_cast<std::size_t>(std::count_if(job.regions.begin(), job.regions.end(),
                                                  [](const auto& region) { return region.has_side_file(); }));
}

// A name that starts with a slash counts as a path. Each path is listed once, in order of first
// use; the vector profiles in `foreign` are not looked at.
std::vector<std::string> outside_profiles(const JobDescription& job)
{
    std::vector<std::string> files;
    for (const JobRegionRecord& region : job.regions) {
        const JobProfiles& named = region.profiles;
        for (const std::string* name : {&named.printer, &named.input.name, &named.rgb.name, &named.cmyk.name,
                                        &named.gray.name, &named.proofer.name, &named.colorize_profile})
            if (name->starts_with('/') && std::find(files.begin(), files.end(), *name) == files.end())
                files.push_back(*name);
    }
    return files;
}

} // namespace ov
