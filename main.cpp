#include "control/Startup.h"
#include "help/HelpSystem.h"
#include "platform/LevelImageFolders.h"

int main(int argc, char **argv)
{
    // The level images of earlier games that were killed before they could clean up.
    RemoveStaleLevelImageFolders();
    return RunTanglery(argc, argv, MakeHelp);
}
