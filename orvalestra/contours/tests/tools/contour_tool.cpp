// The contour code for tests in other languages: a JSON request on standard input, a JSON answer on standard output.
//
//   {"do": "build", "polylines": [[[x, y, bulge], ...], ...], "flags": 8}     the entries of a contour set
//   {"do": "hull", "points": [[x, y], ...]}                                  the convex hull
//   {"do": "offset", "polygon": [[x, y], ...], "delta": d}                   the offset polygons
//   {"do": "bezier", "points": [p0, p1, p2, p3], "tolerance": t}             the flattened curve
//   {"do": "flatten", "polylines": ..., "size": [w, h], "moves": [["flip", true], ["turn", true], ["scale", w, h]],
//    "tolerance": t}                                                          the set after the moves, and each contour
//                                                                             flattened
//   {"do": "save", "path": p, "polylines": ..., "rejected": [i, ...], "size": [w, h], "parameters": {...}}
//                                                                             a contour file of the built set
//   {"do": "load", "path": p}                                                 the set read from a contour file
//   {"do": "encrypt", "key": "hex", "compression": c, "protection": p, "text": "hex"}
//   {"do": "decrypt", "key": "hex", "text": "hex"}                            {"text": "hex", "error": e}
//   {"do": "detect", "pixels": p, "width": w, "height": h, "ppi": r, "parameters": {...}, "overlay": p,
//    "save": p}                                                               one detection pass over a picture of
//                                                                             8-bit RGB rows (an overlay: ARGB words),
//                                                                             its working and result sets; the
//                                                                             contours kept saved as a contour file
//   {"do": "topsd", "program": p, "arguments": [...], "target": p, "polylines": ..., "size": [w, h]}
//                                                                             the converter's picture as a Photoshop
//                                                                             document with the built set
//   {"do": "psdcontours", "path": p, "size": [w, h], "most": n}              the contours a Photoshop document gives
//   {"do": "pdfcontours", "path": p, "page": k, "size": [w, h], "most": n}   the cut lines of a PDF page, from 0
#include "contours/core/contour_geometry.h"
#include "contours/core/contour_pass.h"
#include "contours/core/contouring_rules.h"
#include "contours/core/psd_conversion.h"
#include "contours/records/contour_files.h"
#include "contours/records/contour_readers.h"
#include "platform/paths.h"
#include "shell/records/text_cipher.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

using namespace ov::app;

ContourPoint point_of(const QJsonValue& value)
{
    const QJsonArray xy = value.toArray();
    return {static_cast<float>(xy.at(0).toDouble()), static_cast<float>(xy.at(1).toDouble())};
}

QJsonArray json_of(ContourPoint p)
{
    return {p.x, p.y};
}

// The third number of a vertex is its bulge. A vertex given as [3, 4] gets bulge 0 by the same
// out-of-range rule as in point_of, so plain points and bulged vertices share this reader.
std::vector<ContourVertex> vertices_of(const QJsonValue& value)
{
    std::vector<ContourVertex> out;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonArray v = item.toArray();
        out.push_back({static_cast<float>(v.at(0).toDouble()), static_cast<float>(v.at(1).toDouble()),
                       static_cast<float>(v.at(2).toDouble())});
    }
    return out;
}

// Only x and y are written; a bulge is dropped. This overload therefore suits results whose points
// are joined by straight lines: hulls, offset polygons and flattened contours.
QJsonArray json_of(const std::vector<ContourVertex>& vertices)
{
    QJsonArray out;
    for (const ContourVertex& v : vertices)
        out.append(QJsonArray{v.x, v.y});
    return out;
}

