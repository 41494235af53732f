#pragma once
// Short valid wave files of every named sound of the game, in a folder of the test's own, so
// that every sound asked for reaches the recording sink.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

inline bool WriteShortWaves(const QString &folder)
{
    for (const char *name : {"oh", "dog1", "dog2", "bark1", "bark2", "gulp", "steps", "silence", "fanfare", "get",
                             "laugh", "buzz", "splash", "swoop"}) {
        QByteArray file("RIFF");
        auto u32 = [&file](quint32 x) {
            char b[4];
            qToLittleEndian(x, b);
            file.append(b, 4);
        };
        auto u16 = [&file](quint16 x) {
            char b[2];
            qToLittleEndian(x, b);
            file.append(b, 2);
        };
        u32(36 + 400);
        file.append("WAVEfmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(8000);
        u16(1);
        u16(8);
        file.append("data");
        u32(400);
        file.append(QByteArray(400, char(128)));
        QFile f(folder + "/" + QString::fromLatin1(name) + ".wav");
        if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size()) return false;
    }
    return true;
}
