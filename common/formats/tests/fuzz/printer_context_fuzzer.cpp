// Takes any bytes for a printer-context block, as a gateway receives it, and takes it apart.
#include "formats/printer_context.h"
#include "platform/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const ov::PrinterContextBlock block = ov::decode_printer_context_block({data, size});
        ov::decode_driver_settings(block.driver_settings);
        ov::decode_cups_options(ov::driver_private_bytes(block.driver_settings));
        ov::CPrinterContext context(block.printer_name, block.output_port, block.driver_settings);
        context.SetCustomPaperSize(1e9, -1e9);
        context.ToHexText();
    } catch (const ov::StreamError&) {
    }
    return 0;
}
