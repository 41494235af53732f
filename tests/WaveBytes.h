#pragma once
// A PCM wave file's bytes: the RIFF header with its format and data chunks, then the samples.
#include <QByteArray>
#include <QtEndian>

inline QByteArray WaveBytes(int sampleRate, int bits, int channels, const QByteArray &samples)
{
    QByteArray out;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    u32(36 + samples.size());
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(sampleRate);
    u32(sampleRate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    out.append("data");
    u32(samples.size());
    return out + samples;
}
