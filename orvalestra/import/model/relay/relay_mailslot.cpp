/*
 * Receives file paths as mailslot messages and queues those that pass a check as open requests.
 * CreateRelayMailslot has to succeed first, because it fills `slot_`, without which a read returns
 * false at once. A read then drains the waiting messages, decodes each into a request, and asks
 * RefusalOfPage about its path before queueing it.
 */
#include "import/model/relay/relay_mailslot.h"

#include "formats/relay_port.h"
#include "formats/spool_folder.h"
#include "platform/paths.h"

#include <QDebug>

#include <cstdio>
#include <cstring>
#include <fmt/core.h>
#include <sys/stat.h>

namespace ov::app {

bool RelayMailslot::CreateRelayMailslot()
{
    try {
        slot_ = Mailslot::create(kRelayMailslotName);
        return true;
    } catch (const std::system_error& error) {
        std::printf("CreateMailslot failed with %d\n", error.code().value());
        std::fflush(stdout);
        return false;
    }
}

bool RelayMailslot::ReadRelayMailslot()
{
    if (!slot_)
        return false;
    std::vector<Bytes> messages;
    try {
        // If this throws, nothing from this pass is queued.
        messages = slot_->read_all();
    } catch (const std::system_error& error) {
        std::printf("ReadFile failed with %d.\n", error.code().value());
        std::fflush(stdout);
        return false;
    }
    for (const Bytes& message : messages) {
        SOpenFileRequest request = RequestOfMessage(message);
        // A refusal is logged and drops one message; those after it are still handled, and the
        // read still returns true.
        if (const std::optional<std::string> refusal = RefusalOfPage(request.path.toStdU16String())) {
            qDebug().noquote() << QString::fromStdString(
                fmt::format("Relay page refused: {}: {}", request.path.toStdString(), *refusal));
            continue;
        }
        queue_.QueueOpen(std::move(request));
    }
    return true;
}

// The first rule broken gives the reason. The text of the path is tested before the disk is
// touched.
std::optional<std::string> RelayMailslot::RefusalOfPage(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    if (!path.is_absolute())
        return "not a full path";
    std::error_code error;
    const fs::path folder = fs::canonical(path.parent_path(), error);
    // Both folders are resolved, so links and ".." do not affect the comparison; a subfolder of
    // the tmp folder does not match. `error` is tested twice because the second canonical call
    // overwrites it.
    if (error || folder != fs::canonical(spool_tmp_folder(), error) || error)
        return "not in the spool's tmp folder";
    if (!is_relay_folder_page_name(path.filename().string()))
        return "not named as the relay names its pages";
    // The file itself, not what a link in its place leads to.
    struct stat file = {};
    struct stat root = {};
    if (::lstat(path.c_str(), &file) != 0)
        return std::strerror(errno);
    if (!S_ISREG(file.st_mode))
        return "not a regular file";
    if (::stat(data_root().c_str(), &root) != 0 || file.st_uid != root.st_uid)
        return "not written by the relay's user";
    return std::nullopt;
}

SOpenFileRequest RelayMailslot::RequestOfMessage(ByteView message)
{
    // UTF-16 throughout: the units go into the path as they came, without a detour through another encoding.
    QString path;
    // Low byte first: 0x41 0x00 gives "A". An odd last byte is ignored, and a message without a
    // zero character is taken whole.
    for (std::size_t at = 0; at + 1 < message.size(); at += 2) {
        const char16_t unit = static_cast<char16_t>(message[at] | (message[at + 1] << 8));
        if (unit == 0)
            break;
        path.append(QChar(unit));
    }
    SOpenFileRequest request;
    request.path = std::move(path);
    return request;
}

} // namespace ov::app
