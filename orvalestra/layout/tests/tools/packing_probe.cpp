// Answers requests for the rectangle packers, the free-place searches and the shuffle's plan, so that tests in other
// languages can check them against their own models. Each line on standard input is one JSON request whose "op"
// names the computation; each answer is one JSON line on standard output.
#include "canvas/model/shuffle_plan.h"
#include "layout/core/packing/rect_packers.h"
#include "layout/model/packing/packing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>
#include <string>

namespace ov::app {
namespace {

using packing::Rect;

// Position first, then size, the same order in which Guillotine reads "free". A list answered by
// one request can therefore be sent back as the start of another.
QJsonArray ArrayOf(const Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

QJsonArray ArrayOf(const std::vector<Rect>& rects)
{
    QJsonArray out;
    for (const Rect& r : rects)
        out.append(ArrayOf(r));
    return out;
}

// The array is const, so a[i] is a plain lookup and a missing element reads as 0. [5, 6] gives a
// rectangle at (5, 6) with no width or height.
QRectF RectOf(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

// Goes through double because QJsonValue::toInt answers its default for a number with a fraction.
// Here 7.9 becomes 7 and -2.5 becomes -2.
std::int32_t Int(const QJsonValue& value)
{
    return static_cast<std::int32_t>(value.toDouble());
}

/// Runs `insert` for each size of "inserts" and answers the placed rectangles, with `state` after each insert.
template <class Insert, class State>
QJsonObject Run(const QJsonObject& in, Insert insert, State state)
{
    // The two arrays grow together, so "after"[i] is the packer's state just after "placed"[i] was
    // inserted. Three inserts give three entries in each.
    QJsonArray placed;
    QJsonArray states;
    for (const QJsonValue& size : in["inserts"].toArray()) {
        const QJsonArray s = size.toArray();
        // The insert must come before the state is read on the next line. Both callables work on
        // the same packer by reference, so in the other order each state would lag one insert
        // behind.
        placed.append(ArrayOf(insert(Int(s[0]), Int(s[1]))));
        states.append(state());
    }
    return {{"placed", placed}, {"after", states}};
}

// Sets up a fresh packer, optionally swaps in a free list from the request, then either merges
// once or runs the inserts. Nothing carries over to the next request.
QJsonObject Guillotine(const QJsonObject& in)
{
    const QJsonArray bin = in["bin"].toArray();
    packing::CGuillotinePacker packer;
    packer.Init(Int(bin[0]), Int(bin[1]));
    // Tests for the key and not for content: "free": [] leaves the packer with no free rectangles
    // at all, while a request without the key keeps what Init set up.
    if (in.contains("free")) {
        // A reference to the packer's own list. It is cleared first so that the entries left by
        // Init don't mix with those of the request.
        std::vector<Rect>& free = packer.MutableFreeRects();
        free.clear();
        for (const QJsonValue& r : in["free"].toArray()) {
            const QJsonArray a = r.toArray();
            free.push_back({Int(a[0]), Int(a[1]), Int(a[2]), Int(a[3])});
        }
    }
    // Shows the merge step alone. This path returns before Run, so "inserts", "choice" and "split"
    // have no effect on it.
    if (in["merge_only"].toBool()) {
        packer.MergeFreeList();
        return {{"free", ArrayOf(packer.FreeRects())}};
    }
    // Missing keys read as false and 0, so the shortest request asks for no merging and for choice
    // 0 and split 0.
    const bool merge = in["merge"].toBool();
    const int choice = in["choice"].toInt();
    const int split = in["split"].toInt();
    return Run(
        in, [&](std::int32_t w, std::int32_t h) { return packer.Insert(w, h, merge, choice, split); },
        [&] { return QJsonValue(ArrayOf(packer.FreeRects())); });
}

// Runs the inserts through the shelf packer and, after each one, answers the open shelves together
// with the free list of the waste map.
QJsonObject Shelf(const QJsonObject& in)
{
    const QJsonArray bin = in["bin"].toArray();
    packing::CShelfPacker packer;
    packer.Init(Int(bin[0]), Int(bin[1]), in["waste"].toBool());
    const int choice = in["choice"].toInt();
    return Run(
        in, [&](std::int32_t w, std::int32_t h) { return packer.Insert(w, h, choice); },
        [&] {
            QJsonArray shelves;
            for (const auto& shelf : packer.Shelves())
                shelves.append(QJsonArray{shelf.currentX, shelf.startY, shelf.height});
            // The waste list is answered whether or not "waste" was set, so the answer has the
            // same form in both cases.
            return QJsonValue(QJsonObject{{"shelves", shelves}, {"waste", ArrayOf(packer.WasteMap().FreeRects())}});
        });
}

QJsonObject Skyline(const QJsonObject& in)
{
    const QJsonArray bin = in["bin"].toArray();
    packing::CSkylinePacker packer;
    packer.Init(Int(bin[0]), Int(bin[1]), in["waste"].toBool());
    const int choice = in["choice"].toInt();
    // Named here, unlike in the other packers, because both callables are used a second time for
    // "again".
    const auto insert = [&](std::int32_t w, std::int32_t h) { return packer.Insert(w, h, choice); };
    const auto state = [&] {
        QJsonArray nodes;
        for (const auto& node : packer.Skyline())
            nodes.append(QJsonArray{node.x, node.y, node.width});
        return QJsonValue(QJsonObject{{"skyline", nodes}, {"waste", ArrayOf(packer.WasteMap().FreeRects())}});
    };
    QJsonObject answer = Run(in, insert, state);
    // The same packer, started again on the same bin with its own waste map flag and inserts.
    if (in.contains("again")) {
        const QJsonObject again = in["again"].toObject();
        // Init runs on the used packer and not on a new one, so anything it failed to reset would
        // show in the second answer. The bin and "choice" still come from the outer request; only
        // the waste flag and the inserts come from "again".
        packer.Init(Int(bin[0]), Int(bin[1]), again["waste"].toBool());
        answer["again"] = Run(again, insert, state);
    }
    return answer;
}

QJsonObject Larger(const QJsonObject& in)
{
    const QJsonArray a = in["a"].toArray();
    const QJsonArray b = in["b"].toArray();
    return {{"larger", packing::IsLargerFootprint(a[0].toDouble(), a[1].toDouble(), b[0].toDouble(), b[1].toDouble())}};
}

// The result travels as the enumerator's number, so reordering PlaceResult changes what the tests
// read. The point is answered for every result, not just for a success.
QJsonObject Answer(PlaceResult result, const QPointF& out)
{
    return {{"result", static_cast<int>(result)}, {"out", QJsonArray{out.x(), out.y()}}};
}

QJsonObject FreePlace(const QJsonObject& in)
{
    std::vector<QRectF> footprints;
    for (const QJsonValue& r : in["footprints"].toArray())
        footprints.push_back(RectOf(r));
    PackingSettings settings;
    const QJsonArray gutters = in["gutters"].toArray();
    // Both gutters are always overwritten, so a request without "gutters" means 0 and not the
    // defaults of PackingSettings. Only the resolution has a fallback, 720.
    settings.gutterLeftRight = gutters[0].toDouble();
    settings.gutterTopBottom = gutters[1].toDouble();
    settings.printerDpi = in["dpi"].toDouble(720);
    // A marker: if the search leaves the point alone, the answer shows [-1, -1].
    QPointF out(-1, -1);
    const PlaceResult result = FindFreePlace(RectOf(in["area"]), footprints, RectOf(in["item"]), out,
                                             in["fail_when_full"].toBool(true), settings);
    return Answer(result, out);
}

QJsonObject FramePlace(const QJsonObject& in)
{
    FrameList frames;
    for (const QJsonValue& value : in["frames"].toArray()) {
        // Eight numbers per frame: x, y, width, height, then the background's extra on the left,
        // top, right and bottom. A frame given with four numbers has no extras.
        const QJsonArray a = value.toArray();
        auto frame = std::make_unique<STemplateFrame>();
        // The frame stores floats, so 0.1 reaches the search as about 0.1000000015. A model in
        // doubles has to allow for that difference.
        frame->x = float(a[0].toDouble());
        frame->y = float(a[1].toDouble());
        frame->width = float(a[2].toDouble());
        frame->height = float(a[3].toDouble());
        frame->backgroundExtraLeft = float(a[4].toDouble());
        frame->backgroundExtraTop = float(a[5].toDouble());
        frame->backgroundExtraRight = float(a[6].toDouble());
        frame->backgroundExtraBottom = float(a[7].toDouble());
        frames.push_back(std::move(frame));
    }
    const QJsonArray size = in["size"].toArray();
    const QJsonArray half = in["half_gutters"].toArray();
    const QJsonArray item = in["item"].toArray();
    QPointF out(-1, -1);
    // The item is put at the origin, so the request gives just its width and height.
    const PlaceResult result =
        FindFreePlaceForFrame(size[0].toDouble(), size[1].toDouble(), half[0].toDouble(), half[1].toDouble(), frames,
                              QRectF(0, 0, item[0].toDouble(), item[1].toDouble()), in["tolerance"].toDouble(), out);
    return Answer(result, out);
}

// These rectangles are answered as left, top, right and bottom edges, not as position and size
// like those of ArrayOf.
QJsonObject Sort(const QJsonObject& in)
{
    packing::FreeList list;
    for (const QJsonValue& value : in["rects"].toArray()) {
        const QJsonArray a = value.toArray();
        list.push_back({a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()});
    }
    packing::SortFreeRects(list);
    QJsonArray sorted;
    for (const auto& r : list)
        sorted.append(QJsonArray{r.left, r.top, r.right, r.bottom});
    return {{"rects", sorted}};
}

QJsonObject Plan(const QJsonObject& in)
{
    std::vector<ShuffleItem> items;
    for (const QJsonValue& value : in["items"].toArray()) {
        const QJsonArray a = value.toArray();
        items.push_back({a[0].toDouble(), a[1].toDouble()});
    }
    const QJsonArray strip = in["strip"].toArray();
    // Without "pages" the plan is asked for with 1, and without "code" with 0.
    const ShufflePlan plan =
        PlanShuffle(strip[0].toDouble(), strip[1].toDouble(), items, in["code"].toInt(), in["pages"].toInt(1));
    QJsonArray placements;
    // Items are named by number and not by size, so two items of equal size can still be told
    // apart. The cast to qint64 is needed because QJsonValue has no constructor for std::size_t
    // and the choice among its others would be ambiguous.
    for (const ShufflePlacement& p : plan.placements)
        placements.append(QJsonArray{qint64(p.item), p.page, p.x, p.y, p.turned});
    QJsonArray unplaced;
    for (const std::size_t index : plan.unplaced)
        unplaced.append(qint64(index));
    return {{"placements", placements}, {"unplaced", unplaced}, {"pages", plan.pageCount}};
}

QJsonObject Serve(const QJsonObject& in)
{
    const QString op = in["op"].toString();
    if (op == "guillotine")
        return Guillotine(in);
    if (op == "shelf")
        return Shelf(in);
    if (op == "skyline")
        return Skyline(in);
    if (op == "larger")
        return Larger(in);
    if (op == "free_place")
        return FreePlace(in);
    if (op == "frame_place")
        return FramePlace(in);
    if (op == "sort")
        return Sort(in);
    if (op == "plan")
        return Plan(in);
    // An unknown or missing "op" still gets an answer, so the caller can keep pairing answers with
    // requests by their order.
    return {{"error", QStringLiteral("unknown op \"%1\"").arg(op)}};
}

} // namespace
} // namespace ov::app

int main()
{
    std::string line;
    // Runs until the input ends. An empty line is not skipped: it fails to parse and is answered
    // with an error, which keeps one answer per line.
    while (std::getline(std::cin, line)) {
        QJsonParseError error{};
        const QJsonDocument request = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        const QJsonObject answer =
            request.isObject() ? ov::app::Serve(request.object()) : QJsonObject{{"error", error.errorString()}};
        // Compact output holds no line breaks, so the added one ends the answer. The flush matters
        // when output goes to a pipe: a caller that waits for each answer before sending the next
        // request would otherwise wait forever.
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << '\n' << std::flush;
    }
    return 0;
}
