#include "printing/model/printer_state.h"

#include "formats/gateway_query.h"
#include "formats/printer_types.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

namespace ov::app {
namespace {

QString text_of(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList texts_of(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list.append(text_of(text));
    return list;
}

/// The margins of a catalogue's page sizes are its own business; the printer state's margin helpers get these.
constexpr float kCatalogueMargin = 0.1f;
/// The size a page falls back on when its source gives none.
constexpr float kLetterWidth = 8.5f;
constexpr float kLetterLength = 11.0f;
/// Printing to the inked length only is not for the P5000.
constexpr int kP5000TypeCode = 69;
/// What a printer without a description can do: bits 1 and 2.
constexpr std::uint32_t kDefaultOptionFlags = 6;
constexpr float kNoMinimum = 1.0f;
/// Index of the physical width, physical height and dots per inch among a context's device values.
enum DeviceValue { kLogPixelsX = 2, kLogPixelsY = 3, kPhysicalWidth = 6, kPhysicalHeight = 7 };
/// A page-size and quality name field holds 11 characters.
constexpr qsizetype kNameFieldChars = 11;

std::vector<MarginSet> margin_sets(std::span<const float> values)
{
    std::vector<MarginSet> sets;
    for (std::size_t at = 0; at + 4 <= values.size(); at += 4)
        sets.push_back({values[at], values[at + 1], values[at + 2], values[at + 3]});
    return sets;
}

std::string cut_name(const QString& name)
{
    return name.left(kNameFieldChars).toStdString();
}

} // namespace

PrinterState::PrinterState(const PrinterTable& table, const CPrintSetup& setup, std::filesystem::path drivers_folder,
                           PrinterStateHost& host)
    : table_(table), setup_(setup), drivers_folder_(std::move(drivers_folder)), host_(host)
{
}

std::filesystem::path PrinterState::gateway_of(const PrinterEntry& row) const
{
    return drivers_folder_ / row.gateway;
}

void PrinterState::report(const GatewayQueryError& error, const PrinterEntry& row, const QString& printer)
{
    QString text;
    if (error.kind == GatewayQueryError::NotStarted)
        text = tr("Error: couldn't contact %1, %2").arg(text_of(row.gateway), text_of(error.error.message()));
    else if (printer.isEmpty())
        text = tr("Error: can't query printer driver.");
    else
        // Asking every printer says why the answer fell short.
        text = tr("Error: can't query printer driver. %1").arg(QString::fromUtf8(error.what()));
    if (!printer.isEmpty())
        text = tr("%1: %2").arg(printer, text);
    host_.ShowCritical(text);
}

bool PrinterState::QueryCurrentPrinter(const QString& printer)
{
    const PrinterEntry& row = table_.CurrentRow();
    PrinterQueryReply reply;
    try {
        reply = query_gateway(gateway_of(row), type_query_arguments(printer.toStdString()));
    } catch (const GatewayQueryError& error) {
        report(error, row, {});
        return false;
    }
    reply_ = std::move(reply);
    page_size_ = static_cast<int>(reply_.default_page_size);
    quality_ = static_cast<int>(reply_.default_quality);
    const auto found = std::ranges::find(reply_.resolutions, reply_.default_resolution);
    resolution_ = found == reply_.resolutions.end() ? 0 : static_cast<int>(found - reply_.resolutions.begin());
    current_dpi_ = static_cast<int>(reply_.default_resolution);
    catalogue_.RefreshBuiltIn(PrinterTypeCode());
    ReleasePrinterDescriptions();
    if (reply_.has_description()) {
        const int dpi = resolution_ < std::ssize(reply_.resolutions) ? static_cast<int>(reply_.resolutions[resolution_])
                                                                     : current_dpi_;
        InstallDescription(
            host_.RunDescriptionQuery({.gateway = gateway_of(row),
                                       .arguments = description_query_arguments(printer.toStdString(), dpi),
                                       .max_printable_width_in = reply_.max_width_in}));
    }
    return true;
}

std::optional<std::vector<int>> PrinterState::QueryAllPrinters()
{
    std::vector<int> codes;
    for (const PrinterEntry& row : table_.Rows()) {
        try {
            codes.push_back(query_gateway(gateway_of(row), type_query_arguments(row.file_prefix)).model_code());
        } catch (const GatewayQueryError& error) {
            report(error, row, text_of(row.name));
            return std::nullopt;
        }
    }
    return codes;
}

void PrinterState::SetQueryRecordFromContext(const CPrinterContext& context)
{
    const PrinterCapabilities& caps = context.capabilities;
    const auto& device = caps.device_capabilities;
    const float dpi_x = static_cast<float>(device[kLogPixelsX]);
    const float dpi_y = static_cast<float>(device[kLogPixelsY]);
    reply_.status = 0;
    reply_.flags = 0;
    reply_.max_width_in = dpi_x > 0 ? static_cast<float>(device[kPhysicalWidth]) / dpi_x : 0;
    reply_.max_length_in = dpi_y > 0 ? static_cast<float>(device[kPhysicalHeight]) / dpi_y : 0;
    QString paper = "Not defined";
    for (std::size_t i = 0; i < caps.paper_ids.size() && i < caps.paper_names.size(); ++i)
        if (caps.paper_ids[i] == static_cast<std::uint16_t>(caps.paper_size_id)) {
            paper = QString::fromStdU16String(caps.paper_names[i]);
            break;
        }
    reply_.page_sizes = {{cut_name(paper), reply_.max_width_in, reply_.max_length_in}};
    reply_.qualities = {cut_name(QString::fromStdU16String(caps.quality_text))};
    reply_.default_resolution = static_cast<std::uint32_t>(device[kLogPixelsX]);
    reply_.default_quality = 0;
    reply_.default_page_size = 0;
    reply_.resolutions = {reply_.default_resolution};
    page_size_ = quality_ = resolution_ = 0;
    current_dpi_ = device[kLogPixelsX];
    ReleasePrinterDescriptions();
    const std::array<PrinterCapabilities::Margins, 4> sets = {caps.margins, caps.margin_copies[0],
                                                              caps.margin_copies[1], caps.margin_copies[2]};
    for (std::size_t set = 0; set < sets.size(); ++set) {
        const PrinterCapabilities::Margins& m = sets[set];
        std::copy_n(std::array{m.left_in, m.right_in, m.top_in, m.bottom_in}.begin(), 4,
                    os_driver_margins_.begin() + static_cast<std::ptrdiff_t>(4 * set));
    }
}

void PrinterState::ReleasePrinterDescriptions()
{
    binary_.reset();
    catalogue_.Clear();
}

bool PrinterState::RequeryLatexMedia()
{
    const PrinterEntry& row = table_.CurrentRow();
    FetchedDescription fetched =
        host_.RunDescriptionQuery({.gateway = gateway_of(row),
                                   .arguments = description_query_arguments(row.file_prefix, std::nullopt),
                                   .max_printable_width_in = reply_.max_width_in});
    if (!fetched.reader_error.isEmpty())
        host_.ShowCritical(fetched.reader_error);
    auto* latex = std::get_if<CLatexMediaCatalog>(&fetched.description);
    return latex && catalogue_.ReplaceLatex(std::move(*latex), setup_.ExtraXML);
}

void PrinterState::InstallDescription(FetchedDescription fetched)
{
    if (!fetched.reader_error.isEmpty())
        host_.ShowCritical(fetched.reader_error);
    std::visit(
        [this](auto& description) {
            using T = std::decay_t<decltype(description)>;
            if constexpr (std::is_same_v<T, ov::PrinterDescription>)
                binary_ = std::move(description);
            else if constexpr (std::is_same_v<T, CLatexMediaCatalog>)
                catalogue_.Install(std::move(description), setup_.ExtraXML);
            else if constexpr (!std::is_same_v<T, std::monostate>)
                catalogue_.Install(std::move(description));
        },
        fetched.description);
}

MarginFlags8 PrinterState::CatalogueFlags() const
{
    return {.borderless = borderless_,
            .centre_margins = centre_margins_,
            .sheet_mode = sheet_mode_,
            .ink_set = ink_set_,
            .type_code = PrinterTypeCode()};
}

QStringList PrinterState::GetResolutionNames() const
{
    QStringList names;
    for (const std::uint32_t dpi : reply_.resolutions)
        names.append(QString::number(dpi));
    return names;
}

void PrinterState::SelectResolutionByName(const QString& text)
{
    const QStringList names = GetResolutionNames();
    const qsizetype at = names.indexOf(text);
    if (at < 0)
        return;
    resolution_ = static_cast<int>(at);
    current_dpi_ = static_cast<int>(reply_.resolutions[static_cast<std::size_t>(at)]);
}

void PrinterState::TakePrintSetup(CPrintSetup& setup)
{
    const int count = static_cast<int>(GetPageSizeNames().size());
    if (setup.PaperSizeSelected != CPrintSetup::kCustomPageSize &&
        (setup.PaperSizeSelected < 0 || setup.PaperSizeSelected > count - 1))
        setup.PaperSizeSelected = 0;
    SetCurrentPageSizeIndex(setup.PaperSizeSelected);
    if (const std::uint32_t options = PrinterOptionFlags(); options != 0 && !setup.DefaultsSet) {
        if (options & kOptionSheetPaper)
            setup.SheetPaper = true;
        if (options & kOptionInkedArea)
            setup.InkedArea = true;
        if (options & kOptionAutoCut)
            setup.AutoCutRollPaper = true;
        setup.DefaultsSet = true;
    }
    SetCurrentQualityIndex(setup.QualityChosen);
    SetCurrentInksetIndex(setup.InksetChosen);
    SetSheetMode(setup.SheetPaper);
    SetBorderless(setup.Borderless);
    SetCenterMargins(setup.CenterMargins);
}

PageGeometry PrinterState::GetPageSize(int index) const
{
    PageGeometry size{.width = 0, .length = 0};
    if (index == kCustomPageSize) {
        size = {.width = setup_.CustomSizeWidthSelected, .length = setup_.CustomSizeHeightSelected};
        if (size.width < 1.0f)
            size.width = kLetterWidth;
        if (size.length < 1.0f)
            size.length = kLetterLength;
        catalogue_.AdjustCustomPageLength(size.width, size.length, CatalogueFlags());
    } else if (binary_ && index >= 0 && index < std::ssize(binary_->page_sizes)) {
        size = {.width = binary_->page_sizes[index].width_in, .length = binary_->page_sizes[index].length_in};
    } else if (binary_) {
        // A position that the binary description does not have: letter size, below.
    } else if (!catalogue_.PageSizeAt(index, size.width, size.length, CatalogueFlags()) && index >= 0 &&
               index < std::ssize(reply_.page_sizes)) {
        // No catalogue lists page sizes: the reply's table.
        size = {.width = reply_.page_sizes[index].width_in, .length = reply_.page_sizes[index].length_in};
    }
    if (size.width <= 1.0f) {
        qDebug() << "Page width is not initialized.";
        size.width = kLetterWidth;
    }
    if (size.length <= 1.0f) {
        qDebug() << "Page height is not initialized.";
        size.length = kLetterLength;
    }
    return size;
}

QStringList PrinterState::GetPageSizeNames() const
{
    if (binary_) {
        QStringList names;
        for (const PageSize& page : binary_->page_sizes)
            names.append(text_of(page.name));
        return names;
    }
    if (std::optional<QStringList> names = catalogue_.PageSizeNames())
        return *std::move(names);
    QStringList names;
    for (const PageSize& page : reply_.page_sizes)
        names.append(text_of(page.name));
    return names;
}

QStringList PrinterState::GetQualityNames() const
{
    if (binary_)
        return texts_of(binary_->qualities);
    return catalogue_.QualityNames().value_or(texts_of(reply_.qualities));
}

std::optional<QStringList> PrinterState::GetInksetNames() const
{
    if (binary_)
        return texts_of(binary_->ink_sets);
    return catalogue_.InksetNames();
}

std::optional<QStringList> PrinterState::GetPaperSourceNames() const
{
    if (binary_ && binary_->kind != DescriptionKind::Binary2 && binary_->kind != DescriptionKind::Binary5)
        return texts_of(binary_->paper_sources);
    return catalogue_.PaperSourceNames();
}

std::vector<MarginSet> PrinterState::GetPrinterMargins() const
{
    if (binary_ && binary_->kind != DescriptionKind::Binary2)
        return margin_sets(binary_->margins_in);
    if (catalogue_.HasPageSizesWithMargins()) {
        MarginTable table;
        table.fill(kCatalogueMargin);
        return margin_sets(table);
    }
    return margin_sets(os_driver_margins_);
}

std::vector<WidthRange> PrinterState::GetBorderlessWidths() const
{
    if (binary_ && binary_->kind != DescriptionKind::Binary2) {
        std::vector<WidthRange> ranges;
        for (const ov::WidthRange& range : binary_->borderless_widths)
            ranges.push_back({range.min_in, range.max_in});
        return ranges;
    }
    return catalogue_.BorderlessWidths().value_or(std::vector<WidthRange>());
}

std::uint32_t PrinterState::PrinterOptionFlags() const
{
    if (binary_ && binary_->kind != DescriptionKind::Binary2)
        return binary_->option_flags;
    return kDefaultOptionFlags;
}

float PrinterState::MinimumPageLength() const
{
    return catalogue_.MinimumPageLength().value_or(kNoMinimum);
}

float PrinterState::MinimumPageWidth() const
{
    return catalogue_.MinimumPageWidth(sheet_mode_).value_or(kNoMinimum);
}

bool PrinterState::IsBorderlessWidth(std::span<const WidthRange> ranges, double width_in) const
{
    return app::IsBorderlessWidth(ranges, width_in, {.borderless = borderless_, .os_driver = IsOSDriverPrinter()});
}

bool PrinterState::UseInkedAreaLength(bool asked) const
{
    const int code = PrinterTypeCode();
    return asked && !sheet_mode_ && borderless_ && IsEpsonDescribedType(code) && code != kP5000TypeCode;
}

void PrinterState::ApplyPrinterMargins(bool roll, double& width, double& length, PageMargins& margins) const
{
    const std::vector<WidthRange> ranges = GetBorderlessWidths();
    const std::vector<MarginSet> table = GetPrinterMargins();
    const MarginFlags flags{.borderless = borderless_ && IsBorderlessWidth(ranges, width),
                            .centre_margins = centre_margins_,
                            .os_driver = IsOSDriverPrinter()};
    app::ApplyPrinterMargins(roll, table, flags, width, length, margins);
}

void PrinterState::SetChosenMediaName(QString& catalogue_name, const QString& name)
{
    catalogue_name = name;
    emit ChosenMediaNameChanged();
}

bool PrinterState::SetChosenMediaName(const QString& name)
{
    QString* field = catalogue_.ChosenMediumNameField();
    if (!field)
        return false;
    SetChosenMediaName(*field, name);
    return true;
}

} // namespace ov::app
