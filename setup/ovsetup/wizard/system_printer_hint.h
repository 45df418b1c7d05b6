// The advice on which system printer to choose for a model that prints through its maker's driver.
#pragma once

#include <QString>

namespace ov::setup {

/// Rich text, with a link to where the driver can be had.
QString SystemPrinterHint(int model_code, int size_variant);

} // namespace ov::setup
