// The program that all raster converters are: they differ only in how they open a picture.
#pragma once

#include "converters/raster/picture.h"
#include "platform/program.h"

#include <filesystem>
#include <memory>

namespace ov::converters {

struct ConverterOptions {
    std::filesystem::path input;
    std::optional<std::filesystem::path> outfile;
    bool dump = false;
    bool gray_as_rgb = false;
    bool profile = false;
    bool header_only = false;
    bool alpha = false;
    bool contours = false;
    double dpi = 360;
};

struct Converter {
    std::string_view name;
    std::unique_ptr<Picture> (*open)(const ConverterOptions&);
    /// Takes `-dpi`: the format has no pixels of its own.
    bool scalable = false;
};

/// The whole of a converter's main().
int run_converter(const Converter& converter, const Arguments& arguments);

} // namespace ov::converters
