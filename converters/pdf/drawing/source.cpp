#include "converters/pdf/drawing/source.h"

#include "platform/files.h"

#include <Annot.h>
#include <ErrorCodes.h>
#include <OutputDev.h>
#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ov::pdf {
namespace {

/// Poppler draws on past any damage and only reports it. Most reports are about harmless sloppiness; these mean
/// that something is missing from the page.
constexpr std::string_view kSignsOfLostContent[] = {
    "flate stream", "LZW stream",      "JBIG2 stream", "Unknown filter",  "Weird page contents",  "Page contents",
    "XObject '",    "XObject subtype", "Bad form",     "Unknown pattern", "Bad image parameters", "Bad color space",
};
/// These mean that Poppler drew text with a font of its own choice, or without the font that the page names: the
/// page is printed as Poppler draws it, and the report goes with it.
constexpr std::string_view kSignsOfSubstitution[] = {
    "Unknown font tag", "No font in", "Couldn't find a font", "Couldn't create a font", "font file may be invalid",
};

/// The run that this thread is drawing. Poppler's one error callback carries no context.
thread_local DrawingRun* current_run = nullptr;

void hear_error(ErrorCategory, Goffset, const char* message)
{
    const auto is_in_message = [&](std::string_view sign) { return std::string_view(message).find(sign) != sign.npos; };
    if (!current_run)
        return;
    if (std::any_of(std::begin(kSignsOfLostContent), std::end(kSignsOfLostContent), is_in_message))
        current_run->report_damage(message);
    else if (std::any_of(std::begin(kSignsOfSubstitution), std::end(kSignsOfSubstitution), is_in_message))
        current_run->report_note(message);
}

std::string read_stretch(int fd, std::uint64_t offset, std::size_t length)
{
    std::string text(length, '\0');
    text.resize(read_at(fd, offset, writable_bytes_of(text)));
    return text;
}

struct FileEnds {
    bool has_header = false;
    /// Bytes of something else before the first line.
    std::size_t before_header = 0;
    bool has_end_mark = false;
    /// An object behind the last end mark.
    bool has_unfinished_revision = false;
};

/// Poppler takes any file for a PDF, and makes what it can of one that was cut short.
FileEnds look_at_both_ends(const std::filesystem::path& path)
{
    constexpr std::size_t kHeadBytes = 1024;
    constexpr std::uint64_t kTailBytes = 64 << 10;
    constexpr std::string_view kEndMark = "%%EOF";
    try {
        const Fd file = open_file(path);
        const std::size_t header = read_stretch(file.get(), 0, kHeadBytes).find("%PDF-");
        FileEnds ends{.has_header = header != std::string::npos,
                      .before_header = header == std::string::npos ? 0 : header};
        // Another kind of file is known from its first kilobyte alone, however large it is.
        if (!ends.has_header)
            return ends;
        // Every revision ends with the mark, so an object behind the last one belongs to an unfinished revision.
        // Whatever follows the last mark is read back from the end, however long it is.
        constexpr std::string_view kObject = " obj";
        bool object_behind = false;
        std::string overlap;
        for (std::uint64_t end = size_of_file(file.get()); end > 0;) {
            const std::uint64_t start = end - std::min(end, kTailBytes);
            const std::string stretch = read_stretch(file.get(), start, end - start) + overlap;
            if (const std::size_t mark = stretch.rfind(kEndMark); mark != std::string::npos) {
                ends.has_end_mark = true;
                ends.has_unfinished_revision = object_behind || stretch.find(kObject, mark) != std::string::npos;
                break;
            }
            object_behind = object_behind || stretch.find(kObject) != std::string::npos;
            // A mark or an object may begin in this stretch and end in the one after it.
            overlap = stretch.substr(0, kEndMark.size() - 1);
            end = start;
        }
        return ends;
    } catch (const std::system_error& error) {
        throw PdfError(error.code().message());
    }
}

/// From the page's own coordinates to the pixels of the view's window, y downwards.
Affine page_to_window(const Page& page, const View& view)
{
    // Fractions of the crop box from its top left corner, then turned clockwise: (x, y) becomes (1 - y, x).
    const PDFRectangle& box = *page.getCropBox();
    const double width = page.getCropWidth();
    const double height = page.getCropHeight();
    Affine m = {1 / width, 0, 0, -1 / height, -box.x1 / width, box.y2 / height};
    for (int turns = (page.getRotate() / 90 + (view.quarter_turns & 3)) % 4; turns > 0; --turns)
        m = {-m[1], m[0], -m[3], m[2], 1 - m[5], m[4]};

    return {m[0] * view.width,
            m[1] * view.height,
            m[2] * view.width,
            m[3] * view.height,
            m[4] * view.width + kPageNudge[0] - view.window.left,
            m[5] * view.height + kPageNudge[1] - view.window.top};
}

/// The first damage that reading the appearance stream of `annotation` reports.
std::optional<std::string> damage_in_appearance(const Annot& annotation)
{
    Object appearance = annotation.getAppearance();
    if (!appearance.isStream())
        return std::nullopt;
    DrawingRun probe;
    DrawingRun* const drawing = std::exchange(current_run, &probe);
    Stream* stream = appearance.getStream();
    stream->reset();
    while (stream->getChar() != EOF && !probe.failure) {
    }
    stream->close();
    current_run = drawing;
    if (!probe.failure)
        return std::nullopt;
    try {
        std::rethrow_exception(probe.failure);
    } catch (const std::exception& error) {
        constexpr std::string_view kPrefix = "the page is damaged: ";
        const std::string_view what = error.what();
        return std::string(what.starts_with(kPrefix) ? what.substr(kPrefix.size()) : what);
    }
}

/// For a note: which annotation of the page it is.
std::string annotation_name(const Annot& annotation, std::size_t index)
{
    const GooString* name = annotation.getName();
    const PDFRectangle& box = annotation.getRect();
    return fmt::format("{}{} at {:g}, {:g}", index + 1, name ? fmt::format(" ('{}')", name->toStr()) : "", box.x1,
                       box.y1);
}

} // namespace

