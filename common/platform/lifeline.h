// Ends a child's whole process group when this process dies, however it dies.
#pragma once

#include "platform/process.h"

namespace ov {

class Lifeline {
public:
    Lifeline() : pipe_(make_pipe()) {}
    Lifeline(const Lifeline&) = delete;
    /// Lets the group go.
    ~Lifeline();

    /// To be the child's standard input. Nothing ever arrives on it.
    Redirect input() const { return Redirect::to(pipe_.read_end.get()); }
    /// `child` leads a group of its own. The line holds while one member keeps that input open.
    void tie(const Child& child);

private:
    Pipe pipe_;
};

} // namespace ov
