// Puts a version 2 profile together, tag by tag. Failures are thrown as std::runtime_error.
#pragma once

#include "platform/bytes.h"
#include "profilekit/generator/colorimetry.h"
#include "profilekit/profilekit.h"

#include <filesystem>
#include <functional>

namespace ov::profile_generator {

/// All values here run from 0 to 1, which stand for the samples 0 and 65535.
using Values = std::vector<double>;
using Curve = std::function<double(double)>;

/// The content of a lut16 tag.
struct LutRecipe {
    int inputs = 3;
    int outputs = 3;
    int grid_points = 17;
    std::function<Values(const Values&)> grid;
    /// Each is left out when it is empty.
    std::optional<numerics::Matrix> matrix;
    Curve input_curve;
    Curve output_curve;
};

class ProfileWriter {
public:
    ProfileWriter(icSignature device_class, icSignature space, icSignature pcs, const std::string& description,
                  const Triple& media_white = kD50);

    void add_bytes(icTagSignature sig, ByteView tag);
    void add_xyz(icTagSignature sig, const Triple& xyz);
    /// No entries mean the identity, and one is a gamma in 256ths.
    void add_curve(icTagSignature sig, const std::vector<std::uint16_t>& entries);
    void add_lut(std::initializer_list<icTagSignature> sigs, const LutRecipe& recipe);

    void save(const std::filesystem::path& path);

private:
    void add_made(icTagSignature sig, const std::function<int(icTagBase**)>& make);

    icOwned<icProfile_t_tag> profile_;
};

std::vector<std::uint16_t> sample_curve(const Curve& curve, int entries);

} // namespace ov::profile_generator