/// Each polyline comes without its closing copy.
CContourSet built(const QJsonObject& request)
{
    std::vector<ContourPolyline> polylines;
    // Ids count the polylines by their place in the request, from 0. An empty polyline uses up an
    // id too, so the later ones keep the numbers that "rejected" refers to.
    int id = 0;
    for (const QJsonValue& item : request["polylines"].toArray()) {
        ContourPolyline line{.vertices = vertices_of(item), .id = id++};
        // The closing vertex repeats the position of the first but not its bulge: [0, 0, 0.5], [4,
        // 0], [4, 3] gets a fourth vertex 0, 0 while the 0.5 stays on the first. An empty polyline
        // has no front() to copy and is passed on empty.
        if (!line.vertices.empty())
            line.vertices.push_back({line.vertices.front().x, line.vertices.front().y});
        polylines.push_back(std::move(line));
    }
    CContourSet set;
    const QJsonArray size = request["size"].toArray();
    // Without a "size" both reference dimensions are -1, and they come back as such in the
    // answer's "size".
    set.RefWidth = size.isEmpty() ? -1 : size.at(0).toInt();
    set.RefHeight = size.isEmpty() ? -1 : size.at(1).toInt();
    // The parameters go into the set before BuildContourSet receives it. Numbers that are absent
    // keep the values the new set already has, whereas an absent ExcludeInteriors becomes false
    // whatever the set held.
    const QJsonObject parameters = request["parameters"].toObject();
    set.contouringData.Dpi = static_cast<float>(parameters["Dpi"].toDouble(set.contouringData.Dpi));
    set.contouringData.MinimalContourDiameter =
        static_cast<float>(parameters["MinimalContourDiameter"].toDouble(set.contouringData.MinimalContourDiameter));
    set.contouringData.ExcludeInteriors = parameters["ExcludeInteriors"].toBool();
    set.contouringData.Threshold = static_cast<float>(parameters["Threshold"].toDouble(set.contouringData.Threshold));
    BuildContourSet(std::move(polylines), request["flags"].toInt(kKeepInteriors), set);
    // Entries are matched by id and not by position in the set, and every entry with the id is
    // made inactive. An id that no entry carries changes nothing.
    for (const QJsonValue& rejected : request["rejected"].toArray())
        for (CContourEntry& entry : set.entries)
            if (entry.id == rejected.toInt())
                entry.active = 0;
    return set;
}

// Each segment is an array of sixteen numbers told apart by position alone, so the order below is
// part of the format: the bulge is at index 6, R at 7, the centre at 8 and 9. Inserting a value in
// the middle would shift the rest for every reader. Qt writes a number that is not finite as null.
QJsonObject json_of(const CContourSet& set)
{
    QJsonArray entries;
    for (const CContourEntry& entry : set.entries) {
        QJsonArray segments;
        for (const CContourSegment& s : entry.segments)
            segments.append(QJsonArray{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.bulge, s.R, s.cx, s.cy, s.theta1, s.theta2,
                                       s.m_uvect[0], s.m_uvect[1], s.m_dx, s.m_dy});
        entries.append(QJsonObject{{"segments", segments},
                                   {"area", entry.area},
                                   {"sign", entry.sign},
                                   {"interior", entry.interior},
                                   {"closed", entry.isClosed},
                                   {"id", entry.id},
                                   {"active", entry.active},
                                   {"marked", entry.marked},
                                   {"force", entry.force},
                                   {"hangerSpacing", entry.hangerSpacing},
                                   {"hangerSize", entry.hangerSize}});
    }
    return {{"entries", entries}, {"size", QJsonArray{set.RefWidth, set.RefHeight}}, {"type", set.type}};
}

// Moves run in the order of the list, and the reference size is read from the set again for each
// one, so a move works with whatever size the move before it left.
QJsonObject flatten(const QJsonObject& request)
{
    CContourSet set = built(request);
    for (const QJsonValue& item : request["moves"].toArray()) {
        const QJsonArray move = item.toArray();
        const QString kind = move.at(0).toString();
        if (kind == "flip")
            set.Flip(set.RefWidth, set.RefHeight, move.at(1).toBool());
        else if (kind == "turn")
            set.Rotate90(set.RefWidth, set.RefHeight, move.at(1).toBool());
        else if (kind == "scale")
            set.MarkAll(true), set.ScaleTo(move.at(1).toInt(), move.at(2).toInt());
        else
            throw std::invalid_argument("no such move");
    }
    // This is taken after the last move, so the entries, their marks and the size describe the
    // moved set. The "flattened" array added below runs parallel to "entries": item i is the
    // flattened form of entry i.
    QJsonObject answer = json_of(set);
    QJsonArray flattened;
    for (const CContourEntry& entry : set.entries)
        flattened.append(json_of(FlattenContour(entry.segments, static_cast<float>(request["tolerance"].toDouble()))));
    answer["flattened"] = flattened;
    return answer;
}

// A file that cannot be opened throws, which main turns into exit code 2; an empty file is no
// error and gives an empty array.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

