// One libFuzzer target; GNARL_FUZZ_TARGET names its entry in fuzz::targets(). With the variable
// GNARL_FUZZ_SEEDS=DIR set, it writes its seeds into DIR and exits instead of fuzzing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/entries.hpp"

namespace {

const fuzz::Target& thisTarget() {
    static const fuzz::Target* target = [] {
        const fuzz::Target* t = fuzz::target(GNARL_FUZZ_TARGET);
        if (!t) {
            std::fprintf(stderr, "no fuzz target named %s\n", GNARL_FUZZ_TARGET);
            std::abort();
        }
        return t;
    }();
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* dir = std::getenv("GNARL_FUZZ_SEEDS");
    if (!dir) return 0;
    std::filesystem::create_directories(dir);
    int n = 0;
    for (const std::string& seed : fuzz::seedInputs(thisTarget()))
        std::ofstream(std::filesystem::path(dir) / ("seed-" + std::to_string(n++)), std::ios::binary) << seed;
    std::printf("%s: %d seeds in %s\n", GNARL_FUZZ_TARGET, n, dir);
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    thisTarget().entry(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
