// Where the program goes on the network: the content server, the update feed and the remote-support tool. These are
// settings of the installation, in "network.ini" beside the programs, and empty unless the installer fills them.
// They are not kept in the data root: whoever writes the public keys decides what the program will run.
#pragma once

#include <filesystem>
#include <string>

namespace ov::net {

/// Names another settings file, for tests.
inline constexpr const char* kNetworkSettingsVariable = "OV_NETWORK_SETTINGS";

struct ContentServer {
    /// "host" or "host:port".
    std::string host;
    std::string user;
    std::string password;

    bool configured() const { return !host.empty(); }
};

/// A server of signed programs: the update feed or the remote-support tool.
struct SignedSource {
    /// A base address (updates) or the tool's own address (remote support), http or https.
    std::string address;
    /// The PEM text of the key that signs what comes from there.
    std::string public_key;
    /// The publisher's name, for the user.
    std::string name;

    bool configured() const { return !address.empty() && !public_key.empty(); }
};

struct NetworkSettings {
    ContentServer content;
    /// The logins of the online profile service on the content server: one lists and fetches the profile indexes,
    /// the other the profiles themselves. Each takes [Content]'s host unless its section names one.
    ContentServer profile_index;
    ContentServer profile_download;
    /// The login whose folder holds the media index archives.
    ContentServer media_update;
    SignedSource updates;
    SignedSource remote_support;

    /// $OV_NETWORK_SETTINGS, else "network.ini" in the product folder.
    static std::filesystem::path file();
    /// Sections [Content], [ProfileIndex], [ProfileDownload] and [MediaUpdate] (Host, User, Password), [Updates] and
    /// [RemoteSupport] (Address, PublicKey, Name). A PEM key is one line with its line breaks written "\n". A missing
    /// or unreadable file gives empty settings.
    static NetworkSettings load(const std::filesystem::path& path = file());
};

} // namespace ov::net
