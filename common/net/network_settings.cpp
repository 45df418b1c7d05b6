#include "net/network_settings.h"

#include "platform/paths.h"
#include "platform/settings.h"

#include <cstdlib>

namespace ov::net {

namespace {

std::string unescape_line_breaks(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

SignedSource read_source(const IniFile& ini, std::string_view section)
{
    return {.address = ini.find(section, "Address").value_or(""),
            .public_key = unescape_line_breaks(ini.find(section, "PublicKey").value_or("")),
            .name = ini.find(section, "Name").value_or("")};
}

ContentServer read_login(const IniFile& ini, std::string_view section, const std::string& default_host)
{
    std::string host = ini.find(section, "Host").value_or("");
    return {.host = host.empty() ? default_host : host,
            .user = ini.find(section, "User").value_or(""),
            .password = ini.find(section, "Password").value_or("")};
}

} // namespace

std::filesystem::path NetworkSettings::file()
{
    if (const char* path = std::getenv(kNetworkSettingsVariable); path && *path)
        return path;
    return GetProgramsFolder() / "network.ini";
}

NetworkSettings NetworkSettings::load(const std::filesystem::path& path)
{
    try {
        const IniFile ini(path);
        const ContentServer content{.host = ini.find("Content", "Host").value_or(""),
                                    .user = ini.find("Content", "User").value_or(""),
                                    .password = ini.find("Content", "Password").value_or("")};
        return {.content = content,
                .profile_index = read_login(ini, "ProfileIndex", content.host),
                .profile_download = read_login(ini, "ProfileDownload", content.host),
                .media_update = read_login(ini, "MediaUpdate", content.host),
                .updates = read_source(ini, "Updates"),
                .remote_support = read_source(ini, "RemoteSupport")};
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace ov::net
