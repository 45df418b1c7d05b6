// How a request to a print server fails. The text is for the user.
#pragma once

#include <stdexcept>

namespace ov::spool {

class ClientError : public std::runtime_error {
public:
    enum Kind {
        Refused,     ///< the server said no, in these words, or the request was not fit to send; the connection goes on
        UnknownHost, ///< the name did not resolve
        NotListening, ///< nothing accepted the connection, or the local server did not start
        Broken,       ///< no answer in time, a lost connection or a senseless reply; the connection is closed
        Interrupted,  ///< the interrupter was raised; the connection is closed
    };

    ClientError(Kind kind, const std::string& text) : runtime_error(text), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace ov::spool