void DrawingRun::report_damage(std::string_view what)
{
    if (!failure)
        failure = std::make_exception_ptr(PdfError(fmt::format("the page is damaged: {}", what)));
}

void DrawingRun::report_note(std::string_view what)
{
    if (std::find(notes.begin(), notes.end(), what) == notes.end())
        notes.emplace_back(what);
}

void note_on_this_page(std::string_view what)
{
    if (current_run)
        current_run->report_note(what);
}

void skip_image(Stream& stream, bool is_inline, int columns, int rows, int bits_per_pixel)
{
    if (!is_inline)
        return;
    const double bytes = std::ceil(1.0 * columns * bits_per_pixel / 8) * rows;
    stream.reset();
    stream.discardChars(static_cast<unsigned>(std::min<double>(bytes, INT_MAX)));
    stream.close();
}

Source::Source(const std::filesystem::path& path) : library_(hear_error)
{
    const FileEnds ends = look_at_both_ends(path);
    // Every converter is tried on every file, and Poppler would search all of a large file of another kind for a
    // PDF's objects before it gives up: the mark in the first kilobyte is what makes a PDF.
    if (!ends.has_header)
        throw NotPdfError("this is no PDF file");
    // Poppler keeps the callback and may also call it later, when it rebuilds the table as it draws.
    const auto rebuilt = std::make_shared<bool>(false);
    document_ = std::make_unique<PDFDoc>(std::make_unique<GooString>(path.string()), std::nullopt, std::nullopt,
                                         nullptr, [rebuilt] { *rebuilt = true; });
    const bool rebuilt_table = *rebuilt;
    // A file without its end mark is whole when Poppler finds its table of objects where the file says: one that
    // was cut short has lost it, and Poppler would make up one from what is left.
    const bool is_complete = !ends.has_unfinished_revision && (ends.has_end_mark || !rebuilt_table);
    lacks_end_mark_ = !ends.has_end_mark;
    before_header_ = ends.before_header;
    if (!is_complete)
        throw PdfError("the file is incomplete");
    if (!document_->isOk())
        throw PdfError(document_->getErrorCode() == errEncrypted ? "the file needs a password" : "the file is damaged");
}

