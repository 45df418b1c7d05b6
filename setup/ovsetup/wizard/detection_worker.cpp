/*
 * Runs one search at a time in the background and reports its outcome as a sentence and a flag.
 * USB is tried only after the network gave no address. Cancelling raises a flag that the search
 * and its report share.
 */
#include "setup/ovsetup/wizard/detection_worker.h"

#include "discovery/discovery.h"
#include "qt/background.h"
#include "qt/utf8.h"

namespace ov::setup {
namespace {

using namespace discovery;

/// Says where the printer is; empty when it is nowhere.
QString detect(const QString& name, const Interrupter& cancelled)
{
    const std::string address = DiscoverNetworkPrinter(name.toStdString(), stored_discovery_settings(), &cancelled);
    if (!address.empty())
        return CSNMPBroadcastWorker::tr("%1 was detected at IP-address %2").arg(name, qt::to_qt(address));
    if (const std::string port = FindCanonUsbPort(); !port.empty())
        return CSNMPBroadcastWorker::tr("%1 was detected at USB port %2").arg(name, qt::to_qt(port));
    return {};
}

} // namespace

QString search_name_of(const QString& display_name)
{
    // The second word counts: "Canon Pro-4000" gives "PRO-4000", and "Canon Pro-1000" gives
    // "PRO-1000 series". A name of one word gives an empty string.
    const QString name = display_name.split(' ', Qt::SkipEmptyParts).value(1).replace("Pro", "PRO");
    return name.compare("PRO-1000", Qt::CaseInsensitive) == 0 ? name + " series" : name;
}

void CSNMPBroadcastWorker::doWork(const QString& search_name)
{
    cancel();
    const auto cancelled = cancelled_ = std::make_shared<Interrupter>();
    qt::run_in_background(
        this, [search_name, cancelled] { return detect(search_name, *cancelled); },
        [this, cancelled](const QString& place) {
            // A search may have ended just before it was cancelled, with its answer still on the
            // way, so the flag is checked here once more.
            if (!cancelled->raised())
                emit resultReady(place.isEmpty() ? tr("Printer is not detected") : place, !place.isEmpty());
        });
}

void CSNMPBroadcastWorker::cancel()
{
    if (cancelled_)
        cancelled_->raise();
}

} // namespace ov::setup
