// The interface of a per-printer plug-in module. The program only needs a module to load and answer to it: a printer
// whose gateway brings one has options even without a description of its own.
#pragma once

#include <QtPlugin>

namespace ov::app {

class LibSpecificInterface {
public:
    virtual ~LibSpecificInterface() = default;
    /// The family the module serves, for the debug log.
    virtual QString Family() const = 0;
};

} // namespace ov::app

Q_DECLARE_INTERFACE(ov::app::LibSpecificInterface, "Orvalestra.LibSpecificInterface/1.2")
