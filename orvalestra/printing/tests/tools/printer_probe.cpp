// Asks a printer of the data root's ov_config what it offers, through the printer state and its real gateway, and
// prints every accessor's answer as JSON, so that tests can hold them against their own reading of the gateway's bytes.
//
//   printer_probe NAME [--then NAME] [--sheet] [--borderless] [--centre] [--inkset N] [--custom W H]
//                      [--media NAME] [--extra-xml TEXT] [--select-latex MEDIUM QUALITY]
//
// With --then the second printer is asked after the first, in the same state, and the answers are the second's.
//   printer_probe --all
//   printer_probe --photo-sizes
//   printer_probe --context STORE [--choose QUEUE [SCREENSHOT]]
//   printer_probe --query-stall GATEWAY
//
// --query-stall runs a description query of GATEWAY behind the progress window and prints the longest time, in
// milliseconds, for which the user-interface thread handled no event.
//
// --context prints the context in use, composed for the default queue when the store names none; --choose then sets
// the other queue in the set-up window and presses OK.
#include "platform/paths.h"
#include "printing/core/photo_sizes.h"
#include "printing/model/printer_state.h"

#include "printing/ui/choose_os_printer_dlg.h"
#include "printing/ui/media_parser_progress_dlg.h"
#include "shell/records/global_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using ov::CPrinterContext;
using ov::GetDriversFolder;
using ov::PrinterCapabilities;
using namespace ov::app;

namespace {

/// Runs the description query on this thread and tells what the progress window would show.
class ProbeHost : public PrinterStateHost {
public:
    // Kept instead of shown, so the probe never waits for someone to dismiss a message. The texts
    // of every printer asked pile up here, in order.
    void ShowCritical(const QString& text) override { criticals.append(text); }
    // Keeps the query's arguments and result text before handing the fetched description back to
    // the state. Each query overwrites both, so after several printers they belong to the last
    // query that was run, while the critical texts of earlier printers stay.
    FetchedDescription RunDescriptionQuery(const DescriptionQuery& query) override
    {
        QStringList arguments;
        for (const std::string& argument : query.arguments)
            arguments.append(QString::fromStdString(argument));
        description_arguments = arguments;
        FetchedDescription fetched = FetchPrinterDescription(query);
        result = fetched.result;
        return fetched;
    }

