// Inside the library errors are exceptions; at its border they become codes.
#pragma once

#include "platform/stream.h"
#include "profilekit/profilekit.h"

#include <system_error>

namespace ov::profilekit {

struct Failure {
    icError code;
};

inline void require(bool condition, icError otherwise)
{
    if (!condition)
        throw Failure{otherwise};
}

/// Runs the body of an exported function and returns its code.
template <class Body>
int guarded(Body&& body) noexcept
{
    try {
        body();
        return icOk;
    } catch (const Failure& failure) {
        return failure.code;
    } catch (const StreamError&) {
        return icBadTag; // a ByteReader ran off the end of a tag
    } catch (const std::system_error&) {
        return icReadFailed;
    } catch (const std::exception&) {
        return icOutOfMemory;
    }
}

/// The same for a function whose result is a new object, or null on failure.
template <class T, class Make>
int guarded_make(T** result, Make&& make) noexcept
{
    if (!result)
        return icBadTransform;
    *result = nullptr;
    return guarded([&] { *result = make().release(); });
}

} // namespace ov::profilekit
