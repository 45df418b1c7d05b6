/*
 * Runs one converter on a thread of its own to fill a record with full-resolution pixels, and
 * keeps how that ended. The call is made beforehand by HiResCallFor; `run` hands it to ReadHiRes
 * and stores the outcome under the mutex. A cancel comes from another thread through the record's
 * flag and the interrupter.
 */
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
    // `run` uses the record, the call and the interrupter by reference, so it must have returned
    // before the members go.
    wait();
    const std::lock_guard lock(mutex_);
    qDebug().noquote() << "Deleting" << objectName();
}

HiResOutcome CHiResThread::outcome() const
{
    const std::lock_guard lock(mutex_);
    return outcome_;
}

void CHiResThread::RespondToCancelEvent()
{
    // The flag is set before the interrupter is raised, so when the broken read returns, `run`
    // already finds it and reports a cancel instead of a failure.
    record_.cancel = true;
    stop_.raise();
    quit();
}

void CHiResThread::run()
{
    if (!record_.InMemory() && !record_.InWorkFile())
        return;
    HiResOutcome outcome;
    try {
        outcome = ReadHiRes(
            call_, record_, [this](int percent) { emit ReportProgress(percent); }, Wait{.interrupter = &stop_});
    } catch (const std::system_error& error) {
        outcome = {.failure = error.what()};
    }
    // A read broken off by the cancel fails as a read; it is the cancel that ended it.
    if (record_.cancel.load())
        outcome = {.cancelled = true};
    if (!outcome.failure.empty())
        qDebug().noquote() << QString::fromStdString(outcome.failure);
    // Locked just for the store, so `outcome` never blocks for the length of a read.
    const std::lock_guard lock(mutex_);
    outcome_ = std::move(outcome);
}

} // namespace ov::app
