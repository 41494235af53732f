#include "platform/LevelImageStore.h"

#include "platform/System.h"

#include <QFile>
#include <QImageWriter>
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

bool LevelImageStore::Save(int n, const QImage &image)
{
    const QString path = PathOf(n);
    if (path.isEmpty() || image.isNull()) return false;
    QImageWriter writer(path, "bmp");
    const bool ok = writer.write(image.convertToFormat(QImage::Format_RGB32));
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
