// The printer models that can be installed, and the gateway that drives each.
#pragma once

#include <span>
#include <string_view>

namespace ov {

enum class ConnectionKind {
    SystemPrinter, ///< through a queue of the operating system
    AddressOrPort, ///< at a network address or a local port
    Detectable,    ///< at a network address, or wherever a search of the network and USB finds it
};

/// The model code of V.O.K. printers, which stand for any printer that has a system driver.
inline constexpr int kVokModelCode = 100;

struct PrinterModel {
    std::string_view display_name;
    /// Proposed as the name of a new printer.
    std::string_view model_name;
    /// The program in the drivers folder, and the model's folder in tmpl/tables.
    std::string_view gateway;
    ConnectionKind connection;
    /// The size class within the family.
    int size_variant;
    /// The family, as the gateway's query reply reports it. Several models share one.
    int model_code;
};

/// The standard models, then the desktop and the large V.O.K. model.
std::span<const PrinterModel> PrinterModelTable();
int VokDesktopModelIndex();

} // namespace ov
