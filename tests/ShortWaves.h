#pragma once
// Short valid wave files of every named sound of the game, in a folder of the test's own, so
// that every sound asked for reaches the recording sink.
#include <QByteArray>
#include <QFile>
#include <QString>

#include "WaveBytes.h"

inline bool WriteShortWaves(const QString &folder)
{
    for (const char *name : {"oh", "dog1", "dog2", "bark1", "bark2", "gulp", "steps", "silence", "fanfare", "get",
                             "laugh", "buzz", "splash", "swoop"}) {
        const QByteArray file = WaveBytes(8000, 8, 1, QByteArray(400, char(128)));
        QFile f(folder + "/" + QString::fromLatin1(name) + ".wav");
        if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size()) return false;
    }
    return true;
}
