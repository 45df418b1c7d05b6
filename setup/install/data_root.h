// Making a data root ready for use, and filling it from the product's templates.
#pragma once

#include <filesystem>

namespace ov::setup {

/// Creates the data root, gives it the shipped profiles that it lacks, and opens what is in it to its group.
/// Harmless to repeat. Throws SetupError.
void PrepareDataRoot();

enum class Existing { Keep, Replace };

/// Copies files, and what links lead to, as shared files. A missing source is an empty one.
void copy_folder_tree(const std::filesystem::path& source, const std::filesystem::path& destination, Existing existing);

} // namespace ov::setup
