#pragma once
// The one application object of the benchmark program, offscreen unless a platform is set,
// with the recording sound sink.
#include <QApplication>

#include "platform/Sound.h"

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "tanglery-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        UseRecordingSoundForTest();
        return a;
    }();
    return *app;
}
