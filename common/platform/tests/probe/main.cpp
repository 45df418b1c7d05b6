// The other process of the platform tests: takes the object named, says "held", and keeps it until its input ends.
#include "platform/mailslot.h"
#include "platform/named.h"
#include "platform/program.h"
#include "platform/stream.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] {
        const ov::Arguments words(argv, argv + argc);
        const std::string &kind = words.at(1), &name = words.at(2);
        std::optional<ov::NamedLock> lock;
        std::optional<ov::NamedEvent> event;
        std::optional<ov::SharedMapping> mapping;
        std::optional<ov::NamedSemaphore> semaphore;
        std::optional<ov::Mailslot> mailslot;
        if (kind == "lock" || kind == "adopt") {
            lock = kind == "lock" ? ov::NamedLock::acquire(name, {}) : ov::NamedLock::adopt(name);
            if (!lock)
                return 1;
        } else if (kind == "set") {
            event.emplace(name).set();
        } else if (kind == "mailslot") {
            mailslot.emplace(ov::Mailslot::create(name));
        } else if (kind == "release") {
            semaphore.emplace(name, 0).release();
        } else {
            mapping.emplace(name).claim_slot(2);
        }
        ov::write_all(ov::kStandardOutput, "held\n");
        ov::InputStream(ov::kStandardInput).read_to_end();
        return 0;
    });
}
