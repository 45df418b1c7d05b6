// How the installation library fails.
#pragma once

#include <stdexcept>

namespace ov::setup {

/// Its text is meant for the user, as is that of a ConfigError.
class SetupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace ov::setup
