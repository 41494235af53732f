#pragma once

// LevelImageStore, the level and cross-section images "mzt n.bmp" in a private folder of the
// running game, and LevelImages(), the game's store.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>

class QTemporaryDir;

// The temporary level and cross-section images "mzt n.bmp" (n as Str writes it: "mzt 0.bmp",
// "mzt 12.bmp"). They live in a private folder of the running process (created on first use,
// readable by the owner only, removed at exit), never in the user's folders; deleting removes
// exactly the files this store wrote.
class LevelImageStore {
public:
    LevelImageStore();
    ~LevelImageStore();

    static QString FileName(int n);
    // The folder (created on first use); empty when it cannot be created.
    QString Folder();
    QString PathOf(int n);

    // Saves the image as a 24-bit BMP file n. Returns false when it cannot be written. A new
    // file is made afresh, never through a link or over anything already at its name; a file
    // this store wrote is written over in place.
    bool Save(int n, const QImage &image);
    // Loads file n (Format_RGB32); a null image when it is missing or unreadable.
    QImage Load(int n);
    bool Exists(int n);
    // Deletes every file this store wrote; errors are ignored.
    void DeleteAll();

private:
    // The file this store made for a number, told apart from anything put in its place.
    struct FileId {
        quint64 device = 0;
        quint64 inode = 0;
    };
    int OpenForWriting(int n, const QByteArray &path);

    std::unique_ptr<QTemporaryDir> dir_;
    bool failed_ = false;
    QHash<int, FileId> written_;
    QByteArray buffer_; // the file being written
};

// The game's store.
LevelImageStore &LevelImages();
