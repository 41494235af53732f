// The program: the command line, the clean-up of the level images of killed games, then the
// game with its help.
#include "control/CommandLine.h"
#include "control/Startup.h"
#include "help/HelpSystem.h"
#include "platform/LevelImageFolders.h"

int main(int argc, char **argv)
{
    // --help and --version, before anything needs a display.
    if (const std::optional<int> done = HandleCommandLine(argc, argv)) return *done;
    // The level images of earlier games that were killed before they could clean up.
    RemoveStaleLevelImageFolders();
    return RunTanglery(argc, argv, MakeHelp);
}