QJsonObject detect(const QJsonObject& request)
{
    // The size and the sample layout are filled in before HoldInMemory and Write are called on the
    // record. Three channels of one byte make 3 bytes a pixel, so a row of 10 pixels holds 30
    // bytes of samples.
    auto pixels = std::make_shared<HiResDataRecord>();
    pixels->width = request["width"].toInt();
    pixels->height = request["height"].toInt();
    pixels->channels = 3;
    pixels->bytesPerSample = 1;
    pixels->HoldInMemory();
    const QByteArray rows = file_bytes(request["pixels"].toString());
    pixels->Write(0, ov::bytes_of(rows));
    ContourPassRequest pass;
    pass.picture.pixels = pixels;
    // Every colour as it stands.
    pass.picture.converter = ov::imaging::MakeDisplayConverter(3, [](auto, auto) {});
    // The natural size is in inches: 600 pixels at 300 ppi are 2 inches. The request has to carry
    // a ppi above zero, since there is no default and the sizes are divided by it.
    const double ppi = request["ppi"].toDouble();
    pass.picture.natural_width_in = pixels->width / ppi;
    pass.picture.natural_height_in = pixels->height / ppi;
    pass.picture.cropped = request["cropped"].toBool();
    const QJsonObject p = request["parameters"].toObject();
    // A reference into the pass, so the assignments below fill the request itself. Threshold, Dpi
    // and MinimalContourDiameter keep the structure's own values when absent; Offset and Notch
    // fall to 0 and the two switches to false.
    SContouringParams& params = pass.params;
    params.Threshold = static_cast<float>(p["Threshold"].toDouble(params.Threshold));
    params.Dpi = static_cast<float>(p["Dpi"].toDouble(params.Dpi));
    params.Offset = static_cast<float>(p["Offset"].toDouble());
    params.Notch = static_cast<float>(p["Notch"].toDouble());
    params.MinimalContourDiameter =
        static_cast<float>(p["MinimalContourDiameter"].toDouble(params.MinimalContourDiameter));
    params.IsWrap = p["IsWrap"].toBool();
    params.ExcludeInteriors = p["ExcludeInteriors"].toBool();
    if (request.contains("overlay")) {
        const QByteArray words = file_bytes(request["overlay"].toString());
        // The file is taken as 32-bit words in the byte order of the machine. The integer division
        // drops a trailing partial word, and the copy is sized from the vector so that it agrees:
        // 10 bytes give 2 words and 8 bytes copied.
        std::vector<std::uint32_t> overlay(static_cast<std::size_t>(words.size()) / 4);
        std::memcpy(overlay.data(), words.data(), overlay.size() * 4);
        pass.overlay = std::move(overlay);
    }
    // The pass is moved away here, and params refers into it. From this point the parameters are
    // read from done.params, which also supplies the bitmap size and the margin reported below.
    const ContourPassResult done = DetectContours(std::move(pass));
    if (request.contains("save")) {
        // As the save dialog saves what a closed window keeps.
        const CContourSet kept = ContoursToKeep({done.working, done.result}, done.params);
        // A failed write throws, so the caller gets no detection answer at all. The "save" request
        // differs: it answers with "saved" false and the tool still exits with 0.
        if (!SaveDataStreamBytes(WriteContourDocument(kept, true), request["save"].toString()))
            throw std::runtime_error("cannot write " + request["save"].toString().toStdString());
    }
    return {{"finished", done.finished},
            {"outcome", static_cast<int>(done.tracing.outcome)},
            {"message", QString::fromStdString(done.tracing.message)},
            {"working", json_of(done.working)},
            {"result", json_of(done.result)},
            {"bitmap", QJsonArray{done.params.ContourWidth, done.params.ContourHeight}},
            {"margin", done.params.AppliedOffset}};
}

// As a hexadecimal string the key keeps all its 64 bits; a JSON number read as a double is exact
// for every whole number only up to 2 to the power 53. "ff" gives 255.
std::uint64_t key_of(const QJsonValue& value)
{
    return value.toString().toULongLong(nullptr, 16);
}

