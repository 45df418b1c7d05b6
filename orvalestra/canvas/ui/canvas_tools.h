// The canvas's tool modes: text placement, where pages show the text cursor, and colour sampling, where every region
// picks the colour under a click. The book mode is the layout pages'.
#pragma once

#include <cstdint>

namespace ov::app {

class Cv10RegionsScene;

/// Bits of the canvas's mode word.
enum class SceneMode : std::uint32_t {
    TextPlacement = 0x1,
    ColourSampler = 0x2,
    /// Pages are added in pairs and a region's pages form spreads.
    Book = 0x10000,
};

class CanvasTools {
public:
    explicit CanvasTools(Cv10RegionsScene& scene) : scene_(scene) {}

    bool HasMode(SceneMode mode) const;
    void SetMode(SceneMode mode, bool on);
    /// The tools' bits of the mode word, as pages read them.
    int ToolFlags() const { return static_cast<int>(mode_ & 0x3); }
    void EnterTextMode();
    void LeaveTextMode();
    void EnterColorSamplerMode();
    void LeaveColorSamplerMode();

private:
    Cv10RegionsScene& scene_;
    std::uint32_t mode_ = 0;
};

} // namespace ov::app
