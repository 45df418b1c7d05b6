/*
 * Delivers one copy of a page to a gateway program over a pipe, or into a TIFF when the job prints
 * to a folder and the gateway has no option for a file. Constructing a Gateway finds the program's
 * row in the family table and runs the query, whose reply then shapes destination(). Each start()
 * gives a fresh output that takes rows through write() and must be closed with finish(), the one
 * place where a file gets its lasting name. An output that goes without finish() lets the gateway
 * end the page and drops the file.
 */
#include "ovbatch/engine/output/gateway.h"

#include "formats/byte_io.h"
#include "formats/tiff_writer.h"
#include "ovbatch/engine/failure.h"
#include "ovbatch/engine/output/output_file.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace ov::engine {
namespace {

constexpr Duration kQueryTime = std::chrono::seconds(60);
/// A gateway ends a broken page on a whole band and resets the printer, which a busy printer may take a while to
/// accept. Without that the printer would read the next job as the rest of this one.
constexpr Duration kTimeToEndPage = std::chrono::seconds(30);

// The models' names are links, so canonical() follows them to the real program, whose file name is
// the key of the family table. It also needs the file to exist, so a missing gateway is reported
// here and not at the first start.
const GatewayFamily& family_of(const std::filesystem::path& program)
{
    std::error_code problem;
    const std::filesystem::path file = std::filesystem::canonical(program, problem);
    if (problem)
        fail(ExitCode::OutputNotStarted, "couldn't find the gateway {} ({}).", program.string(), problem.message());
    const GatewayFamily* family = find_gateway_family(file.filename().string());
    if (!family)
        fail(ExitCode::OutputNotStarted, "the options of the gateway {} are not known.", file.string());
    return *family;
}

// Wrapped in a function so that the member initialiser of GatewayRun can turn a failed start into
// the exit code of the output stage.
Child start_gateway(const Command& command)
{
    try {
        return Child(command);
    } catch (const std::system_error& error) {
        fail(ExitCode::OutputNotStarted, "couldn't start the gateway {} ({}).", command.program.string(),
             error.code().message());
    }
}

// One run of the gateway: begin() once, then write() for the rows, then finish().
class GatewayRun : public PageOutput {
public:
    /// `file` may be null.
    GatewayRun(const Command& command, std::unique_ptr<OutputFile> file, const JobControl& control)
        : name_(command.program.filename()), control_(control), file_(std::move(file)), child_(start_gateway(command)),
          out_(child_.input.get(), control.wait())
    {
        // The pipe is nonblocking so that a full one hands control back to out_ and its wait,
        // where a plain write would sleep for as long as the gateway doesn't read.
        widen_pipe(child_.input.get());
        make_nonblocking(child_.input.get());
    }

    ~GatewayRun() override
    {
        // An exception that left a destructor would end the whole engine.
        try {
            let_end(kTimeToEndPage);
        } catch (const std::system_error&) {
            // A kill has broken the wait, and the child goes with this object.
        }
    }

    // Must come before the first write(), as the stream starts with the header and its block.
    void begin(const GatewayRasterHeader& header, ByteView block)
    {
        sending([&] { write_gateway_header(out_, header, block); });
    }

    void write(ByteView rows) override
    {
        sending([&] { out_.write(rows); });
    }

    void finish() override
    {
        // The order matters: rows still held in out_ must go before the input is closed, and the
        // gateway can't see the end of the job until it is closed, so waiting first would hang.
        sending([&] { out_.flush(); });
        child_.input = {};
        // There is no time limit here, unlike in let_end(), so the code is read without a test for
        // an empty result.
        if (const int code = *child_.wait_for(control_.wait()); code != 0)
            fail(ExitCode::OutputFailed, "the gateway {} ended with code {}.", name_, code);
        // Reached with code 0 only. After any failure the file is not kept, and its owner removes
        // it.
        if (file_)
            file_->keep();
    }

private:
    /// The gateway takes the end of its input for the end of the job.
    std::optional<int> let_end(Duration limit)
    {
        // Closes the input first, then waits. The result is empty if the gateway is still running
        // when the limit is over.
        child_.input = {};
        return child_.wait_for(control_.wait_unless_killed(limit));
    }

