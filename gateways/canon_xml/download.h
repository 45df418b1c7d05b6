// Bringing the printer's folder up to date: the capability document, the media list, and the files of each medium
// that is new or has changed, over the network or through the printer-information library on USB.
#pragma once

#include "formats/progress_block.h"
#include "gateways/canon_xml/documents.h"
#include "gateways/canon_xml/maker_libraries.h"
#include "gateways/canon_xml/media.h"
#include "gateways/canon_xml/settings.h"

#include <memory>

namespace ov::canon {

/// How the printer's files reach its folder.
class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    /// The capability document, and over the network the status too. False when the printer did not answer.
    virtual bool fetch_capability(const PrinterFolder& folder) = 0;
    /// Over USB the media are fetched even when the capability document did not come.
    virtual bool needs_capability() const { return true; }
    virtual bool fetch_media_list(const std::filesystem::path& target) = 0;
    /// `format` is "media_name" or "hmi2". The file holds the medium's document alone.
    virtual bool fetch_medium_file(const PrinterFolder& folder, std::string_view format, const std::string& id,
                                   const std::filesystem::path& target) = 0;
};

/// Through the command exchange.
std::unique_ptr<PrinterSource> network_source(std::string address, const MachineSettings& settings,
                                              const Documents& documents);
/// Through Canon's library; `info` must outlive the source.
std::unique_ptr<PrinterSource> usb_source(PrinterInformation& info, std::string usb_port);

/// The status word of -S: 0 when the printer answers; the capability file is refreshed on the way.
int network_status(const std::string& address, const PrinterFolder& folder, const MachineSettings& settings,
                   const Documents& documents);
/// 0 when the printer on USB says "OK", -1 otherwise, 15 without the library.
int usb_status(const std::string& usb_port, const PrinterFolder& folder);

/// Fetches the capability document and every medium that the folder lacks or holds under an old checksum, removes
/// what the printer no longer lists, and stores the media list last. False when the printer failed on the way.
bool rebuild_media_database(PrinterSource& source, const PrinterFolder& folder, XmlFiles& files,
                            const ProgressPoster& progress);

/// Cuts a reply of the resource exchange to what follows its reply document; false without one.
bool strip_command_response(const std::filesystem::path& file);

} // namespace ov::canon
