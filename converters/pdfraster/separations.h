// The rows of separation output: one plane for each ink, then the white underlay.
#pragma once

#include "converters/pdf/render.h"
#include "converters/pdfraster/white_underlay.h"

namespace ov::pdfraster {

/// The plane's name in the spot-colour tail.
inline constexpr std::string_view kUnderlayPlaneName = "WhiteUC";

class Separations {
public:
    Separations(const Settings& settings, const pdf::View& view, std::vector<std::string> planes);

    /// Without the white underlay.
    const std::vector<std::string>& planes() const { return planes_; }
    bool has_underlay() const { return underlay_.has_value(); }

    /// The planes are films: 255 is no ink.
    void render(const pdf::Document& document, const pdf::ColourSettings& colours, const pdf::RowSink& sink,
                const pdf::NoteSink& notes);

private:
    void add_row(ByteView inks, const pdf::RowSink& sink);

    pdf::View view_;
    std::vector<std::string> planes_;
    /// The planes, then the colours of the underlay.
    std::vector<std::string> inks_;
    std::optional<WhiteUnderlay> underlay_;
    /// The rows whose white still depends on rows to come.
    std::deque<Bytes> waiting_;
    int rows_added_ = 0;
    Bytes films_;
};

} // namespace ov::pdfraster
