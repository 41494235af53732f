#include "control/Startup.h"

#include <QApplication>

int RunTanglery(int argc, char **argv)
{
    QApplication app(argc, argv);
    return 0;
}
