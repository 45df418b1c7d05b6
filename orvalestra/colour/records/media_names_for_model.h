// The maker's paper names that the program offers for a profile made for a printer family.
#pragma once

#include <QStringList>

namespace ov::app {

/// The family's list, made once and shared: families that print on the same papers get the same list. Empty for a
/// code without one.
QStringList MediaNamesForModel(int type_code);

} // namespace ov::app
