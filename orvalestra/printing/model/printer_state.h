// What the current printer can do, as its gateway answered: the query reply of `-q`, at most one description of
// `-Q` (a binary record or a media catalogue), the built-in media of its family, and the user's current choices of
// page size, quality, resolution, ink set and paper mode. Every accessor walks the same sources in one order: the
// binary description, the media catalogue, then the reply itself.
#pragma once

#include "canvas/core/page_grid.h"
#include "formats/gateway_query.h"
#include "formats/printer_context.h"
#include "formats/query_reply.h"
#include "printing/core/printer_margins.h"
#include "printing/model/description_fetch.h"
#include "printing/model/media_catalogue.h"
#include "printing/records/print_setup.h"
#include "printing/records/printer_table.h"

#include <QObject>
#include <array>
#include <optional>

namespace ov::app {

/// What the printer state needs of the user interface. Tests put their own in its place.
class PrinterStateHost {
public:
    virtual ~PrinterStateHost() = default;
    /// A message box of the product's title with one button.
    virtual void ShowCritical(const QString& text) = 0;
    /// Runs the description query behind the progress window and returns once its result has been shown.
    virtual FetchedDescription RunDescriptionQuery(const DescriptionQuery& query) = 0;
};

class PrinterState : public QObject {
    Q_OBJECT

public:
    static constexpr int kCustomPageSize = CPrintSetup::kCustomPageSize;
    static constexpr int kStartDpi = 360;
    static constexpr int kMilsPerInch = 1000;
    /// Four sets of left, right, top and bottom.
    using MarginTable = std::array<float, 16>;

    /// `setup` is the current printer's print setup, which the store holds.
    PrinterState(const PrinterTable& table, const CPrintSetup& setup, std::filesystem::path drivers_folder,
                 PrinterStateHost& host);

    /// Asks the current row's gateway about `printer` and renews the state, with the description when the reply
    /// announces one. False when the gateway gave no reply: the user was told, and the state is as it was.
    bool QueryCurrentPrinter(const QString& printer);
    /// The type code of every printer of the table, asked by its dat file prefix; nothing when one failed, after the
    /// user was told which.
    std::optional<std::vector<int>> QueryAllPrinters();
    /// For a printer driven through the system's driver: the reply stands for the context's paper and resolution.
    void SetQueryRecordFromContext(const CPrinterContext& context);
    /// Forgets the description and empties every catalogue.
    void ReleasePrinterDescriptions();
    /// Takes a fetched description on the user-interface thread; a reader's failure is shown here, once.
    void InstallDescription(FetchedDescription fetched);

    const PrinterQueryReply& QueryReply() const { return reply_; }
    std::uint32_t PrinterTypeWord() const { return reply_.type_word; }
    int PrinterTypeCode() const { return reply_.model_code(); }
    bool IsOSDriverPrinter() const { return app::IsOSDriverPrinter(reply_.type_word); }
    float MaxPrintableWidth() const { return reply_.max_width_in; }
    float MaxPrintableLength() const { return reply_.max_length_in; }
    int CurrentDpi() const { return current_dpi_; }
    int CurrentPageSizeIndex() const { return page_size_; }
    void SetCurrentPageSizeIndex(int index) { page_size_ = index; }
    int CurrentQualityIndex() const { return quality_; }
    void SetCurrentQualityIndex(int index) { quality_ = index; }
    int CurrentInksetIndex() const { return ink_set_; }
    void SetCurrentInksetIndex(int index) { ink_set_ = index; }
    int CurrentResolutionIndex() const { return resolution_; }
    bool IsBorderless() const { return borderless_; }
    void SetBorderless(bool on) { borderless_ = on; }
    bool IsCenterMargins() const { return centre_margins_; }
    void SetCenterMargins(bool on) { centre_margins_ = on; }
    bool IsSheetMode() const { return sheet_mode_; }
    void SetSheetMode(bool on) { sheet_mode_ = on; }
    static constexpr int MilsPerInch() { return kMilsPerInch; }
    /// The flags that the catalogues' margins depend on.
    MarginFlags8 CatalogueFlags() const;