    QJsonArray criticals;
    QString result;
    QStringList description_arguments;
};

QJsonArray list(const QStringList& texts)
{
    return QJsonArray::fromStringList(texts);
}

// Keeps "no list" apart from "an empty list": a missing value becomes JSON null, an empty list
// becomes [].
QJsonValue optional_list(const std::optional<QStringList>& texts)
{
    return texts ? QJsonValue(list(*texts)) : QJsonValue();
}

QJsonObject margins_json(const PageMarginsF& m, float width, float height)
{
    return {{"left", m.left},     {"top", m.top},   {"right", m.right},
            {"bottom", m.bottom}, {"width", width}, {"height", height}};
}

/// The page after the active catalogue's own margins; nothing for a printer without one.
QJsonValue catalogue_margins(const PrinterState& state, int index)
{
    const PageGeometry page = state.GetPageSize(index);
    // These start from the page's own size and are printed after ApplyMargins has been handed
    // them, so whatever it changes in them reaches the JSON.
    float width = page.width;
    float height = page.length;
    PageMarginsF margins;
    const MarginFlags8 flags = state.CatalogueFlags();
    // The first catalogue in this order that holds page sizes decides; Latex is recognised by its
    // kind instead. Only the Kind7 and Canon calls take the page's index, the other two work from
    // the width and height. Without a match the answer is null.
    if (!state.Catalogue().Kind7().PageSizes.isEmpty())
        CPListMediaCatalog::ApplyMargins(state.Catalogue().Kind7().PageSizes, index, width, height, margins, flags);
    else if (!state.Catalogue().Kind8().PageSizes.isEmpty())
        state.Catalogue().Kind8().ApplyMargins(width, height, margins, flags);
    else if (!state.Catalogue().Canon().PageSizes.isEmpty())
        state.Catalogue().Canon().ApplyMargins(index, width, height, margins, flags);
    else if (state.Catalogue().Kind() == CatalogueKind::Latex)
        state.Catalogue().Latex().ApplyMargins(width, height, margins, flags);
    else
        return QJsonValue();
    return margins_json(margins, width, height);
}

QJsonArray u16_list(const std::vector<std::u16string>& texts)
{
    // Inside this function the name hides the list() helper above.
    QJsonArray list;
    for (const std::u16string& text : texts)
        list.append(QString::fromStdU16String(text));
    return list;
}

// Flattens a context into plain JSON values. Paper sizes are [width, length] pairs, and the
// margins are an unnamed array in the order left, right, top, bottom. Of the hex text only the
// length is given, and it is made from a copy, so the context passed in stays as it was.
QJsonObject context_json(const CPrinterContext& context)
{
    const PrinterCapabilities& caps = context.capabilities;
    QJsonArray sizes;
    for (const PrinterCapabilities::Size& size : caps.paper_sizes)
        sizes.append(QJsonArray{size.width, size.length});
    QJsonArray device;
    for (const int value : caps.device_capabilities)
        device.append(value);
    return {{"printer", QString::fromStdU16String(context.printer_name())},
            {"port", QString::fromStdU16String(context.output_port())},
            {"paper_names", u16_list(caps.paper_names)},
            {"paper_sizes", sizes},
            {"paper_size_id", caps.paper_size_id},
            {"media_types", u16_list(caps.media_type_names)},
            {"bins", u16_list(caps.bin_names)},
            {"device", device},
            {"margins",
             QJsonArray{caps.margins.left_in, caps.margins.right_in, caps.margins.top_in, caps.margins.bottom_in}},
            {"profile", QString::fromStdU16String(caps.colour_profile_path)},
            {"quality_text", QString::fromStdU16String(caps.quality_text)},
            {"make_and_model", QString::fromStdString(context.make_and_model)},
            {"hex_length", static_cast<int>(CPrinterContext(context).ToHexText().size())}};
}

/// Runs the set-up window, switches it to `queue` and presses OK once it is shown.
std::unique_ptr<CPrinterContext> choose(CGlobalSettings& store, const QString& queue, const QString& screenshot)
{
    // Queued before ChooseOSPrinter is called, because the handler can only run from an event
    // loop, and that is the one turning while the set-up window is open. It captures by reference,
    // so the queue and screenshot names must live until it has run.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<CChooseOSPrinterDlg*>(window);
            if (!dialog)
                continue;
            // Takes the first combo box among the dialog's children as the list of queues; one
            // created ahead of it would be driven in its place.
            QComboBox* queues = dialog->findChildren<QComboBox*>().front();
            // findText gives -1 for a queue that is not listed, which clears the selection; OK is
            // pressed all the same.
            queues->setCurrentIndex(queues->findText(queue));
            dialog->adjustSize();
            // The picture has to be taken before the click on OK, which ends the window.
            if (!screenshot.isEmpty())
                dialog->grab().save(screenshot);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    return ChooseOSPrinter(nullptr, store);
}

} // namespace

