// A global toning: two tints laid over the gray of a print, their blend, and whether they split the tones.
#pragma once

namespace ov::app {

/// Tints are CIELAB; the first is the shadows'.
struct SGlobalToning {
    /// The single-precision number nearest 75.82934: the lightness of a neutral tint.
    static constexpr float kNeutralLightness = 75.829338f;

    float first_l = kNeutralLightness;
    float first_a = 0;
    float first_b = 0;
    float second_l = kNeutralLightness;
    float second_a = 0;
    float second_b = 0;
    /// Percent.
    int blend = 50;
    bool split_tones = false;
    /// The toning is on: the record was filled from a toning document.
    bool loaded = false;

    bool operator==(const SGlobalToning&) const = default;
};

} // namespace ov::app

class QString;

namespace ov::app {

/// Writes the global toning form: the six Lab values, "Global_Tint_Blend" and "Global_Tint_Split". False for an
/// empty path or a file that cannot be written, which then stays as it was.
bool WriteTintsDocument(const SGlobalToning& toning, const QString& path);
/// Reads a global toning document ("Global_Tint_Lab_" 0 to 5, "Global_Tint_Blend", "Global_Tint_Split") into a record
/// the caller prepared. True only when all six Lab values were found; values read before a missing one stay read. A
/// file that cannot be read, is too large or is no XML changes nothing.
bool ReadTintsDocument(SGlobalToning& toning, const QString& path);

} // namespace ov::app
