#include "stand_in_cutter.h"

#include "platform/stream.h"
#include "tests/support/support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace ov::queuedeck::test {

namespace {

std::vector<std::string> runner_arguments(const std::string& script, const std::string& usb_root)
{
    std::vector<std::string> arguments{"-B", (ov::test::source_dir() / "tests/support/run_stand_in_cutter.py").string(),
                                       script};
    if (!usb_root.empty())
        arguments.push_back(usb_root);
    return arguments;
}

} // namespace

StandInCutter::StandInCutter(const std::string& script, const std::string& usb_root)
    : child_(Command{.program = OV_PYTHON,
                     .arguments = runner_arguments(script, usb_root),
                     .input = Redirect::Piped,
                     .output = Redirect::Piped,
                     .environment = {"PYTHONPATH=" + (ov::test::source_dir() / "tests/support").string()}})
{
    InputStream out(child_.output.get(), {std::chrono::seconds(30)});
    const std::optional<std::string> line = out.read_line();
    if (!line || line->empty())
        throw std::runtime_error("the stand-in cutter did not start");
    address_ = *line;
}

StandInCutter::Record StandInCutter::finish()
{
    child_.input = {};
    InputStream out(child_.output.get(), {std::chrono::seconds(30)});
    const std::string line = out.read_to_end();
    child_.wait();
    const QJsonObject result = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    Record record{.connections = result["connections"].toInt()};
    for (const QJsonValue& text : result["texts"].toArray())
        record.texts.push_back(text.toString().toStdString());
    return record;
}

std::string barcode_script(const std::string& barcode, const std::string& states)
{
    return R"({"ESC.d1": )" + states + R"(, "ESC.d2": [")" + barcode + R"("]})";
}

} // namespace ov::queuedeck::test
