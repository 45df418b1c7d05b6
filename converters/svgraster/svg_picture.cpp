#include "converters/svgraster/svg_picture.h"

#include "formats/text.h"
#include "platform/files.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <array>
#include <cmath>

namespace ov::converters {
namespace {

constexpr double kUnitsPerInch = 72;
constexpr std::pair<std::string_view, double> kUnitsOfLength[] = {
    {"", kUnitsPerInch},
    {"px", kUnitsPerInch},
    {"pt", 72},
    {"pc", 6},
    {"in", 1},
    {"cm", kCentimetresPerInch},
    {"mm", 10 * kCentimetresPerInch},
};

constexpr int kBandBytes = 32 << 20;
/// Qt paints on 16-bit coordinates, so a band is painted in tiles.
constexpr int kTileSide = 16384;
constexpr double kLongestSide = 1 << 20;

/// The root element's size in inches, and what it shows in the drawing's own units. A side that is not given is 0.
struct Viewport {
    QSizeF inches;
    bool has_view_box = false;
    bool stretches = false;
};

double length_in_inches(const QStringRef& attribute)
{
    const std::string text = attribute.toString().toStdString();
    std::string_view rest = text;
    const double number = scan_number<double>(rest).value_or(0);
    for (const auto& [unit, per_inch] : kUnitsOfLength)
        if (trim(rest) == unit)
            return std::max(number, 0.0) / per_inch;
    return 0;
}

Viewport read_viewport(const std::filesystem::path& path)
{
    const Fd input = open_file(path);
    QFile file;
    file.open(input.get(), QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg"))
        throw ForeignFile();
    const QXmlStreamAttributes root = xml.attributes();
    return {{length_in_inches(root.value("width")), length_in_inches(root.value("height"))},
            root.hasAttribute("viewBox"),
            root.value("preserveAspectRatio").trimmed() == QLatin1String("none")};
}

/// Fonts need an application object, but no display. The bare platform, unlike the off-screen one, leaves nothing
/// behind when it closes, which keeps the leak checker quiet.
class OffscreenApplication {
    std::array<std::string, 3> words_{"svgraster", "-platform", "minimal:enable_fonts"};
    std::array<char*, 4> argv_{words_[0].data(), words_[1].data(), words_[2].data(), nullptr};
    int argc_ = 3;
    QGuiApplication application_{argc_, argv_.data()};
};

class SvgPicture : public Picture {
public:
    SvgPicture(const ConverterOptions& options, Viewport viewport)
    {
        if (!renderer_.load(QString::fromStdString(std::filesystem::absolute(options.input))))
            throw StreamError("the drawing cannot be read");
        // Without a view box Qt would size the drawing at 90 units an inch, rounded.
        if (!viewport.has_view_box && !viewport.inches.isEmpty())
            renderer_.setViewBox(QRectF({}, viewport.inches * kUnitsPerInch));
        const QSizeF shown = renderer_.viewBoxF().size();
        if (shown.isEmpty())
            throw StreamError("the drawing is empty");

        const QSizeF inches = complete_size(viewport.inches, shown);
        const QSizeF pixels = inches * options.dpi;
        if (!(pixels.width() <= kLongestSide && pixels.height() <= kLongestSide))
            throw UnsupportedPicture("the drawing is too large.\n");
        const QSize size = pixels.toSize().expandedTo({1, 1});
        format_ = {.rows = size.height(),
                   .columns = size.width(),
                   .colour_samples = 3,
                   .alpha = true,
                   .x_resolution = size.width() / inches.width(),
                   .y_resolution = size.height() / inches.height()};

        // A view box of another shape than the viewport is fitted and centred.
        const QSizeF filled = viewport.stretches ? inches : shown.scaled(inches, Qt::KeepAspectRatio);
        target_.setSize({filled.width() * format_.x_resolution, filled.height() * format_.y_resolution});
        target_.moveCenter(QRectF({}, size).center());
        renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    }

    const PictureFormat& format() const override { return format_; }

    void read_row(ByteSpan row) override
    {
        if (next_row_ == band_top_ + band_.height())
            paint_band();
        const auto* pixels = reinterpret_cast<const QRgb*>(band_.constScanLine(next_row_++ - band_top_));
        for (int x = 0; x < format_.columns; ++x) {
            const QRgb pixel = qUnpremultiply(pixels[x]);
            const int samples[] = {qAlpha(pixel), qRed(pixel), qGreen(pixel), qBlue(pixel)};
            std::copy_n(samples, 4, &row[4 * x]);
        }
    }

private:
    /// A side that is not given follows from the other and the shape of what is shown.
    static QSizeF complete_size(QSizeF given, QSizeF shown)
    {
        if (!given.isEmpty())
            return given;
        if (given.width() > 0)
            return shown * (given.width() / shown.width());
        if (given.height() > 0)
            return shown * (given.height() / shown.height());
        return shown / kUnitsPerInch;
    }

    void paint_band()
    {
        if (band_.isNull()) {
            const int rows = std::min({kBandBytes / (4 * format_.columns), kTileSide, format_.rows});
            band_ = QImage(format_.columns, rows, QImage::Format_ARGB32_Premultiplied);
            if (band_.isNull())
                throw std::bad_alloc();
        }
        band_top_ = next_row_;
        band_.fill(Qt::transparent);
        for (int left = 0; left < band_.width(); left += kTileSide) {
            QImage tile(band_.bits() + 4 * left, std::min(kTileSide, band_.width() - left), band_.height(),
                        band_.bytesPerLine(), band_.format());
            QPainter painter(&tile);
            painter.translate(-left, -band_top_);
            renderer_.render(&painter, target_);
        }
    }

    OffscreenApplication application_;
    QSvgRenderer renderer_;
    PictureFormat format_;
    QRectF target_;
    QImage band_;
    int band_top_ = 0;
    int next_row_ = 0;
};

} // namespace

std::unique_ptr<Picture> open_svg(const ConverterOptions& options)
{
    const Viewport viewport = read_viewport(options.input);
    // Qt's remarks on its surroundings and on what it skips would fill the spool log with every job.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return std::make_unique<SvgPicture>(options, viewport);
}

} // namespace ov::converters
