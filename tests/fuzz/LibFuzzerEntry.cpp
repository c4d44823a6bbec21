// The entry of one fuzzer; the build names its target.
#include "fuzz/targets/Targets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The build's name must be one of fuzz::targets, as the find result is dereferenced directly. The
// lookup runs once, on the first input.
const fuzz::Target& chosenTarget() {
    static const fuzz::Target& chosen =
        *std::ranges::find(fuzz::targets, std::string_view(ORVEL_FUZZ_TARGET), &fuzz::Target::name);
    return chosen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        chosenTarget().run({reinterpret_cast<const char*>(data), size});
    } catch (const fuzz::Broken& broken) {
        std::fprintf(stderr, "%s broke a promise: %s\n", ORVEL_FUZZ_TARGET, broken.what());
        // libFuzzer takes an abort for a crash and keeps the input that caused it.
        std::abort();
    }
    return 0;
}
