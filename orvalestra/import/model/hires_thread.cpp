#include "import/model/hires_thread.h"

#include "shell/core/text_helpers.h"

#include <QDebug>

namespace ov::app {

ConverterCall HiResCallFor(const HiResDataRecord& record, const ConverterList& converters, const PdfRasterSettings& pdf)
{
    if (record.kind == kFilePdf) {
        CPDFRasterRequest request(record.path, record.page, pdf);
        return request.MakeCommandLine();
    }
    return HiResConverterCall(converters, static_cast<std::size_t>(record.kind), record.path);
}

CHiResThread::CHiResThread(HiResDataRecord& record, ConverterCall call) : record_(record), call_(std::move(call))
{
    setObjectName(QStringLiteral("Hi Res Thread"));
}

CHiResThread::~CHiResThread()
{
    wait();
    qDebug().noquote() << "Deleting" << objectName();
}

void CHiResThread::RespondToCancelEvent()
{
    record_.cancel = true;
    stop_.raise();
    quit();
}

void CHiResThread::run()
{
    if (!record_.InMemory() && !record_.InWorkFile())
        return;
    try {
        outcome_ = ReadHiRes(
            call_, record_, [this](int percent) { emit ReportProgress(percent); }, Wait{.interrupter = &stop_});
    } catch (const std::system_error& error) {
        outcome_ = {.failure = error.what()};
    }
    // A read broken off by the cancel fails as a read; it is the cancel that ended it.
    if (record_.cancel.load())
        outcome_ = {.cancelled = true};
    if (!outcome_.failure.empty())
        qDebug().noquote() << QString::fromStdString(outcome_.failure);
}

} // namespace ov::app
