// A per-printer plug-in module for the tests: it loads and answers to the interface, nothing more.
#include "printing/model/lib_specific_interface.h"

#include <QObject>

namespace {

class TestSpecifics : public QObject, public ov::app::LibSpecificInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orvalestra.LibSpecificInterface/1.2")
    Q_INTERFACES(ov::app::LibSpecificInterface)

public:
    QString Family() const override { return QStringLiteral("test"); }
};

} // namespace

#include "specific_test_plugin.moc"
