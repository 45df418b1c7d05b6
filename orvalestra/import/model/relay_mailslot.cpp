/*
 * Turns waiting mailslot messages into open requests on the queue, in the order they were read.
 * `slot_` stays empty until CreateRelayMailslot succeeds, and until then a read returns false.
 */
#include "import/model/relay_mailslot.h"

#include "formats/relay_port.h"

#include <cstdio>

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
        // A failure here leaves the queue untouched for this pass.
        messages = slot_->read_all();
    } catch (const std::system_error& error) {
        std::printf("ReadFile failed with %d.\n", error.code().value());
        std::fflush(stdout);
        return false;
    }
    for (const Bytes& message : messages)
        queue_.QueueOpen(RequestOfMessage(message));
    return true;
}

SOpenFileRequest RelayMailslot::RequestOfMessage(ByteView message)
{
    // UTF-16 throughout: the units go into the path as they came, without a detour through another encoding.
    QString path;
    // Each unit is built low byte first, so 0x42 0x00 gives "B". The bound needs two bytes, which
    // leaves out an odd last one.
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
