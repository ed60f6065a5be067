// The layout of the requests fuzz target's inputs, shared with the seeds writer: a byte that
// chooses the stub, then the request after its object number (module number, method number,
// arguments).
#pragma once

#include "core/Bindings.h"

#include <cstdint>

namespace pelk_fuzz {

// The stubs of the requests target, in the order of the byte that chooses one.
enum RequestTarget : std::uint8_t {
    kMediaCatalogStub,
    kServerSessionStub,
    kMediaIteratorStub,
    kSettingsStub,
    kEngineMediaListClientStub,
    kClientSessionStub,
    kClientSessionDetailedStub,
    kRequestTargetCount
};

// The stub that serves a method number: the interface whose release number is the largest one
// not above it, the catalog for the handshake (0).
inline RequestTarget requestTargetOf(int method) {
    struct First {
        int number;
        RequestTarget target;
    };
#define PELK_FUZZ_FIRST_NUMBER(Name, release, server) {release, k##Name##Stub},
    static constexpr First firsts[] = {PELK_INTERFACES(PELK_FUZZ_FIRST_NUMBER)};
#undef PELK_FUZZ_FIRST_NUMBER
    First chosen{0, kMediaCatalogStub};
    for (const First& first : firsts) {
        if (first.number <= method && first.number >= chosen.number) chosen = first;
    }
    return chosen.target;
}

}  // namespace pelk_fuzz
