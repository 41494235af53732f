#include "control/Startup.h"

int main(int argc, char **argv)
{
    return RunTanglery(argc, argv);
}
