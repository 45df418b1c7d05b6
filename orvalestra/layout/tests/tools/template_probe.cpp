// Reads and writes template documents on request, so that tests in other languages can check them with their own
// property-list readers. Each line on standard input is one JSON request whose "op" names the work; each answer is
// one JSON line. Records travel as JSON objects with the records' field names; a colour is [r, g, b, a] or null.
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>
#include <string>

namespace ov::app {
namespace {

// An invalid QColor means that no colour is set. It becomes null, so it can't be mistaken for
// black, which is [0, 0, 0, 255].
QJsonValue ColourJson(const QColor& colour)
{
    if (!colour.isValid())
        return QJsonValue::Null;
    return QJsonArray{colour.red(), colour.green(), colour.blue(), colour.alpha()};
}

// The reverse of ColourJson: null, a missing key or anything else that is not an array gives an
// invalid colour. Three numbers are enough, as [10, 20, 30] is taken as opaque with alpha 255.
QColor ColourOf(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    const QJsonArray a = value.toArray();
    return QColor(a[0].toInt(), a[1].toInt(), a[2].toInt(), a.size() > 3 ? a[3].toInt() : 255);
}

// The fallback applies when the key is missing or its value is not a number; a given 0 stays 0.
float Float(const QJsonObject& in, const char* key, float fallback = 0)
{
    return static_cast<float>(in[QLatin1String(key)].toDouble(fallback));
}

// Uses the field names FillRecord reads, so most of a frame read from one document can be sent
// back to write another. The SVG background is the exception: it is answered as a flag, without
// its content, and is not read back.
QJsonObject FrameJson(const STemplateFrame& f)
{
    return {{"groupReference", f.groupReference},
            {"x", f.x},
            {"y", f.y},
            {"width", f.width},
            {"height", f.height},
            {"frameColor", ColourJson(f.frameColor)},
            {"hasBackground", f.hasBackground},
            {"contentsMode", f.contentsMode},
            {"contentsRotate", f.contentsRotate},
            {"backgroundExtraLeft", f.backgroundExtraLeft},
            {"backgroundExtraTop", f.backgroundExtraTop},
            {"backgroundExtraRight", f.backgroundExtraRight},
            {"backgroundExtraBottom", f.backgroundExtraBottom},
            {"backgroundFrameWidth", f.backgroundFrameWidth},
            {"backgroundSolid", f.backgroundSolid},
            {"backgroundColor", ColourJson(f.backgroundColor)},
            {"matteColor", ColourJson(f.matteColor)},
            {"borderImageName", f.borderImageName},
            {"hasBackgroundSvg", !f.backgroundSvg.isEmpty()}};
}

// The picture is reported by its presence only, which keeps its bytes out of the answer line.
QJsonObject RecordJson(const CTemplateData& t)
{
    QJsonArray frames;
    for (const auto& frame : t.frames)
        frames.append(FrameJson(*frame));
    const CBackgroundSettings& b = t.background;
    return {{"name", t.name},
            {"width", t.width},
            {"height", t.height},
            {"positionX", t.positionX},
            {"positionY", t.positionY},
            {"hasBackground", t.hasBackground},
            {"linkName", t.linkName},
            {"background", QJsonObject{{"type", b.type},
                                       {"alpha", b.alpha},
                                       {"frameWidth", b.frameWidth},
                                       {"extraLeft", b.extraLeft},
                                       {"extraTop", b.extraTop},
                                       {"extraRight", b.extraRight},
                                       {"extraBottom", b.extraBottom},
                                       {"imagePath", b.imagePath},
                                       {"colour", ColourJson(b.colour)},
                                       {"matteColour", ColourJson(b.matteColour)},
                                       {"hasPicture", !b.pictureData.isEmpty()}}},
            {"frames", frames}};
}

// Fills a fresh record: frames are added to those already there, not put in their place. The name,
// link name and picture data are not taken from the request, so they keep the values the record
// starts with.
void FillRecord(CTemplateData& t, const QJsonObject& in)
{
    // A request without a size writes a 6 by 8 template.
    t.width = Float(in, "width", 6);
    t.height = Float(in, "height", 8);
    t.positionX = Float(in, "positionX");
    t.positionY = Float(in, "positionY");
    t.hasBackground = in["hasBackground"].toBool();
    const QJsonObject b = in["background"].toObject();
    // The fallbacks here are not all zero: a missing type is 1, while a missing alpha is 0.
    t.background.type = b["type"].toInt(1);
    t.background.alpha = b["alpha"].toInt();
    t.background.frameWidth = Float(b, "frameWidth");
    t.background.extraLeft = Float(b, "extraLeft");
    t.background.extraTop = Float(b, "extraTop");
    t.background.extraRight = Float(b, "extraRight");
    t.background.extraBottom = Float(b, "extraBottom");
    t.background.imagePath = b["imagePath"].toString();
    t.background.colour = ColourOf(b["colour"]);
    t.background.matteColour = ColourOf(b["matteColour"]);
    for (const QJsonValue& value : in["frames"].toArray()) {
        const QJsonObject f = value.toObject();
        auto frame = std::make_unique<STemplateFrame>();
        // A frame without a group gets -1, since 0 could be given as a real reference.
        frame->groupReference = f["groupReference"].toInt(-1);
        frame->x = Float(f, "x");
        frame->y = Float(f, "y");
        frame->width = Float(f, "width");
        frame->height = Float(f, "height");
        // Set only when the key is there, so a frame without it keeps the colour STemplateFrame
        // starts with, while an explicit null clears it. The other two colours make no such
        // difference: for them a missing key also means no colour.
        if (f.contains("frameColor"))
            frame->frameColor = ColourOf(f["frameColor"]);
        frame->hasBackground = f["hasBackground"].toBool();
        frame->contentsMode = f["contentsMode"].toInt();
        frame->contentsRotate = f["contentsRotate"].toInt();
        frame->backgroundExtraLeft = Float(f, "backgroundExtraLeft");
        frame->backgroundExtraTop = Float(f, "backgroundExtraTop");
        frame->backgroundExtraRight = Float(f, "backgroundExtraRight");
        frame->backgroundExtraBottom = Float(f, "backgroundExtraBottom");
        frame->backgroundFrameWidth = Float(f, "backgroundFrameWidth");
        frame->backgroundSolid = f["backgroundSolid"].toBool();
        frame->backgroundColor = ColourOf(f["backgroundColor"]);
        frame->matteColor = ColourOf(f["matteColor"]);
        frame->borderImageName = f["borderImageName"].toString();
        // The list takes over the frame here, so its fields have to be filled before this line.
        t.frames.push_back(std::move(frame));
    }
}

QJsonObject Serve(const QJsonObject& in)
{
    const QString op = in["op"].toString();
    const QString path = in["path"].toString();
    if (op == "read") {
        CTemplateData record;
        const int result = CTemplateData::Read(record, path);
        // The record is answered along with the result code even when reading fails, so a test can
        // also see what a failed read leaves in it.
        return {{"result", result}, {"record", RecordJson(record)}};
    }
    if (op == "write") {
        CTemplateData record;
        FillRecord(record, in["record"].toObject());
        return {{"result", CTemplateData::Write(record, path)}};
    }
    if (op == "read_linked") {
        CLinkedTemplateData record;
        const int result = CLinkedTemplateData::Read(record, path);
        QJsonArray templates;
        // Each linked template is answered in the same form as a single "read", so the tests need
        // just one model of a record.
        for (const auto& t : record.templates)
            templates.append(RecordJson(*t));
        return {{"result", result}, {"name", record.name}, {"templates", templates}};
    }
    if (op == "write_linked") {
        // Writing a linked document takes names only. Its answer differs from "read_linked", which
        // gives whole templates.
        QStringList names;
        for (const QJsonValue& name : in["names"].toArray())
            names.append(name.toString());
        return {{"result", CLinkedTemplateData::Write(names, path)}};
    }
    if (op == "find") {
        // Without "linked" the search is in the folder of single templates. This is the one
        // operation that looks a file up by name; the others use "path" as given.
        const QString folder = in["linked"].toBool() ? LinkedTemplatesFolder() : TemplatesFolder();
        return {{"path", FindDocumentFile(folder, in["name"].toString())}};
    }
    return {{"error", QStringLiteral("unknown op \"%1\"").arg(op)}};
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    // Created before the first request and kept until the end, as Qt's GUI classes may rely on it.
    // Its event loop is never started. It needs a platform plugin, so on a machine without a
    // display the caller has to choose one such as offscreen.
    QGuiApplication application(argc, argv);
    std::string line;
    while (std::getline(std::cin, line)) {
        QJsonParseError error{};
        const QJsonDocument request = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        // A line that is not a JSON object is answered with an error and the loop goes on, so one
        // bad request does not cost the caller the process.
        const QJsonObject answer =
            request.isObject() ? ov::app::Serve(request.object()) : QJsonObject{{"error", error.errorString()}};
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << '\n' << std::flush;
    }
    return 0;
}
