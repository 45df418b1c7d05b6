// A job description as plain records: the header and one record for each region block. See docs/formats/job.md.
#pragma once

#include "formats/job_text.h"
#include "platform/bytes.h"

namespace ov {

/// Inches.
struct JobPageEntry {
    float x = 0;
    float y = 0;
    float width = 0;
    float length = 0;

    bool operator==(const JobPageEntry&) const = default;
};

/// Inches, as the printer describes the page size. A borderless size has negative ones.
struct JobPageMargins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const JobPageMargins&) const = default;
};

/// Inches.
struct JobCropMarks {
    float distance = 0;
    float thickness = 0;
    float length = 0;
    float cut = 0;
    float distance_bottom = 0;
    float distance_left_right = 0;

    bool operator==(const JobCropMarks&) const = default;
};

struct JobHeaderRecord {
    static constexpr int kCustomMediaSize = -2;

    std::string job_name;
    std::string host_name = "OSX_Host";
    /// The number of region blocks.
    int images = 1;
    int copies = 1;
    int printer_type = -1;
    /// The print quality.
    int media_type = 0;
    int ink_set = -1;
    int paper_source = -1;
    /// The folder that gets the output instead of the printer.
    std::optional<std::string> print_to_file;
    std::vector<JobPageEntry> pages;
    std::optional<JobPageMargins> margins;
    /// One of the printer's page sizes, or kCustomMediaSize. Nothing when the line is missing or empty.
    std::optional<int> media_size;
    float custom_width_in = 8.5f;
    float custom_length_in = 11;
    float dpi = 300;
    /// 0 scales by repeating pixels.
    int interpolation = 2;
    bool autocut = false;
    bool cut_sheet = false;
    /// Trim the roll to the printed area.
    bool inked_area = true;
    std::string media_name;
    bool borderless = false;
    bool center_margins = false;
    std::optional<JobCropMarks> crop_marks;
    std::string extra_params;

    /// Settings that only other systems' descriptions carry. They are read, but neither written nor printed.
    struct Foreign {
        int driver = 0;
        std::string driver_arguments;
        bool to_disk = false;
        int colour_model = 1;
        int feed_adjust = 0;
        int feed_offset = 0;
        int annotation = 0;
        int templates_in_use = 0;
        int cut_method = -1;

        bool operator==(const Foreign&) const = default;
    } foreign;

    bool operator==(const JobHeaderRecord&) const = default;
};

/// The converter for a file: the values from 1 are the positions of the configuration's converter entries.
enum class FileKind : int {
    Unknown = 0,
    Tiff = 1,
    Svg = 2,
    Pdf = 3,
    Jpeg = 4,
    Photoshop = 5,
    Png = 6,
    ContourDocument = 7,
    Other = 255,
};

struct JobBox {
    /// As a width or height of a position.
    static constexpr int kNaturalSize = -1;

    int left = 0;
    int top = 0;
    int width = kNaturalSize;
    int height = kNaturalSize;

    bool operator==(const JobBox&) const = default;
};

/// Step and repeat along one axis of the page, in inches.
struct JobTileAxis {
    float start = 0;
    /// All copies with the spacing between them.
    float extent = 0;
    /// May be fractional.
    float copies = 0;
    float copy_size = 0;
    float spacing = 0;

    bool operator==(const JobTileAxis&) const = default;
};

struct JobPlacement {
    /// One copy, in dots from the corner of the printable area.
    JobBox position;
    /// Pixels of the unrotated source.
    std::optional<JobBox> crop;
    JobTileAxis across;
    JobTileAxis down;
    int tile_mode = -1;
    /// Counter-clockwise quarter turns.
    int rotation = 0;

    bool operator==(const JobPlacement&) const = default;
};

struct JobSeparation {
    std::string name;
    int spot_shape = 0;
    float lines_per_inch = 60;
    float angle_degrees = 45;
    /// Further converter options.
    std::string addendum;
    int plane_count = 0;
    /// The position in the group's list of planes; -1 when it is not in the list.
    int index = -1;
    JobPlacement placement;

    bool operator==(const JobSeparation&) const = default;
};

/// Knots from 0 to 1; `x` and `y` have the same length.
struct JobCurve {
    static constexpr int kMaxKnots = 17;

    std::vector<float> x = {0, 0.5f, 1};
    std::vector<float> y = {0, 0.5f, 1};

    bool operator==(const JobCurve&) const = default;
};

struct JobCorrections {
    /// The red, green and blue rows.
    using Wheel = std::array<std::array<float, 6>, 3>;

    float saturation = 1;
    Wheel colour_wheel{};
    Wheel pastel_wheel{};
    /// Overall, red, green, blue and black.
    std::array<JobCurve, 5> curves;
    int curve_mode = 1;

    bool operator==(const JobCorrections&) const = default;
};

struct JobToning {
    static constexpr int kNeutral = 32768;

    std::array<int, 8> gray_ab = {kNeutral, kNeutral, kNeutral, kNeutral, kNeutral, kNeutral, kNeutral, kNeutral};
    int gray_range_count = 0;
    std::array<float, 2> gray_range_borders{};
    int black_point = 100;
    bool global = false;
    std::array<float, 6> global_values{};
    int global_blend = 0;
    /// Whether the job had the lines "GRAYNUMRANGES" and "GRAYRANGES": without them the engine prints three ranges at
    /// its own limits; with them 0 ranges is a single tint for the whole ramp.
    bool gray_range_count_given = false;
    bool gray_range_borders_given = false;

