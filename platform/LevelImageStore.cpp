#include "platform/LevelImageStore.h"

#include "platform/System.h"

#include <QFile>
#include <QTemporaryDir>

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
        // QTemporaryDir creates the folder readable by the owner only.
        dir_ = std::make_unique<QTemporaryDir>();
        if (!dir_->isValid()) {
            dir_.reset();
            failed_ = true;
        } else {
            dir_->setAutoRemove(true);
            QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

// The whole file of a 24-bit, uncompressed, bottom-up BMP (rows padded to four bytes).
QByteArray Bmp24(const QImage &rgb32)
{
    constexpr int FileHeader = 14, InfoHeader = 40, Offset = FileHeader + InfoHeader;
    const int w = rgb32.width(), h = rgb32.height();
    const qsizetype rowBytes = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    const qsizetype dataBytes = rowBytes * h;
    QByteArray file(Offset + dataBytes, '\0');
    uchar *p = reinterpret_cast<uchar *>(file.data());
    p[0] = 'B';
    p[1] = 'M';
    PutLe32(p + 2, quint32(Offset + dataBytes));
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
    uchar *out = p + Offset;
    for (int y = h - 1; y >= 0; --y, out += rowBytes) {
        const QRgb *row = reinterpret_cast<const QRgb *>(rgb32.constScanLine(y));
        uchar *o = out;
        for (int x = 0; x < w; ++x, o += 3) {
            const QRgb c = row[x];
            o[0] = uchar(c);       // blue
            o[1] = uchar(c >> 8);  // green
            o[2] = uchar(c >> 16); // red
        }
    }
    return file;
}

} // namespace

bool LevelImageStore::Save(int n, const QImage &image)
{
    const QString path = PathOf(n);
    if (path.isEmpty() || image.isNull()) return false;
    const QByteArray bmp =
        Bmp24(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32));
    // A new file rather than the old one cut short: rewriting a truncated file makes some file
    // systems write it out to the disk at once when it is closed.
    QFile::remove(path);
    QFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
              && file.write(bmp) == bmp.size();
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (ok) written_.insert(n);
    else QFile::remove(path);
    return ok;
}

QImage LevelImageStore::Load(int n)
{
    const QString path = PathOf(n);
    if (path.isEmpty()) return QImage();
    QImage image(path, "bmp");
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
    for (int n : written_) QFile::remove(dir_->path() + QLatin1Char('/') + FileName(n));
    written_.clear();
}

LevelImageStore &LevelImages()
{
    static LevelImageStore store;
    return store;
}
