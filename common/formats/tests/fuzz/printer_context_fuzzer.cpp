// Takes any bytes for a printer context, as a gateway receives it after the raster header or as the layout program
// reads a saved context file, and takes it apart. The first byte chooses which of the two forms the rest is.
#include "formats/printer_context.h"
#include "platform/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const ov::ByteView bytes(data + 1, size - 1);
    try {
        const ov::PrinterContextBlock block =
            data[0] % 2 == 0 ? ov::decode_printer_context_block(bytes) : ov::decode_context_file(bytes);
        ov::decode_driver_settings(block.driver_settings);
        ov::decode_cups_options(ov::driver_private_bytes(block.driver_settings));
        ov::CPrinterContext context(block.printer_name, block.output_port, block.driver_settings);
        context.SetCustomPaperSize(1e9, -1e9);
        context.ToHexText();
        ov::decode_context_file(ov::encode_context_file(context));
    } catch (const ov::StreamError&) {
    }
    return 0;
}