// Failures reach the caller in two ways. Some are fields of a normal answer, such as "saved",
// "read", "error" or "code", and have to be checked there; others are exceptions, which leave
// standard output empty. A name that matches no branch falls through to the throw at the end.
QJsonObject answer(const QJsonObject& request)
{
    const QString what = request["do"].toString();
    if (what == "build")
        return json_of(built(request));
    if (what == "flatten")
        return flatten(request);
    if (what == "detect")
        return detect(request);
    if (what == "topsd") {
        ConverterCall call{request["program"].toString().toStdString(), {}};
        for (const QJsonValue& argument : request["arguments"].toArray())
            call.arguments.push_back(argument.toString().toStdString());
        const QByteArray document = WriteContourDocument(built(request), true);
        QJsonArray reports;
        // The callback appends to reports through a reference, so the answer is put together only
        // after the conversion has returned. "progress" then lists the percentages in the order in
        // which they were reported, repeats included.
        const PsdConversionOutcome done =
            ConvertToPsd(call, ov::bytes_of(document), request["target"].toString().toStdString(),
                         [&](int percent) { reports.append(percent); });
        return {{"code", done.code}, {"message", QString::fromStdString(done.message)}, {"progress", reports}};
    }
    if (what == "psdcontours" || what == "pdfcontours") {
        CContourSet set;
        const QJsonArray size = request["size"].toArray();
        const QString path = request["path"].toString();
        const auto most = static_cast<std::size_t>(request["most"].toInt(100));
        // Only the PDF reader takes a page, and it gets -1 when the request names none. Both
        // readers fill the same set and take the same limit, which is 100 if "most" is absent.
        const ContourReadResult read =
            what == "pdfcontours" ? ReadContoursViaPdfraster(ov::GetFiltersFolder(), path, request["page"].toInt(-1),
                                                             size.at(0).toInt(), size.at(1).toInt(), set, most)
                                  : ReadContoursViaPsdraster(ov::GetFiltersFolder(), path, size.at(0).toInt(),
                                                             size.at(1).toInt(), set, most);
        QJsonObject out = json_of(set);
        // Every result other than Read becomes false here. The entries are written in either case,
        // so "read" tells whether they count.
        out["read"] = read == ContourReadResult::Read;
        return out;
    }
    if (what == "hull") {
        std::vector<ContourVertex> points;
        for (const QJsonValue& p : request["points"].toArray())
            points.push_back({point_of(p).x, point_of(p).y});
        // The count is taken before the vector grows by one, so ConvexHull gets a spare element
        // that n leaves out: 3 points arrive as n = 3 in a vector of 4. The hull comes back in the
        // same vector, and cutting it to the returned count removes the spare element and whatever
        // else lies behind the hull.
        const auto n = static_cast<std::int32_t>(points.size());
        points.resize(points.size() + 1);
        const std::int32_t h = ConvexHull(points, n);
        points.resize(static_cast<std::size_t>(h));
        return {{"hull", json_of(points)}};
    }
    if (what == "offset") {
        std::vector<ContourVertex> polygon = vertices_of(request["polygon"]);
        // The polygon arrives open, like the polylines of built, and is closed by repeating its
        // first vertex: 4 corners become 5 vertices.
        polygon.push_back(polygon.front());
        QJsonArray polygons;
        for (const auto& result : OffsetPolygon(polygon, request["delta"].toDouble()))
            polygons.append(json_of(result));
        return {{"polygons", polygons}};
    }
    if (what == "bezier") {
        const QJsonArray p = request["points"].toArray();
        // Four points make one cubic curve: the first and last are its ends, the middle two its
        // control points. Flatten has to run before output is read, and its result goes out as
        // "done" beside the points.
        CBezierFlattener flattener(point_of(p.at(0)), point_of(p.at(1)), point_of(p.at(2)), point_of(p.at(3)));
        const bool done = flattener.Flatten(static_cast<float>(request["tolerance"].toDouble()));
        QJsonArray points;
        for (const ContourPoint& q : flattener.output())
            points.append(json_of(q));
        return {{"done", done}, {"points", points}};
    }
    if (what == "save") {
        const bool saved = SaveDataStreamBytes(WriteContourDocument(built(request), true), request["path"].toString());
        return {{"saved", saved}};
    }
    if (what == "load") {
        CContourSet set;
        const bool read = ReadContourDocument(set, LoadDataStreamBytes(request["path"].toString()), true);
        QJsonObject out = json_of(set);
        out["read"] = read;
        return out;
    }
    if (what == "encrypt" || what == "decrypt") {
        CTextCipher cipher(key_of(request["key"]));
        // Both modes are set for decryption as well as encryption, each with its own default when
        // the request leaves it out. The text travels as hexadecimal in both directions, because a
        // JSON string could not carry arbitrary bytes unchanged.
        cipher.compressionMode = request["compression"].toInt(CTextCipher::CompressionAuto);
        cipher.protectionMode = request["protection"].toInt(CTextCipher::ProtectionChecksum);
        const QByteArray text = QByteArray::fromHex(request["text"].toString().toLatin1());
        const QByteArray result = what == "encrypt" ? cipher.Encrypt(text) : cipher.Decrypt(text);
        // The error is read after the operation has finished, so it belongs to this call; the text
        // is returned beside it whatever its value.
        return {{"text", QString::fromLatin1(result.toHex())}, {"error", cipher.lastError()}};
    }
    throw std::invalid_argument("no such request");
}

} // namespace

// Exit code 0 means that an answer was written, 1 that a standard stream could not be opened, and
// 2 that the request failed, with the reason on standard error.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QFile in;
    QFile out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
        return 1;
    try {
        // Input that is not valid JSON gives an empty object, whose "do" is an empty string; it
        // ends in answer's "no such request" and exit code 2.
        const QJsonObject request = QJsonDocument::fromJson(in.readAll()).object();
        // The answer is complete before the first byte is written, so an exception from it leaves
        // no half-written JSON behind.
        out.write(QJsonDocument(answer(request)).toJson(QJsonDocument::Compact));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contour_tool: %s\n", error.what());
        return 2;
    }
}
