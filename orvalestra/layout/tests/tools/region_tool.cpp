// Answers one request on standard input with the region arithmetic, so that tests in other languages can check it
// against their own models. The request and the answer are JSON objects; "op" names the computation.
#include "layout/model/painting/split_pieces.h"
#include "layout/records/region/region_pages.h"
#include "layout/records/region/region_tiling.h"
#include "layout/records/region/region_turn.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace ov::app {
namespace {

// Begin and end of the columns, then of the rows: ends, not sizes.
QJsonArray array_of(const imaging::Area& area)
{
    return {area.columns.begin, area.columns.end, area.rows.begin, area.rows.end};
}

// Turns the picture first and mirrors it afterwards. The answered width and height are those after
// the turns, so an odd number of turns swaps them.
QJsonObject turn(const QJsonObject& in)
{
    const int width = in["width"].toInt();
    const int height = in["height"].toInt();
    const int pixel_bytes = in["pixel_bytes"].toInt();
    QByteArray pixels = QByteArray::fromBase64(in["pixels"].toString().toLatin1());
    std::vector<std::byte> data(reinterpret_cast<const std::byte*>(pixels.constData()),
                                reinterpret_cast<const std::byte*>(pixels.constData()) + pixels.size());
    int w = width;
    int h = height;
    const int turns = in["turns"].toInt();
    // Brings any count into 0 to 3. The remainder keeps the sign in C++, hence the added 4: -1
    // becomes 3 counter-clockwise turns, 5 becomes 1 and -4 becomes 0.
    for (int i = 0; i < (turns % 4 + 4) % 4; ++i) {
        // Each turn needs the size the pixels have at that moment, so the swap follows it. A 3 by
        // 2 picture is passed as 3 by 2, then as 2 by 3; without the swap the second turn would
        // cut the rows at the wrong length.
        data = turn_pixels(data, w, h, pixel_bytes, Turn::CounterClockwise);
        std::swap(w, h);
    }
    // Left and right are those of the turned picture, since w and h are already swapped here.
    // After one quarter turn this flips along what was the source's height.
    if (in["mirror_x"].toBool())
        mirror_pixels(data, w, h, pixel_bytes, Mirror::LeftRight);
    if (in["mirror_y"].toBool())
        mirror_pixels(data, w, h, pixel_bytes, Mirror::TopBottom);
    const QByteArray out(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
    return {{"width", w}, {"height", h}, {"pixels", QString::fromLatin1(out.toBase64())}};
}

// Goes from crop fractions to a pixel window and back again with the same orientation and source
// size, so a test can check the window and also what the round trip does to the fractions.
QJsonObject crop(const QJsonObject& in)
{
    const QJsonArray c = in["crop"].toArray();
    // Without "span" the pair 0 and 1 is passed.
    const QJsonArray span = in["span"].toArray({0, 1});
    const imaging::Orientation orientation =
        imaging::Orientation::turned(in["turns"].toInt(), in["mirror_x"].toBool(), in["mirror_y"].toBool());
    const imaging::Size source{in["width"].toInt(), in["height"].toInt()};
    const imaging::Area window =
        imaging::crop_window({c[0].toDouble(), c[1].toDouble(), c[2].toDouble(), c[3].toDouble()}, orientation, source,
                             {span[0].toDouble(), span[1].toDouble()});
    const imaging::CropFractions back = imaging::crop_fractions_of(window, orientation, source);
    return {{"window", array_of(window)}, {"fractions", QJsonArray{back.left, back.top, back.width, back.height}}};
}

QJsonObject tiles(const QJsonObject& in)
{
    RegionShape shape;
    // A reference into the shape, so the fields set through it are what update_tiled_size and
    // extent see.
    RegionPlacement& p = shape.placement;
    p.naturalWidth = in["natural"].toArray()[0].toDouble();
    p.naturalHeight = in["natural"].toArray()[1].toDouble();
    p.steps = in["steps"].toDouble();
    p.repeats = in["repeats"].toDouble();
    p.spacingX = in["spacing"].toArray()[0].toDouble();
    p.spacingY = in["spacing"].toArray()[1].toDouble();
    // Comes after the natural size, the counts and the spacing are set, and before the answer
    // reads tiledWidth and tiledHeight, which nothing else here fills in.
    update_tiled_size(shape);
    const ExtentIn outer = extent(shape);
    // "count" is taken from the whole placement. "count_for" ignores its tiled size and works from
    // the length in "tiled_for" with the natural width and horizontal spacing, so the two can be
    // asked about different lengths in one request.
    return {{"tiled", QJsonArray{p.tiledWidth, p.tiledHeight}},
            {"extent", QJsonArray{outer.width, outer.height}},
            {"count", tile_count(p)},
            {"count_for", tile_count_for(in["tiled_for"].toDouble(), p.naturalWidth, p.spacingX)}};
}

// Takes doubles, so whole numbers and flags are converted on the way in. The "mirror" entry of
// shape_turn is therefore answered as 1 and 0, not as true and false.
QJsonArray pair(double a, double b)
{
    return {a, b};
}

QJsonArray fractions(double a, double b, double c, double d)
{
    return {a, b, c, d};
}

/// A region's geometry with a border and a background turned by "turns", each 1 (counter-clockwise) or -1.
QJsonObject shape_turn(const QJsonObject& in)
{
    // Picks one element of a named array. A missing key or a short array gives 0, which matters
    // for "scale" and "copies", where 0 is seldom what a test means.
    const auto number = [&](const char* key, int i) { return in[key].toArray()[i].toDouble(); };
    RegionShape shape;
    RegionPlacement& p = shape.placement;
    p.naturalWidth = number("natural", 0);
    p.naturalHeight = number("natural", 1);
    p.pixelWidth = static_cast<int>(number("pixels", 0));
    p.pixelHeight = static_cast<int>(number("pixels", 1));
    p.scaleX = number("scale", 0);
    p.scaleY = number("scale", 1);
    p.steps = number("copies", 0);
    p.repeats = number("copies", 1);
    p.spacingX = number("spacing", 0);
    p.spacingY = number("spacing", 1);
    p.flipLeftRight = in["mirror_x"].toBool();
    p.cropped = true;
    p.set_crop({number("crop", 0), number("crop", 1), number("crop", 2), number("crop", 3)});
    // The tiled size is worked out once, before the turns. What the answer shows for it afterwards
    // is the work of quarter_turn alone.
    update_tiled_size(shape);
    RegionBorderGeometry border;
    border.naturalWidth = number("border", 0);
    border.naturalHeight = number("border", 1);
    border.scaleX = number("border_scale", 0);
    border.scaleY = number("border_scale", 1);
    border.window = {
        BorderWindow::on_fraction_grid(number("window", 0)), BorderWindow::on_fraction_grid(number("window", 1)),
        BorderWindow::on_fraction_grid(number("window", 2)), BorderWindow::on_fraction_grid(number("window", 3)), 0};
    // The border has to be in the shape before the turns, because the answer reads it from the
    // turned shape and not from the local variable.
    shape.border = border;
    CBackgroundSettings background;
    background.extraLeft = static_cast<float>(number("extents", 0));
    background.extraTop = static_cast<float>(number("extents", 1));
    background.extraRight = static_cast<float>(number("extents", 2));
    background.extraBottom = static_cast<float>(number("extents", 3));
    // Every turn is made as a separate step and opposite turns are not cancelled: [1, 1, -1] makes
    // three calls for a net single turn, so errors that build up or fail to undo themselves become
    // visible. A value that is not above 0 counts as clockwise.
    for (const QJsonValue turn : in["turns"].toArray()) {
        const Turn way = turn.toInt() > 0 ? Turn::CounterClockwise : Turn::Clockwise;
        // The shape is assigned in place, so p still refers to its placement and shows the turned
        // values after the loop. The background is a separate record and must be turned the same
        // way each time to stay in step.
        shape = quarter_turn(shape, way);
        background = quarter_turn(background, way);
    }
    const RegionBorderGeometry& b = *shape.border;
    return {{"natural", pair(p.naturalWidth, p.naturalHeight)},
            {"pixels", pair(p.pixelWidth, p.pixelHeight)},
            {"scale", pair(p.scaleX, p.scaleY)},
            {"copies", pair(p.steps, p.repeats)},
            {"spacing", pair(p.spacingX, p.spacingY)},
            {"tiled", pair(p.tiledWidth, p.tiledHeight)},
            {"item", pair(p.itemWidth, p.itemHeight)},
            {"crop", fractions(p.cropLeft, p.cropTop, p.cropWidth, p.cropHeight)},
            {"mirror", pair(p.flipLeftRight, p.flipTopBottom)},
            {"rotation", p.rotation},
            {"border", pair(b.naturalWidth, b.naturalHeight)},
            {"border_scale", pair(b.scaleX, b.scaleY)},
            {"window", fractions(b.window.offsetX, b.window.offsetY, b.window.zoomX, b.window.zoomY)},
            {"border_turns", b.window.turns},
            {"extents",
             fractions(background.extraLeft, background.extraTop, background.extraRight, background.extraBottom)},
            {"background_turns", background.rotationCount}};
}

/// The copies the canvas draws for "mode" (0 tile, 1 half drop, 2 slide).
QJsonObject copies(const QJsonObject& in)
{
    const QJsonArray copy = in["copy"].toArray();
    const QJsonArray spacing = in["spacing"].toArray();
    QJsonArray rects;
    for (const QRectF& r :
         CopyRects(in["steps"].toDouble(), in["repeats"].toDouble(), in["mode"].toInt(),
                   QSizeF(copy[0].toDouble(), copy[1].toDouble()), spacing[0].toDouble(), spacing[1].toDouble()))
        rects.append(QJsonArray{r.x(), r.y(), r.width(), r.height()});
    return {{"copies", rects}};
}

QRectF rect_of(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

// Each page carries its place in the grid as well as its index; the neighbour search in pages uses
// the column and row only. The rectangle from "margins" fills both of the last two fields of
// PageFrame.
std::vector<PageFrame> pages_of(const QJsonObject& in)
{
    std::vector<PageFrame> pages;
    for (const QJsonValue& value : in["pages"].toArray()) {
        const QJsonObject page = value.toObject();
        pages.push_back({page["index"].toInt(), page["column"].toInt(), page["row"].toInt(), rect_of(page["scene"]),
                         rect_of(page["margins"]), rect_of(page["margins"])});
    }
    return pages;
}

QJsonArray splits_array(const std::vector<PageSplit>& splits)
{
    QJsonArray out;
    for (const PageSplit& s : splits)
        out.append(QJsonArray{s.position, s.gap, s.page, s.overlap});
    return out;
}

QJsonObject pages(const QJsonObject& in)
{
    // Must stay alive and unchanged for the whole function: the page lookups below hand out
    // pointers into this vector, and growing it could leave them dangling.
    const std::vector<PageFrame> frames = pages_of(in);
    const QJsonArray m = in["page_margins"].toArray();
    SplitContext context{.margins = {m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble()},
                         .overlapX = in["overlap"].toArray()[0].toDouble(),
                         .overlapY = in["overlap"].toArray()[1].toDouble(),
                         .bookMode = in["book"].toBool(),
                         .bindingGap = in["gap"].toDouble()};
    // Finds a page by its place in the grid, whatever the order of the list. A place without a
    // page gives null: in a row with columns 0 to 2, asking for the page right of column 2 looks
    // for column 3 and finds none.
    const auto find = [&](int column, int row) -> const PageFrame* {
        for (const PageFrame& frame : frames)
            if (frame.column == column && frame.row == row)
                return &frame;
        return nullptr;
    };
    context.pageRightOf = [&](const PageFrame& page) { return find(page.column + 1, page.row); };
    context.pageBelow = [&](const PageFrame& page) { return find(page.column, page.row + 1); };
    const QRectF item = rect_of(in["item"]);
    // "first" gives a column and a row, in that order, not a page's index.
    const PageFrame* first = find(in["first"].toArray()[0].toInt(), in["first"].toArray()[1].toInt());
    std::vector<PageSplit> rows, columns;
    std::vector<int> reached;
    collect_splits(item, *first, context, SplitDirection::Columns, columns, reached);
    collect_splits(item, *first, context, SplitDirection::Rows, rows, reached);

    QJsonArray spreads, offsets;
    // Both lists get one entry per page in the order of the request, so "spreads"[i] and
    // "offsets"[i] belong to "pages"[i].
    for (const PageFrame& page : frames) {
        const auto part =
            spread_placement(item, item.topLeft(), frames, page, context.bindingGap, in["right_margin"].toDouble());
        // A page without a part of the item gets null instead of being left out, which would shift
        // the entries after it.
        spreads.append(part ? QJsonValue(QJsonArray{part->span.begin, part->span.width, part->shift}) : QJsonValue());
        const QPointF offset = page_offset(frames, item.topLeft(), page, context.overlapX, context.overlapY);
        offsets.append(QJsonArray{offset.x(), offset.y()});
    }
    return {
        {"rows", splits_array(rows)}, {"columns", splits_array(columns)}, {"spreads", spreads}, {"offsets", offsets}};
}

} // namespace
} // namespace ov::app

// Serves a single request per run. Input is read to its end, so the caller has to close the pipe
// before any answer comes.
int main()
{
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    // Text that is not a JSON object gives an empty object and so an empty "op". It ends like an
    // unknown one: exit code 2 and nothing on standard output.
    const QJsonObject request = QJsonDocument::fromJson(input.readAll()).object();
    const QString op = request["op"].toString();
    QJsonObject answer;
    if (op == "turn")
        answer = ov::app::turn(request);
    else if (op == "crop")
        answer = ov::app::crop(request);
    else if (op == "tiles")
        answer = ov::app::tiles(request);
    else if (op == "pages")
        answer = ov::app::pages(request);
    else if (op == "shape_turn")
        answer = ov::app::shape_turn(request);
    else if (op == "copies")
        answer = ov::app::copies(request);
    else
        return 2;
    const QByteArray text = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    // Writes exactly the bytes of the JSON, with no line break after it.
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return 0;
}
