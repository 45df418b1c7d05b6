// Times one job of the colour benchmark, done by our library or by LittleCMS, and prints the seconds.
//
//   colour_speed ours|lcms SOURCE TARGET                  loading both profiles and joining them
//   colour_speed ours|lcms SOURCE TARGET 8|16 WIDTH FILE  converting the file's raw pixels
#include "platform/files.h"
#include "platform/program.h"
#include "profilekit/profilekit.h"

#include <fmt/core.h>
#include <lcms2.h>

namespace {

// Runs the action the given number of times and keeps the shortest run, since interruptions and
// cold caches can only lengthen one.
double best_seconds(int repeats, const std::function<void()>& action)
{
    // The starting hour is also the ceiling: with no repeats, or with longer runs, the answer is
    // 3600.
    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        action();
        // The type is spelled out because the clock's difference has its own duration type, and
        // std::min needs both sides alike.
        best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

void check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the profiles cannot be joined");
}

// The profile is released on return while the transform goes on to the caller. A failed load
// throws before the transform is asked for.
icOwned<icXform_t_tag> our_step(const std::string& path, icTransType direction)
{
    icOwned<icProfile_t_tag> profile;
    icOwned<icXform_t_tag> xform;
    check(icLoadProfile(path.c_str(), icOut(profile)) == icOk);
    check(icXformGet(profile.get(), icRelativeColorimetric, direction, icOut(xform)) == icOk);
    return xform;
}

icOwned<icXform_t_tag> our_transform(const std::string& source, const std::string& target)
{
    // Source to connection space comes first, then connection space to target. The chain only
    // borrows both pointers, so these owners must stay until the joining is done.
    const auto first = our_step(source, icDeviceToPcs);
    const auto second = our_step(target, icPcsToDevice);
    icXform_t_tag* const chain[] = {first.get(), second.get()};
    icOwned<icXform_t_tag> combined;
    check(icCombineXforms(2, chain, icOut(combined), 0, nullptr, nullptr, nullptr, 0) == icOk);
    return combined;
}

// Takes the sample size in bytes, 1 or 2 here, because LittleCMS fixes the pixel format when it
// creates a transform.
auto lcms_transform(const std::string& source, const std::string& target, int sample_bytes)
{
    using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
    // A failed open gives null, which unique_ptr never passes to its deleter, so throwing from the
    // check closes only what was opened.
    const Profile from(cmsOpenProfileFromFile(source.c_str(), "r"), cmsCloseProfile);
    const Profile to(cmsOpenProfileFromFile(target.c_str(), "r"), cmsCloseProfile);
    check(from && to);
    const auto format = [&](const Profile& profile) {
        return cmsFormatterForColorspaceOfProfile(profile.get(), sample_bytes, FALSE);
    };
    return std::unique_ptr<void, decltype(&cmsDeleteTransform)>(
        cmsCreateTransform(from.get(), format(from), to.get(), format(to), INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
}

// Every repeat opens both files again and frees the result inside the action, so reading and
// cleaning up count towards the time.
double time_joining(bool ours, const std::string& source, const std::string& target)
{
    return best_seconds(20,
                        [&] { check(ours ? !!our_transform(source, target) : !!lcms_transform(source, target, 2)); });
}

template <class Sample>
double time_conversion(bool ours, const std::string& source, const std::string& target, int width,
                       const std::string& bytes)
{
    // Both transforms are built before the clock starts, whichever library is timed, so only the
    // conversion is measured.
    const auto xform = our_transform(source, target);
    const auto yardstick = lcms_transform(source, target, sizeof(Sample));
    const auto* in = reinterpret_cast<const Sample*>(bytes.data());
    // For example, 6000 bytes of 16-bit RGB are 1000 pixels, or 10 rows at a width of 100. Both
    // libraries convert equally many pixels when the width divides that number.
    const auto pixels = static_cast<int>(bytes.size() / sizeof(Sample) / xform->inChannels);
    std::vector<Sample> out(static_cast<std::size_t>(pixels) * xform->outChannels);
    const icPixelLayout_t from = icPackedLayout(in, xform->inChannels, width, pixels / width);
    const icPixelLayout_t to = icPackedLayout(out.data(), xform->outChannels, width, pixels / width);
    return best_seconds(5, [&] {
        if (ours)
            check(icEvaluate(xform.get(), &from, &to, nullptr, nullptr) == icOk);
        else
            cmsDoTransform(yardstick.get(), in, out.data(), pixels);
    });
}

double measure(const ov::Arguments& arguments)
{
    const bool ours = arguments.at(1) == "ours";
    // The program's own name counts too, so four arguments mean the joining job.
    if (arguments.size() == 4)
        return time_joining(ours, arguments[2], arguments[3]);
    // Sample appears in no parameter, so both instantiations share one function type and can be
    // chosen at run time.
    const auto time = arguments.at(4) == "8" ? time_conversion<std::uint8_t> : time_conversion<std::uint16_t>;
    return time(ours, arguments[2], arguments[3], std::stoi(arguments.at(5)), ov::read_file(arguments.at(6)));
}

} // namespace

int main(int argc, char** argv)
{
    return ov::run_program([&] {
        fmt::print("{}\n", measure({argv, argv + argc}));
        return 0;
    });
}
