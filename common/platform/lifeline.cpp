#include "platform/lifeline.h"

#include <csignal>
#include <fcntl.h>

namespace ov {

void Lifeline::tie(const Child& child)
{
    // The kernel signals the owner of a pipe's read end when the last writer is gone, and the signal is ours to choose.
    const int fd = pipe_.read_end.get();
    if (::fcntl(fd, F_SETOWN, -child.pid()) == 0 && ::fcntl(fd, F_SETSIG, SIGKILL) == 0)
        ::fcntl(fd, F_SETFL, O_ASYNC);
}

Lifeline::~Lifeline()
{
    ::fcntl(pipe_.read_end.get(), F_SETFL, 0);
}

} // namespace ov