Page& Source::load_page(int page)
{
    if (page < 0 || page >= document_->getNumPages())
        throw PdfError(fmt::format("there is no page with the index {}", page));
    Page* loaded = document_->getPage(page + 1);
    if (!loaded || !loaded->isOk() || !(loaded->getCropWidth() > 0 && loaded->getCropHeight() > 0))
        throw PdfError(fmt::format("the page with the index {} cannot be loaded", page));
    return *loaded;
}

Object Source::page_dictionary(int page)
{
    return document_->getXRef()->fetch(load_page(page).getRef());
}

PageSize Source::page_size(int page)
{
    // Pages beyond 200 inches can only be described in a larger unit.
    const Object dictionary = page_dictionary(page);
    const Object user_unit = dictionary.isDict() ? dictionary.dictLookup("UserUnit") : Object(objNull);
    const double unit_pt = user_unit.isNum() && user_unit.getNum() > 0 ? user_unit.getNum() : 1;

    const Page& loaded = load_page(page);
    PageSize size{loaded.getCropWidth() * unit_pt, loaded.getCropHeight() * unit_pt};
    if (loaded.getRotate() / 90 % 2 != 0)
        std::swap(size.width_pt, size.height_pt);
    return size;
}

void Source::draw(OutputDev& device, DrawingRun& run, const View& view)
{
    Page& page = load_page(view.page);
    if (const Object dictionary = page_dictionary(view.page);
        dictionary.isDict() && dictionary.dictLookupNF("Contents").isRef() && page.getContents().isNull())
        throw PdfError("the page is damaged: its content is missing");

    run = {.page_to_window = page_to_window(page, view)};
    if (before_header_ > 0)
        run.report_note(fmt::format("the file has {} bytes before its first line, \"%PDF-\", and is read all the same",
                                    before_header_));
    if (lacks_end_mark_)
        run.report_note("the file lacks its last line, \"%%EOF\", and is read all the same");
    const auto has_failed = [](void* watched) { return static_cast<DrawingRun*>(watched)->failure != nullptr; };
    // At 72 dpi the box is in pixels; it only sets the size of the bitmap.
    constexpr double kDpi = 72;
    const PDFRectangle box(0, 0, view.window.columns, view.window.rows);
    {
        Gfx gfx(document_.get(), &device, page.getNum(), page.getResourceDict(), kDpi, kDpi, &box, nullptr, 0,
                has_failed, &run);
        current_run = &run;
        page.display(&gfx);
        // As a viewer prints them: only those with the print flag that are not hidden, which Poppler decides. An
        // annotation lies over the page and is drawn apart from it, so one whose appearance is damaged can be left
        // out, with a note, and the page printed.
        if (Annots* annotations = page.getAnnots()) {
            const std::vector<Annot*>& all = annotations->getAnnots();
            for (std::size_t index = 0; index < all.size() && !run.failure; ++index) {
                Annot& annotation = *all[index];
                const bool printed =
                    (annotation.getFlags() & Annot::flagPrint) && !(annotation.getFlags() & Annot::flagHidden);
                if (const std::optional<std::string> damage =
                        printed ? damage_in_appearance(annotation) : std::nullopt) {
                    run.report_note(fmt::format("the annotation {} is left out, its appearance is damaged ({})",
                                                annotation_name(annotation, index), *damage));
                    continue;
                }
                annotation.draw(&gfx, true);
            }
        }
        current_run = nullptr;
    }
    if (run.failure)
        std::rethrow_exception(run.failure);
}

} // namespace ov::pdf
