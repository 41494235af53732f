// libFuzzer target for the maze-file reader and its checks: any bytes, read
// and checked as a load would, must end in a record or an error, never in a
// crash, a hang or a read outside the record. A record that passes is
// written out again and must read back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/MazeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MazeFileRecord record;
    MazeFileError err;
    if (!ReadMazeFileText(text, record, err)) {
        if (err.Number == 0 || err.Description.empty()) std::abort();
        return 0;
    }
    if (record.Cells.size() != static_cast<std::size_t>(record.CellCount) + 2) std::abort();
    const std::string written = WriteMazeFileText(record);
    MazeFileRecord again;
    if (!ReadMazeFileText(written, again, err)) std::abort();
    if (WriteMazeFileText(again) != written) std::abort();
    return 0;
}