    // Runs one step that writes to the gateway and turns a broken pipe into a message about how
    // the gateway ended.
    template <class Send>
    void sending(Send send)
    {
        try {
            send();
        } catch (const std::system_error& error) {
            // A cancelled wait is not the gateway's failure, so it goes up unchanged, and the
            // destructor still gives the gateway time to end its page.
            if (error.code() == std::errc::operation_canceled)
                throw;
            // The gateway's own exit code says more than the write error. If it left with 3, the
            // message reads "ended with code 3 before it had taken the page"; if it still runs
            // after the limit, it "stopped reading".
            const std::optional<int> code = let_end(kTimeToEndPage);
            fail(ExitCode::OutputBroken, "the gateway {} {} before it had taken the page.", name_,
                 code ? fmt::format("ended with code {}", *code) : "stopped reading");
        }
    }

    std::string name_;
    const JobControl& control_;
    /// Outlives the child that writes it.
    std::unique_ptr<OutputFile> file_;
    // Must be declared before out_, which is built from this child's input.
    Child child_;
    OutputStream out_;
};

/// For a gateway that writes no files: the page goes into the file as it is, and nothing goes to the printer.
class PageFile : public PageOutput {
public:
    PageFile(std::unique_ptr<OutputFile> file, const GatewayRasterHeader& header, const std::filesystem::path& profile)
        : file_(std::move(file)), row_bytes_(header.row_bytes()), tiff_(checked(ExitCode::OutputNotStarted, [&] {
              return std::make_unique<FileDriverTiff>(file_->path(), header,
                                                      page_inches(header.columns, header.x_resolution),
                                                      page_inches(header.rows, header.y_resolution), profile);
          }))
    {
    }

    void write(ByteView rows) override
    {
        // With rows of 6000 bytes and 1000 pending, a piece of 8000 gives up 5000 to complete a
        // row, which is written, and the other 3000 wait in pending_ for the next call.
        checked(ExitCode::OutputFailed, [&] {
            // Rows may come in pieces of any size.
            for (std::size_t taken = 0; !rows.empty(); rows = rows.subspan(taken)) {
                taken = std::min(rows.size(), row_bytes_ - pending_.size());
                pending_.insert(pending_.end(), rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(taken));
                if (pending_.size() == row_bytes_) {
                    tiff_->write_row(pending_);
                    pending_.clear();
                }
            }
            return 0;
        });
    }

    void finish() override
    {
        // The TIFF has to be complete before keep() gives it the name under which others find it.
        checked(ExitCode::OutputFailed, [&] {
            tiff_->finish();
            return 0;
        });
        file_->keep();
    }

private:
    // The cast comes before the division, so 7560 pixels at 720 dpi give 10.5 inches and not 10.
    static float page_inches(int pixels, int resolution) { return static_cast<float>(pixels) / resolution; }

    // Runs `work` and passes its result on, but turns a TiffError into a failure with the given
    // exit code.
    template <class Work>
    static auto checked(ExitCode code, Work work) -> decltype(work())
    {
        try {
            return work();
        } catch (const TiffError& error) {
            fail(code, "{}.", error.what());
        }
    }

    // Declared before tiff_, which needs its path, and so destroyed after it: the writer is gone
    // before the work file is removed.
    std::unique_ptr<OutputFile> file_;
    std::size_t row_bytes_;
    std::unique_ptr<FileDriverTiff> tiff_;
    // The start of a row that is not complete yet; between calls it is shorter than row_bytes_.
    Bytes pending_;
};

} // namespace

// The initialisers depend on the order of the members: family_of() needs program_, and query()
// needs both program_ and family_. The printer, job and control are held by reference and must
// outlive this object.
Gateway::Gateway(const PrinterEntry& printer, const JobDescription& job, const JobControl& control)
    : printer_(printer), job_(job), control_(control), program_(GetDriversFolder() / printer.gateway),
      family_(family_of(program_)), reply_(query())
{
}

