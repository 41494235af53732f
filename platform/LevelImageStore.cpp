// LevelImageStore: its private folder, the 24-bit BMP writer and reader, opening a file that
// never writes through a link or over a file it did not make, and deleting its own files.
#include "platform/LevelImageStore.h"

#include "platform/LevelImageFolders.h"
#include "platform/System.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

LevelImageStore::LevelImageStore() = default;

LevelImageStore::~LevelImageStore()
{
    DeleteAll();
    // dir_ removes the folder itself.
}

QString LevelImageStore::FileName(int n) { return QStringLiteral("mzt") + Str(n) + QStringLiteral(".bmp"); }

QString LevelImageStore::Folder()
{
    if (!dir_ && !failed_) {
        // QTemporaryDir creates the folder readable by the owner only; its mark lets a later game
        // remove it if this one is killed.
        dir_ = std::make_unique<QTemporaryDir>(LevelImageFolderTemplate());
        if (!dir_->isValid()) {
            dir_.reset();
            failed_ = true;
        } else {
            dir_->setAutoRemove(true);
            QFile::setPermissions(dir_->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            MarkLevelImageFolder(dir_->path());
        }
    }
    return dir_ ? dir_->path() : QString();
}

QString LevelImageStore::PathOf(int n)
{
    const QString folder = Folder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + FileName(n);
}

namespace {

void PutLe16(uchar *p, quint16 v)
{
    p[0] = uchar(v);
    p[1] = uchar(v >> 8);
}

void PutLe32(uchar *p, quint32 v)
{
    for (int i = 0; i < 4; ++i) p[i] = uchar(v >> (8 * i));
}

// The whole file of a 24-bit, uncompressed, bottom-up BMP (rows padded to four bytes),
// into file (its capacity kept from one image to the next).
void Bmp24(const QImage &rgb32, QByteArray &file)
{
    constexpr int FileHeader = 14, InfoHeader = 40, Offset = FileHeader + InfoHeader;
    const int w = rgb32.width(), h = rgb32.height();
    const qsizetype rowBytes = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    const qsizetype dataBytes = rowBytes * h;
    file.resize(Offset + dataBytes);
    uchar *p = reinterpret_cast<uchar *>(file.data());
    p[0] = 'B';
    p[1] = 'M';
    PutLe32(p + 2, quint32(Offset + dataBytes));
    PutLe32(p + 6, 0); // reserved
    PutLe32(p + 10, Offset);
    uchar *info = p + FileHeader;
    PutLe32(info + 0, InfoHeader);
    PutLe32(info + 4, quint32(w));
    PutLe32(info + 8, quint32(h));
    PutLe16(info + 12, 1);  // planes
    PutLe16(info + 14, 24); // bits per pixel
    PutLe32(info + 16, 0);  // no compression
    PutLe32(info + 20, quint32(dataBytes));
    PutLe32(info + 24, quint32(rgb32.dotsPerMeterX()));
    PutLe32(info + 28, quint32(rgb32.dotsPerMeterY()));
    PutLe32(info + 32, 0); // no colour table
    PutLe32(info + 36, 0);
    uchar *out = p + Offset;
    for (int y = h - 1; y >= 0; --y, out += rowBytes) {
        const QRgb *row = reinterpret_cast<const QRgb *>(rgb32.constScanLine(y));
        uchar *o = out;
        int x = 0;
        // Blue, green, red of each pixel: the low three bytes of a QRgb, little-endian. Four
        // bytes are stored per pixel, the fourth overwritten by the next pixel.
        for (; x + 1 < w; ++x, o += 3) {
            const quint32 c = qToLittleEndian(quint32(row[x]));
            std::memcpy(o, &c, 4);
        }
        for (; x < w; ++x, o += 3) {
            const QRgb c = row[x];
            o[0] = uchar(c);
            o[1] = uchar(c >> 8);
            o[2] = uchar(c >> 16);
        }
        for (; o < out + rowBytes; ++o) *o = 0; // the row's padding
    }
}

quint32 GetLe32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 GetLe16(const uchar *p) { return quint16(p[0] | p[1] << 8); }

// Reads back what Bmp24 writes (24-bit, uncompressed, 40-byte header); a null image for any
// other file, which the general reader then takes.
QImage ReadBmp24(const QByteArray &file)
{
    constexpr int FileHeader = 14, InfoHeader = 40;
    if (file.size() < FileHeader + InfoHeader) return QImage();
    const uchar *p = reinterpret_cast<const uchar *>(file.constData());
    const uchar *info = p + FileHeader;
    if (p[0] != 'B' || p[1] != 'M' || GetLe32(info) != InfoHeader || GetLe16(info + 12) != 1 ||
        GetLe16(info + 14) != 24 || GetLe32(info + 16) != 0)
        return QImage();
    const qint32 w = qint32(GetLe32(info + 4)), h = qint32(GetLe32(info + 8));
    const quint32 offset = GetLe32(p + 10);
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767) return QImage();
    const qsizetype rowBytes = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    if (offset < quint32(FileHeader + InfoHeader) || qsizetype(offset) + rowBytes * h > file.size()) return QImage();
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDotsPerMeterX(int(GetLe32(info + 24)));
    image.setDotsPerMeterY(int(GetLe32(info + 28)));
    const uchar *in = p + offset;
    for (int y = h - 1; y >= 0; --y, in += rowBytes) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const uchar *i = in;
        for (int x = 0; x < w; ++x, i += 3) row[x] = qRgb(i[2], i[1], i[0]);
    }
    return image;
}

} // namespace

