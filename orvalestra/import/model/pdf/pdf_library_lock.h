// Every use of the PDF library by the layout program, from opening a file to closing it, takes this lock.
#pragma once

#include <mutex>

namespace ov::app {

std::mutex& pdf_library_lock();

} // namespace ov::app