// The first argument picks the mode. The stall and context modes return before any printer table
// is read; the photo sizes and --all modes return after it; whatever is left is taken as a
// printer's name, followed by its options.
int main(int argc, char** argv)
{
    // Only the windows need a display.
    const std::string_view mode = argc > 1 ? argv[1] : "";
    // Decided from argv, since the kind of application must be known before one exists to parse
    // the arguments. "--context STORE" gives argc 3 and needs no window; "--context STORE --choose
    // QUEUE" gives 5 and does.
    const bool windows = mode == "--query-stall" || (mode == "--context" && argc > 3);
    const std::unique_ptr<QCoreApplication> application =
        windows ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QStringList arguments = application->arguments().mid(1);
    if (arguments.value(0) == "--query-stall") {
        QWidget main_window;
        main_window.show();
        CMediaParserProgressDlg dialog({.gateway = arguments.value(1).toStdString()}, &main_window);
        QElapsedTimer since;
        qint64 longest = 0;
        QTimer ticks;
        // Each tick measures the time since the one before. While events are handled the gaps stay
        // near the timer's 5 ms, so that is the usual floor and not 0; a handler that holds the
        // thread for 120 ms delays the next tick, and about 120 is recorded.
        QObject::connect(&ticks, &QTimer::timeout, [&] { longest = std::max(longest, since.restart()); });
        ticks.start(5);
        // Must be running before the first tick calls restart. No tick can arrive earlier, as
        // events are handled only once RunQuery turns the event loop.
        since.start();
        dialog.RunQuery();
        std::printf("%lld\n", static_cast<long long>(longest));
        return 0;
    }
    if (arguments.value(0) == "--context") {
        const QString file = arguments.value(1);
        CGlobalSettings store({.current = file, .previous = file + ".old"});
        QJsonObject answer;
        // A null context leaves the key out of the answer altogether; "chosen" below works the
        // same way.
        if (const auto context = GetPrinterContext(store))
            answer["context"] = context_json(*context);
        if (arguments.value(2) == "--choose")
            if (const auto chosen = choose(store, arguments.value(3), arguments.value(4)))
                answer["chosen"] = context_json(*chosen);
        // Read after the set-up window has closed, so this and the saved list reflect what the
        // choice did to the store.
        answer["current"] = store.GetVokCurrentPrinter();
        answer["saved"] = QJsonArray::fromStringList(ListSavedPrinterContexts());
        std::puts(QJsonDocument(answer).toJson().constData());
        return 0;
    }
    PrinterTable table;
    // The message from reading the configuration is passed on in the output and does not stop the
    // probe.
    const QString config_message = table.get_conf();
    CPrintSetup setup;
    ProbeHost host;
    // The table, set-up and host are declared before the state that is built on them, so they are
    // destroyed after it.
    PrinterState state(table, setup, GetDriversFolder(), host);
    QJsonObject out{{"config_message", config_message}};

    if (arguments.value(0) == "--photo-sizes") {
        QJsonArray sizes;
        // The name is converted with its explicit length, so it needs no terminating zero. The
        // output is a bare array, without the configuration message.
        for (const SPhotoPrintSize& size : StandardPhotoPrintSizes)
            sizes.append(QJsonArray{QString::fromUtf8(size.name.data(), static_cast<qsizetype>(size.name.size())),
                                    size.width, size.height});
        std::puts(QJsonDocument(sizes).toJson().constData());
        return 0;
    }
    if (arguments.value(0) == "--all") {
        const std::optional<std::vector<int>> codes = state.QueryAllPrinters();
        QJsonArray values;
        for (const int code : codes.value_or(std::vector<int>{}))
            values.append(code);
        // null means that the query gave no list at all, [] that it gave an empty one.
        out["codes"] = codes ? QJsonValue(values) : QJsonValue();
        out["criticals"] = host.criticals;
        std::puts(QJsonDocument(out).toJson().constData());
        return 0;
    }

    // At least one argument must be there, and the first is taken as a name even if it looks like
    // an option.
    QStringList printers{arguments.takeFirst()};
    std::optional<std::pair<int, int>> latex_selection;
    // All options are applied before the first printer is asked, wherever --then stands among
    // them. An option that takes values must be followed by all of them, since they are removed
    // from the list unchecked; an unknown word is skipped.
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        if (option == "--sheet")
            state.SetSheetMode(true);
        else if (option == "--borderless")
            state.SetBorderless(true);
        else if (option == "--centre")
            state.SetCenterMargins(true);
        else if (option == "--inkset")
            state.SetCurrentInksetIndex(arguments.takeFirst().toInt());
        else if (option == "--custom") {
            setup.CustomSizeWidthSelected = arguments.takeFirst().toFloat();
            setup.CustomSizeHeightSelected = arguments.takeFirst().toFloat();
        } else if (option == "--media")
            setup.MediaName = arguments.takeFirst();
        else if (option == "--extra-xml")
            setup.ExtraXML = arguments.takeFirst();
        else if (option == "--then")
            printers.append(arguments.takeFirst());
        else if (option == "--select-latex") {
            // Taken in a statement of its own to fix the order: "--select-latex 3 1" means medium
            // 3, quality 1. The pair is held back until the queries are done.
            const int medium = arguments.takeFirst().toInt();
            latex_selection = {medium, arguments.takeFirst().toInt()};
        }
    }

    QJsonArray answers;
    bool answered = false;
    for (const QString& printer : printers) {
        // Remembered because the table must point at the new printer before the state asks it. For
        // "A --then B" with B silent, answers becomes [true, false], answered ends as false and
        // the table points at A again.
        const int previous = table.CurrentPrinterIndex();
        table.SelectPrinterByName(printer);
        answered = state.QueryCurrentPrinter(printer);
        // A printer that does not answer leaves the previous one current.
        if (!answered)
            table.SetCurrentPrinterIndex(previous);
        answers.append(answered);
    }
    out["answers"] = answers;
    if (latex_selection) {
        // Set after the last query, so that the selection goes into the catalogue as that query
        // left it.
        state.Catalogue().Latex().SelectedMedium = latex_selection->first;
        state.Catalogue().Latex().SelectedQuality = latex_selection->second;
    }
    if (!setup.MediaName.isEmpty()) {
        // The name goes to both catalogues without asking which is in use. The set-up has held it
        // since before the queries.
        state.SetChosenMediaName(state.Catalogue().Kind8().ChosenMediaName, setup.MediaName);
        state.SetChosenMediaName(state.Catalogue().Canon().ChosenMediaName, setup.MediaName);
    }

    out["answered"] = answered;
    out["criticals"] = host.criticals;
    out["result"] = host.result;
    out["description_arguments"] = list(host.description_arguments);
    // The cast names one of QJsonValue's constructors; an unsigned value passed as it is would be
    // ambiguous.
    out["type_word"] = static_cast<qint64>(state.PrinterTypeWord());
    out["type_code"] = state.PrinterTypeCode();
    out["max_width"] = state.MaxPrintableWidth();
    out["max_length"] = state.MaxPrintableLength();
    out["dpi"] = state.CurrentDpi();
    out["page_size_index"] = state.CurrentPageSizeIndex();
    out["quality_index"] = state.CurrentQualityIndex();
    out["resolution_index"] = state.CurrentResolutionIndex();
    out["resolutions"] = list(state.GetResolutionNames());
    const QStringList names = state.GetPageSizeNames();
    out["page_size_names"] = list(names);
    QJsonArray sizes;
    QJsonArray catalogue;
    // The names, sizes and catalogue margins are parallel arrays: entry i of each is about the
    // same page size. A page without catalogue margins adds null, which keeps them in step.
    for (int i = 0; i < names.size(); ++i) {
        const PageGeometry size = state.GetPageSize(i);
        sizes.append(QJsonArray{size.width, size.length});
        catalogue.append(catalogue_margins(state, i));
    }
    out["page_sizes"] = sizes;
    out["catalogue_margins"] = catalogue;
    // The custom size is asked for by its own special index and reported under separate keys,
    // apart from the named sizes.
    const PageGeometry custom = state.GetPageSize(PrinterState::kCustomPageSize);
    out["custom_size"] = QJsonArray{custom.width, custom.length};
    out["custom_margins"] = catalogue_margins(state, PrinterState::kCustomPageSize);
    out["qualities"] = list(state.GetQualityNames());
    out["ink_sets"] = optional_list(state.GetInksetNames());
    out["paper_sources"] = optional_list(state.GetPaperSourceNames());
    // Flattened to four numbers a set, left, right, top, bottom, so set n starts at 4n: the second
    // set's top margin is at index 4 + 2 = 6.
    QJsonArray margins;
    for (const MarginSet& set : state.GetPrinterMargins())
        for (const double value : {set.left, set.right, set.top, set.bottom})
            margins.append(value);
    out["margins"] = margins;
    QJsonArray ranges;
    for (const WidthRange& range : state.GetBorderlessWidths())
        ranges.append(QJsonArray{range.from_in, range.to_in});
    out["borderless_widths"] = ranges;
    out["option_flags"] = static_cast<qint64>(state.PrinterOptionFlags());
    out["minimum_length"] = state.MinimumPageLength();
    out["minimum_width"] = state.MinimumPageWidth();
    QJsonArray built_in;
    for (const MediaChoice& choice : state.Catalogue().BuiltIn().MediaChoices())
        built_in.append(choice.name);
    out["built_in_media"] = built_in;
    // The Latex, Canon and built-in entries are written whichever catalogue is active, so their
    // presence does not tell which one the printer uses.
    out["latex_selection"] = QString::fromUtf8(state.Catalogue().Latex().WriteSelection());
    out["latex_selected"] =
        QJsonArray{state.Catalogue().Latex().SelectedMedium, state.Catalogue().Latex().SelectedQuality};
    out["canon_ink_sets"] = list(state.Catalogue().Canon().InkSets);
    std::puts(QJsonDocument(out).toJson().constData());
    // The exit code is 0 even when no printer answered; a caller has to look at "answered" and
    // "criticals".
    return 0;
}