    /// The reply's resolutions as decimal texts.
    QStringList GetResolutionNames() const;
    /// The first resolution written so becomes current; another text changes nothing.
    void SelectResolutionByName(const QString& text);

    /// The page at `index`, a position in `GetPageSizeNames` or `kCustomPageSize`, before any margins are taken off
    /// it, which `PageSizeOf` does. Sizes of 1 inch or less become letter size.
    PageGeometry GetPageSize(int index) const;
    QStringList GetPageSizeNames() const;
    QStringList GetQualityNames() const;
    /// Nothing when no source has ink sets.
    std::optional<QStringList> GetInksetNames() const;
    /// Nothing when no source has paper sources.
    std::optional<QStringList> GetPaperSourceNames() const;
    /// The trays that the current medium can be fed from.
    QStringList CurrentMediumTrays() const { return GetPaperSourceNames().value_or(QStringList()); }
    /// Sheet, roll, sheet borderless and roll borderless.
    std::vector<MarginSet> GetPrinterMargins() const;
    std::vector<WidthRange> GetBorderlessWidths() const;
    std::uint32_t PrinterOptionFlags() const;
    float MinimumPageLength() const;
    float MinimumPageWidth() const;
    bool IsBorderlessWidth(std::span<const WidthRange> ranges, double width_in) const;
    /// A roll page printed borderless on an Epson model that the description names is cut to its inked length.
    bool UseInkedAreaLength(bool asked) const;
    /// Takes the current printer's margins for `roll` off a page, borderless where the page's width allows it.
    void ApplyPrinterMargins(bool roll, double& width, double& length, PageMargins& margins) const;

    const std::optional<ov::PrinterDescription>& BinaryDescription() const { return binary_; }
    /// The media of the current printer, whichever kind of catalogue describes them.
    MediaCatalogue& Catalogue() { return catalogue_; }
    const MediaCatalogue& Catalogue() const { return catalogue_; }

    /// Asks the gateway afresh, by the printer's file prefix, which substrates the XML-described printer holds. Only a
    /// complete answer with media replaces the catalogue; after a failed or empty one the media stay as they were. True
    /// when replaced.
    bool RequeryLatexMedia();

    /// Sets the medium that the user picked in the kind-8 or the Canon catalogue.
    void SetChosenMediaName(QString& catalogue_name, const QString& name);
    /// The same on the catalogue that chooses its media by name; false, with nothing done, for another.
    bool SetChosenMediaName(const QString& name);

    /// After a query, the printer's print setup chooses its page size (the first where the stored one is gone),
    /// quality, ink set, paper mode and borderless printing; a printer with option presets gives the setup its
    /// sheet-paper, inked-area and auto-cut defaults once.
    void TakePrintSetup(CPrintSetup& setup);

    /// Said by the print setup once it has changed what the page's size or margins come from (the page size, the
    /// paper mode, borderless printing, a medium with margins of its own, the printer), after all of a change, so
    /// that the layout's pages take them once.
    void NotifyPageSetupChanged() { emit PageSetupChanged(); }

signals:
    /// The settings panel refreshes its media controls.
    void ChosenMediaNameChanged();
    /// The page's size or margins may have changed: the layout's pages follow.
    void PageSetupChanged();

private:
    std::filesystem::path gateway_of(const PrinterEntry& row) const;
    /// Reports a failed type query; `printer` names it where several are asked.
    void report(const GatewayQueryError& error, const PrinterEntry& row, const QString& printer);

    const PrinterTable& table_;
    const CPrintSetup& setup_;
    std::filesystem::path drivers_folder_;
    PrinterStateHost& host_;

    PrinterQueryReply reply_;
    int page_size_ = 0;
    int quality_ = 0;
    int resolution_ = 0;
    int current_dpi_ = kStartDpi;
    int ink_set_ = 0;
    bool borderless_ = false;
    bool centre_margins_ = false;
    bool sheet_mode_ = false;

    std::optional<ov::PrinterDescription> binary_;
    MediaCatalogue catalogue_;
    MarginTable os_driver_margins_{};
};

} // namespace ov::app
