// libFuzzer target for maze files, from the file to the game and back: any bytes, put in a
// file and read through the file layer (short reads, interrupted and failing calls, a pipe, a
// folder or a device in the file's place), then read and checked as a load would, must end in
// a record or an error, never in a crash, a hang or a read outside the record. A record that
// passes is saved over the file through the file layer (short, interrupted and failing writes):
// a save that fails leaves the old file whole and no temporary file, one that succeeds holds
// exactly the text, and that text reads back to the same text (mazefile_fuzz_one.h). Then the
// same bytes go through the game, offscreen: loaded in their suspended state, played for a few
// keys and ticks, and saved; an accepted file must save again at every step
// (mazefile_play_one.h).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <QApplication>

#include "tests/fuzz/mazefile_fuzz_one.h"
#include "tests/fuzz/mazefile_play_one.h"

namespace {

std::string MakeFolder()
{
    char pattern[] = "/tmp/tanglery-fuzz-XXXXXX";
    const char *made = ::mkdtemp(pattern);
    if (!made) std::abort();
    return std::string(made);
}

// Made once and kept to the end of the process: taken down during the exit, the window would
// outlive parts of Qt it needs.
QApplication *application = nullptr;
mazefilefuzz::FuzzGame *game = nullptr;
mazefilefuzz::PlayCounts counts;
// The folders the inputs are put in, made at the first input; each input leaves them empty.
std::string fileFolder, gameFolder;

// At the end: the two folders go (each empty, so rmdir takes nothing else), and the counts.
void Finish()
{
    for (const std::string *folder : {&fileFolder, &gameFolder})
        if (!folder->empty()) ::rmdir(folder->c_str());
    std::fprintf(stderr,
                 "maze file fuzz: %lld inputs, %lld refused by the reader and the game, %lld loaded and played "
                 "(%lld steps of keys and ticks, every state saved again), %lld saved with Save As and loaded back\n",
                 counts.inputs, counts.refused, counts.played, counts.steps, counts.saved);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    application = new QApplication(*argc, *argv);
    game = new mazefilefuzz::FuzzGame();
    std::atexit(Finish);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (fileFolder.empty()) fileFolder = MakeFolder();
    if (gameFolder.empty()) gameFolder = MakeFolder();
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::string why = mazefilefuzz::RunOne(input, fileFolder);
    if (why.empty()) why = mazefilefuzz::PlayOne(input, gameFolder, *game, &counts);
    if (!why.empty()) {
        std::fprintf(stderr, "maze file fuzz: %s\n", why.c_str());
        std::abort();
    }
    return 0;
}
