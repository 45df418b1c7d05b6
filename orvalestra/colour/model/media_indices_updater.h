// Brings the local media index archives up to date once a start of the program: fetches each archive of the known
// models that is missing, empty or older than the content server's, then unpacks every archive whose document is
// missing or older. It tells the user nothing; its messages go to the debug log. It deletes itself when done; a failed
// log-on, listing or transfer leaves it idle, unpacking nothing, until its owner deletes it.
#pragma once

#include "net/network_settings.h"
#include "net/worker.h"

#include <QObject>

#include <array>
#include <filesystem>
#include <string_view>

namespace ov::app {

class CMediaIndicesUpdater : public QObject {
    Q_OBJECT

public:
    /// The archives of the models whose media the catalogue reads, in the order they are looked at.
    static constexpr std::array<std::string_view, 28> kArchives = {
        "IPF1000_vok.zip", "IPF2000_vok.zip", "IPF4000_vok.zip", "IPF6000_vok.zip", "R3000_vok.zip", "4900_vok.zip",
        "P10000_vok.zip",  "P20000_vok.zip",  "P6000_vok.zip",   "P8000_vok.zip",   "P5000_vok.zip", "P7000_vok.zip",
        "P9000_vok.zip",   "P800_vok.zip",    "P600_vok.zip",    "7890_vok.zip",    "9890_vok.zip",  "11880_vok.zip",
        "7900_vok.zip",    "9900_vok.zip",    "4880_vok.zip",    "7880_vok.zip",    "9880_vok.zip",  "4800_vok.zip",
        "7800_vok.zip",    "9800_vok.zip",    "3880_vok.zip",    "3800_vok.zip"};

    /// Starts at once. Without a server set up nothing is contacted, and only the archives in place are unpacked.
    /// A parent that goes first stops the work.
    CMediaIndicesUpdater(std::filesystem::path folder,
                         const net::ContentServer& server = net::NetworkSettings::load().media_update,
                         QObject* parent = nullptr);
    ~CMediaIndicesUpdater() override;

    /// Unpacks each archive of the list whose document is missing or older than it, into `folder`, in the list's
    /// order until a model has neither archive nor document or an archive does not unpack.
    static void ExtractMediaIndices(const std::filesystem::path& folder);

private:
    net::Worker worker_;
};

} // namespace ov::app