    bool operator==(const JobToning&) const = default;
};

/// A profile's file name or path, empty for none, and the rendering intent that goes with it.
struct JobProfile {
    std::string name;
    int intent = 0;

    bool operator==(const JobProfile&) const = default;
};

/// Where a setting has a keyword with and one without "ICC" in front, either is read and both are written.
struct JobProfiles {
    /// Stands for a profile whose file the writer did not find.
    static constexpr std::string_view kNotRecognized = "NotRecognized";

    std::string printer;
    JobProfile input;
    /// For content of one colour space.
    JobProfile rgb;
    JobProfile cmyk;
    JobProfile gray;
    JobProfile proofer;
    std::string colorize_profile;
    bool colorize = false;
    /// Whether the file's own profile is applied; nothing when the block does not say.
    std::optional<bool> apply_embedded;
    int embedded_intent = 0;
    /// From -1 to 1; nothing when the correction is off or the value lies outside.
    std::optional<float> contrast;

    bool operator==(const JobProfiles&) const = default;
};

struct JobSharpening {
    float radius = 0;
    float amount = 0;

    bool operator==(const JobSharpening&) const = default;
};

struct JobRegionRecord {
    /// File names that stand for a picture which travels with the job as a side file.
    static constexpr std::string_view kTextRegion = "TextRegion";
    static constexpr std::string_view kMetaRegion = "MetaRegion";
    /// The letters of `flip`.
    static constexpr char kFlipTopToBottom = 'l';
    static constexpr char kFlipLeftToRight = 't';

    int number = 1;
    std::string file_name = "stdin";
    FileKind file_kind = FileKind::Unknown;
    int page_number = 0;
    std::vector<JobSeparation> separations;
    JobPlacement placement;
    /// Across and down, for a PDF page.
    std::array<float, 2> page_scale = {1, 1};
    /// Nothing when not mirrored; 0 when the line has no letter.
    std::optional<char> flip;
    JobCorrections corrections;
    std::array<int, 8> ink_reduction = {100, 100, 100, 100, 100, 100, 100, 100};
    JobProfiles profiles;
    JobToning toning;
    std::optional<JobSharpening> sharpening;
    bool use_alpha = false;
    float opacity = 1;
    /// The wrap's depth across and down, as fractions of the picture.
    std::optional<std::array<float, 2>> gallery_wrap;

    bool in_template = false;
    bool deny_crop_marks = false;
    bool border = false;
    bool background = false;
    bool enclosed_in_boundary = false;
    bool boundary = false;
    bool annotation = false;
    bool exchange_image = false;

    /// Settings that only other systems' descriptions carry. They are read, but neither written nor printed.
    struct Foreign {
        bool stepped = false;
        int step_across = 0;
        int step_down = 0;
        std::array<double, 3> highlight_cast{};
        std::array<double, 3> shadow_cast{};
        int highlight_cast_control = 2;
        int shadow_cast_control = 2;
        /// Overall, red, green and blue.
        std::array<bool, 4> curve_negative{};
        /// Red, green and blue.
        std::array<std::array<float, 2>, 3> limits = {{{255, 0.5f}, {255, 0.5f}, {255, 0.5f}}};
        bool negative = false;
        float brightness = 0.5f;
        float contrast = 0.5f;
        float catch_angle = 1;
        JobProfile vector_rgb;
        JobProfile vector_cmyk;
        std::string vector_palette;
        int lab_intent = 0;
        int oversample = 1;
        std::array<float, 2> eps_size = {-1, -1};

        bool operator==(const Foreign&) const = default;
    } foreign;

    /// A job's transferred images are numbered from 0 over the blocks that name an image file, in block order, and its
    /// side files likewise over the blocks that have one. A block with an empty name has neither.
    bool has_side_file() const { return file_name == kTextRegion || file_name == kMetaRegion; }
    bool names_image_file() const { return !file_name.empty() && !has_side_file(); }

    bool operator==(const JobRegionRecord&) const = default;
};

struct JobDescription {
    JobHeaderRecord header;
    /// Block 0, the topmost, first.
    std::vector<JobRegionRecord> regions;
    /// For printers that a system driver drives.
    Bytes printer_context;
    std::string extra_xml;

    bool operator==(const JobDescription&) const = default;
};

JobHeaderRecord parse_job_header(const JobText& text, UnreadableLines* unreadable = nullptr);
/// When no block has this number the last block is read, or the whole text if there is none; the record's own number
/// then differs.
JobRegionRecord parse_region(const JobText& text, int number, UnreadableLines* unreadable = nullptr);
/// The regions end before the first number that no block carries, so there may be fewer than `header.images`.
JobDescription parse_job(const JobText& text, UnreadableLines* unreadable = nullptr);

/// The image files and how many side files a job has; the position in the list is a transferred image's number.
std::vector<std::string> image_files(const JobDescription& job);
std::size_t side_file_count(const JobDescription& job);
/// The profiles that the job names by a path of their own, rather than by a name in the data root's colour folder.
std::vector<std::string> outside_profiles(const JobDescription& job);

/// The text in the layout program's order and number formats. `cut_block` is ready-made lines that follow the header.
/// Throws std::invalid_argument for a name with a line end in it.
std::string write_job(const JobDescription& job, std::string_view cut_block = {});

} // namespace ov