PrinterQueryReply Gateway::query() const
{
    // This decides both the option on the command line and the bytes on the input, which have to
    // agree.
    const bool with_context = family_.reads_block && !job_.printer_context.empty();
    const Command command{.program = program_,
                          .arguments = query_arguments(family_, printer_.name, job_.header, with_context)};
    std::string input;
    if (with_context) {
        // The context follows its length in four bytes, lowest first: 300 bytes are announced as
        // 2C 01 00 00.
        ByteWriter length(std::endian::little);
        length.u32(static_cast<std::uint32_t>(job_.printer_context.size()));
        input = std::string(text_of(length.data())) + std::string(text_of(job_.printer_context));
    }
    // A failed start or wait, a bad exit code and a bad status all end in the one message below,
    // which names the printer.
    try {
        const Captured answer = run_captured(command, input, control_.wait(kQueryTime));
        if (answer.exit_code != 0)
            throw std::runtime_error(fmt::format("it ended with code {}", answer.exit_code));
        PrinterQueryReply reply = decode_query_reply(bytes_of(answer.output));
        if (reply.status != 0)
            throw std::runtime_error(fmt::format("it answered with status {}", reply.status));
        return reply;
    } catch (const std::runtime_error& error) {
        fail(ExitCode::OutputNotStarted, "couldn't ask the gateway {} about the printer {}: {}.", printer_.gateway,
             printer_.name, error.what());
    }
}

Destination Gateway::destination() const
{
    // This comes from the job's ink set, as such a family's reply doesn't tell; the families that
    // do report it are judged by the colour flag. A family with neither counts as colour inks.
    const bool lab_gray = family_.gray_ink_sets_as_lab && (job_.header.ink_set == 2 || job_.header.ink_set == 3);
    const bool gray_inks =
        lab_gray || (family_.reports_gray_ink_sets && (reply_.flags & PrinterQueryReply::kTakesColour) == 0);
    // A folder wins over the inks. `lab` may be set for a file too, but the encoding reads it for
    // gray inks only.
    return {.kind = job_.header.print_to_file ? Destination::File
                    : gray_inks               ? Destination::GrayInks
                                              : Destination::ColourInks,
            .sixteen_bits = (reply_.flags & PrinterQueryReply::kTakesSixteenBits) != 0,
            .lab = lab_gray ? family_.gray_ink_sets_as_lab : nullptr};
}

std::unique_ptr<PageOutput> Gateway::start(GatewayRasterHeader header, const std::filesystem::path& profile) const
{
    std::unique_ptr<OutputFile> file;
    if (const std::optional<std::string>& folder = job_.header.print_to_file)
        file = std::make_unique<OutputFile>(*folder, job_.header.job_name);
    // The designjet family, for one, has no letter for a file, so its program is not started at
    // all.
    if (file && !family_.letters.file)
        return std::make_unique<PageFile>(std::move(file), header, profile);
    // Takes the work path while `file` is still owned here; it is moved into the run below.
    const GatewayFiles files{profile, file ? file->path() : ""};
    const Command command{.program = program_,
                          .arguments = print_arguments(family_, printer_.name, job_, files),
                          .input = Redirect::Piped,
                          // Our own standard output is for progress lines.
                          .output = Redirect::to(kStandardError)};

    // The pixel type tells the gateway which block follows the header. A printer context goes
    // before XML, and with neither the header stays as the caller made it.
    ByteView block;
    if (family_.reads_block && !job_.printer_context.empty()) {
        header.pixel_type = GatewayRasterHeader::kPrinterContext;
        block = job_.printer_context;
    } else if (family_.reads_block && !job_.extra_xml.empty()) {
        header.pixel_type = GatewayRasterHeader::kXmlBlock;
        block = bytes_of(job_.extra_xml);
    }
    // begin() is not part of the constructor, so that if it throws, the destructor of a complete
    // object still ends the gateway in order.
    auto run = std::make_unique<GatewayRun>(command, std::move(file), control_);
    run->begin(header, block);
    return run;
}

} // namespace ov::engine
