// libFuzzer target for maze files, from the file to the record and back: any bytes, put in a
// file and read through the file layer (short reads, interrupted and failing calls, a pipe, a
// folder or a device in the file's place), then read and checked as a load would, must end in
// a record or an error, never in a crash, a hang or a read outside the record. A record that
// passes is saved over the file through the file layer (short, interrupted and failing writes):
// a save that fails leaves the old file whole and no temporary file, one that succeeds holds
// exactly the text, and that text reads back to the same text. See mazefile_fuzz_one.h.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/mazefile_fuzz_one.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/tanglery-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        return std::string(made);
    }();
    const std::string why = mazefilefuzz::RunOne(std::string_view(reinterpret_cast<const char*>(data), size), folder);
    if (!why.empty()) {
        std::fprintf(stderr, "maze file fuzz: %s\n", why.c_str());
        std::abort();
    }
    return 0;
}
