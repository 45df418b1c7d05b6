/*
 * Fetches inside the slot, then emits the answer as a signal.
 */
#include "printing/ui/query_worker.h"

namespace ov::app {

void CQueryWorker::doWork(const DescriptionQuery& query)
{
    emit resultReady(FetchPrinterDescription(query));
}

} // namespace ov::app