// File n open for writing, or -1. A file this store wrote is opened again when it is still that
// very file; anything else at its name (a link, a file put there from outside) is left alone,
// is no longer counted as ours, and gets nothing written. A new file is made only where there
// is nothing, and never through a link.
int LevelImageStore::OpenForWriting(int n, const QByteArray &path)
{
    constexpr int Flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    const auto mine = written_.constFind(n);
    if (mine != written_.constEnd()) {
        const int fd = ::open(path.constData(), Flags);
        if (fd >= 0) {
            struct stat st;
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && quint64(st.st_dev) == mine->device &&
                quint64(st.st_ino) == mine->inode)
                return fd;
            ::close(fd);
            written_.remove(n);
            return -1;
        }
        if (errno != ENOENT) {
            if (errno == ELOOP) written_.remove(n);
            return -1;
        }
        written_.remove(n); // removed from outside: made afresh
    }
    return ::open(path.constData(), Flags | O_CREAT | O_EXCL, 0600);
}

bool LevelImageStore::Save(int n, const QImage &image)
{
    const QString path = PathOf(n);
    if (path.isEmpty() || image.isNull()) return false;
    QByteArray &bmp = buffer_;
    Bmp24(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32), bmp);
    const QByteArray local = QFile::encodeName(path);
    const int fd = OpenForWriting(n, local);
    if (fd < 0) return false;
    // The old file is written over in place and then cut to its new size, never truncated
    // to nothing first: rewriting a file cut to nothing makes some file systems write it out
    // to the disk at once when it is closed.
    bool ok = true;
    for (qsizetype done = 0; ok && done < bmp.size();) {
        const ssize_t put = ::write(fd, bmp.constData() + done, std::size_t(bmp.size() - done));
        if (put > 0)
            done += put;
        else
            ok = put < 0 && errno == EINTR;
    }
    ok = ok && ::ftruncate(fd, off_t(bmp.size())) == 0;
    struct stat st;
    ok = ok && ::fstat(fd, &st) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        written_.insert(n, FileId{quint64(st.st_dev), quint64(st.st_ino)});
    } else {
        ::unlink(local.constData()); // the file just opened: this store's own
        written_.remove(n);
    }
    return ok;
}

QImage LevelImageStore::Load(int n)
{
    const QString path = PathOf(n);
    if (path.isEmpty()) return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray bytes = file.readAll();
    file.close();
    QImage image = ReadBmp24(bytes);
    if (!image.isNull()) return image;
    image = QImage::fromData(bytes, "bmp");
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

bool LevelImageStore::Exists(int n)
{
    const QString path = PathOf(n);
    return !path.isEmpty() && QFile::exists(path);
}

void LevelImageStore::DeleteAll()
{
    if (!dir_) return;
    for (auto n = written_.keyBegin(); n != written_.keyEnd(); ++n)
        QFile::remove(dir_->path() + QLatin1Char('/') + FileName(*n));
    written_.clear();
}

LevelImageStore &LevelImages()
{
    static LevelImageStore store;
    return store;
}
