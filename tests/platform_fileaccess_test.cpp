// Reading and replacing whole files: every byte reaches the file or the old file stays byte for
// byte, no temporary file is left behind, and each failure gets the old runtime's number.

#include "child_process.h"
#include "engine/MazeFile.h"
#include "platform/FileAccess.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The name is read as Latin-1, so test file names stay plain ASCII. Subfolders may be part of it,
// as in "none/b.maz"; nothing is created here.
std::string Path(const QTemporaryDir &dir, const char *name) { return dir.filePath(QLatin1String(name)).toStdString(); }

// A failed check in here returns from this helper only: the test is marked failed, but its caller
// runs on. The file is flushed and closed when f goes out of scope, so the bytes are on disk
// before the code under test opens it.
void Put(const std::string &path, const std::string &bytes)
{
    QFile f(QString::fromStdString(path));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// A file that cannot be opened gives a text no test writes, so it never passes for an empty file
// or for the expected content.
std::string Get(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
}

// Hidden is needed to see a temporary file whose name starts with a dot, System to see pipes and
// dangling links. Sorting by name lets two listings be compared as lists.
QStringList Entries(const QTemporaryDir &dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Digits in a pattern that repeats after ten places: seed 3 gives 3074185296 and again from the
// start. Two seeds from 0 to 9 differ at every position, so old and new text cannot be mistaken
// for each other even in part.
std::string Text(std::size_t size, char seed)
{
    std::string s(size, ' ');
    for (std::size_t i = 0; i < size; ++i) s[i] = char('0' + (i * 7 + std::size_t(seed)) % 10);
    return s;
}

// Every entry below the folder, by its path from there.
QStringList Tree(const QString &folder)
{
    QStringList names;
    // Links to folders are listed but not entered, as FollowSymlinks is not given. System keeps
    // dangling links in the list, which the link tests count on.
    QDirIterator i(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDirIterator::Subdirectories);
    while (i.hasNext()) names << QDir(folder).relativeFilePath(i.next());
    // The iterator promises no order, and the lists are compared entry by entry.
    names.sort();
    return names;
}

// Whether the file system of the folder has unnamed files (O_TMPFILE).
bool UnnamedFilesIn(const std::string &folder)
{
    // O_TMPFILE takes a folder, not a file name, and needs write access in the flags. The file
    // made has no name and is gone once its descriptor is closed, so the probe leaves nothing in
    // the folder.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Which call of a replace fails, and how.
enum class Step { Temporary, Write, WriteAfterShort, WriteNothing, Sync, Link, Close, Rename };

} // namespace

// Lets the enum travel as a column type through addColumn and QFETCH. The macro has to stand at
// global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(ReplaceStep)

class FileAccessTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row, also after one that failed or was skipped. The replaced calls hold
    // references to locals of the finished test, so they must not be there for the next row.
    void cleanup() { SetFileSystemCallsForTest({}); }

    void errorNumbers_data()
    {
        // Several system errors share one number: the three that refuse access give 70, the three
        // about space, quota and file size give 61, and the others listed give 75.
        QTest::addColumn<int>("systemError");
        QTest::addColumn<int>("number");
        QTest::newRow("EACCES") << EACCES << 70;
        QTest::newRow("EPERM") << EPERM << 70;
        QTest::newRow("EROFS") << EROFS << 70;
        QTest::newRow("ENOSPC") << ENOSPC << 61;
        QTest::newRow("EDQUOT") << EDQUOT << 61;
        QTest::newRow("EFBIG") << EFBIG << 61;
        QTest::newRow("EIO") << EIO << 75;
        QTest::newRow("ETXTBSY") << ETXTBSY << 75;
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << 75;
    }
    void errorNumbers()
    {
        QFETCH(int, systemError);
        QFETCH(int, number);
        QCOMPARE(FileErrorNumberForSystemError(systemError), number);
    }

    // Short reads and interrupted calls are read on, up to one byte past the limit.
    void readsWhole_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("chunk");
        QTest::newRow("empty") << 0 << 7;
        QTest::newRow("one byte") << 1 << 1;
        // 65537 bytes at no more than 4093 a read take at least 17 reads, so the loop also meets
        // interrupted calls on the way.
        QTest::newRow("a buffer and one, by 4093") << 64 * 1024 + 1 << 4093;
        QTest::newRow("the limit, by 1000") << 100000 << 1000;
        QTest::newRow("one past the limit") << 100001 << 65536;
        // Only the first 100001 bytes are to come back. The rest of the file must not be loaded.
        QTest::newRow("far past the limit") << 300000 << 50000;
    }
    void readsWhole()
    {
        QFETCH(int, size);
        QFETCH(int, chunk);
        QTemporaryDir dir;
        const std::string path = Path(dir, "a.maz");
        const std::string content = Text(std::size_t(size), 3);
        Put(path, content);
        // Only the read is replaced. The rows can pass only if the calls not set here still reach
        // the real file system.
        FileSystemCalls calls;
        int reads = 0;
        // Every third call fails with EINTR before it touches the file, so no bytes are lost and
        // the same read can simply be tried again. The others hand over at most chunk bytes, even
        // when more was asked for.
        calls.Read = [&](int fd, void *buffer, std::size_t n) -> ssize_t {
            if (++reads % 3 == 0) {
                errno = EINTR;
                return -1;
            }
            return ::read(fd, buffer, std::min<std::size_t>(n, std::size_t(chunk)));
        };
        SetFileSystemCallsForTest(calls);
        std::string bytes;
        const FileAccessResult r = ReadWholeFile(path, 100000, bytes);
        // A file past the limit is no error at this level. Its 100001 bytes, one more than the
        // limit, tell it apart from a file of exactly 100000.
        QVERIFY(r.Ok());
        QCOMPARE(bytes.size(), std::min<std::size_t>(content.size(), 100001));
        QVERIFY(bytes == content.substr(0, bytes.size()));
    }

    void readRefuses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << "missing" << 53;
        QTest::newRow("missing folder") << "nofolder" << 76;
        QTest::newRow("a file as folder") << "notdir" << 76;
        QTest::newRow("folder") << "folder" << 75;
        QTest::newRow("pipe without writer") << "fifo" << 75;
        QTest::newRow("device") << "device" << 75;
        QTest::newRow("read error") << "eio" << 75;
        QTest::newRow("unreadable") << "eacces" << 70;
    }
    void readRefuses()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QTemporaryDir dir;
        std::string path = Path(dir, "a.maz");
        Put(path, "some bytes");
        FileSystemCalls calls;
        if (kind == "missing") path = Path(dir, "b.maz");
        if (kind == "nofolder") path = Path(dir, "none/b.maz");
        // a.maz is an ordinary file here, so the system cannot look anything up below it. The
        // number is the same as for a folder that does not exist.
        if (kind == "notdir") path = Path(dir, "a.maz/b.maz");
        if (kind == "folder") path = dir.path().toStdString();
        // A plain blocking open of a pipe waits until somebody opens it for writing, which nobody
        // does here. The row would hang, not just fail, if the read waited for that.
        if (kind == "fifo") {
            path = Path(dir, "pipe.maz");
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        }
        // /dev/zero never comes to an end, so reading it up to the limit would look like a
        // success. The expected 75 means it is refused for what it is, not for its bytes.
        if (kind == "device") path = "/dev/zero";
        if (kind == "eio")
            calls.Read = [](int, void *, std::size_t) -> ssize_t {
                errno = EIO;
                return -1;
            };
        // The open itself is made to fail, so the row gives the same result for root, whom
        // permission bits do not stop.
        if (kind == "eacces")
            calls.Open = [](const char *, int, mode_t) {
                errno = EACCES;
                return -1;
            };
        SetFileSystemCallsForTest(calls);
        // Starts filled, so a refusal that returns early without emptying the caller's string is
        // caught below.
        std::string bytes = "left over";
        const FileAccessResult r = ReadWholeFile(path, MaxMazeFileBytes, bytes);
        QCOMPARE(r.Number, number);
        QVERIFY(bytes.empty());
    }

    // A failure at any step of a replace: its number, the old file byte for byte, nothing else
    // left in the folder.
    void replaceFailureKeepsTheOldFile_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<int>("number");
        QTest::newRow("temporary: read-only folder") << Step::Temporary << EACCES << 70;
        QTest::newRow("temporary: read-only file system") << Step::Temporary << EROFS << 70;
        QTest::newRow("temporary: no space") << Step::Temporary << ENOSPC << 61;
        QTest::newRow("write: no space") << Step::Write << ENOSPC << 61;
        QTest::newRow("write: quota") << Step::Write << EDQUOT << 61;
        QTest::newRow("write: size limit after a short write") << Step::WriteAfterShort << EFBIG << 61;
        // A write that returns 0 sets no errno, hence the 0 in this row. Retrying it as a short
        // write would go round forever, so it has to count as a failure, with the number for a
        // full disk.
        QTest::newRow("write: nothing written") << Step::WriteNothing << 0 << 61;
        QTest::newRow("write: input/output error") << Step::Write << EIO << 75;
        QTest::newRow("sync: no space") << Step::Sync << ENOSPC << 61;
        QTest::newRow("sync: input/output error") << Step::Sync << EIO << 75;
        QTest::newRow("naming the temporary file: no space") << Step::Link << ENOSPC << 61;
        QTest::newRow("close: quota") << Step::Close << EDQUOT << 61;
        QTest::newRow("rename: permission") << Step::Rename << EACCES << 70;
        QTest::newRow("rename: busy") << Step::Rename << EBUSY << 75;
    }
    void replaceFailureKeepsTheOldFile()
    {
        QFETCH(Step, step);
        QFETCH(int, systemError);
        QFETCH(int, number);
        QTemporaryDir dir;
        const std::string path = Path(dir, "old.maz");
        const std::string old = Text(300, 1);
        Put(path, old);
        // Taken after the old file is written and before the calls are replaced. The listing
        // includes hidden names, so a leftover temporary file shows as a difference at the end.
        const QStringList before = Entries(dir);

        FileSystemCalls calls;
        const FileSystemCalls real = RealFileSystemCalls();
        // errno is set at the moment of the failing call, as the system would do it. The generic
        // parameter keeps the result's type, since the write returns ssize_t and the other calls
        // int.
        auto failWith = [systemError](auto result) {
            errno = systemError;
            return result;
        };
        int writes = 0;
        std::vector<int> temporaryFds;
        switch (step) {
        case Step::Temporary:
            calls.MakeTemporary = [&](const std::string &, std::string &) { return failWith(-1); };
            break;
        case Step::Write: calls.Write = [&](int, const void *, std::size_t) { return failWith(ssize_t(-1)); }; break;
        case Step::WriteAfterShort:
            // The first call really writes up to 1000 of the 200000 bytes and the next one fails,
            // so the failure meets a temporary file that already has content.
            calls.Write = [&](int fd, const void *b, std::size_t n) -> ssize_t {
                if (++writes == 1) return ::write(fd, b, std::min<std::size_t>(n, 1000));
                return failWith(ssize_t(-1));
            };
            break;
        case Step::WriteNothing: calls.Write = [&](int, const void *, std::size_t) { return ssize_t(0); }; break;
        case Step::Sync: calls.FSync = [&](int) { return failWith(-1); }; break;
        case Step::Link:
            // A temporary file that has a name from the start needs no naming step, so there would
            // be nothing to fail.
            if (!UnnamedFilesIn(dir.path().toStdString())) QSKIP("the file system has no unnamed files");
            calls.LinkTemporary = [&](int, const std::string &, std::string &) { return failWith(-1); };
            break;
        case Step::Close:
            // The real call makes the file. The wrapper only notes its descriptor, so that Close
            // below can tell the temporary file from other descriptors the replace may close.
            calls.MakeTemporary = [&](const std::string &t, std::string &p) {
                const int fd = real.MakeTemporary(t, p);
                temporaryFds.push_back(fd);
                return fd;
            };
            calls.Close = [&](int fd) {
                // The descriptor is really closed before the failure is reported, so none leaks.
                // errno is set after that, so the real close cannot overwrite it.
                const int r = ::close(fd);
                if (!temporaryFds.empty() && fd == temporaryFds.front()) return failWith(-1);
                return r;
            };
            break;
        case Step::Rename: calls.Rename = [&](const char *, const char *) { return failWith(-1); }; break;
        }
        SetFileSystemCallsForTest(calls);
        const FileAccessResult r = ReplaceWholeFile(path, Text(200000, 2));
        QCOMPARE(r.Number, number);
        QVERIFY(Get(path) == old);
        QCOMPARE(Entries(dir), before);
    }

    // Short and interrupted writes are written on; the file keeps its permissions; a link
    // stays a link to the replaced file.
    void replaceWritesEveryByte()
    {
        QTemporaryDir dir;
        const std::string path = Path(dir, "old.maz");
        Put(path, "old text");
        // The text arrives in a new file that takes the old one's place, so the mode has to be
        // carried over. 0640 is unlikely to come out by chance from default creation modes.
        QCOMPARE(::chmod(path.c_str(), 0640), 0);
        const std::string link = Path(dir, "link.maz");
        QCOMPARE(::symlink(path.c_str(), link.c_str()), 0);
        FileSystemCalls calls;
        int writes = 0;
        // Every fourth call is interrupted and the others write at most 777 bytes, so 100000 bytes
        // need at least 129 successful writes. A lost or doubled piece would change the text or
        // its length.
        calls.Write = [&](int fd, const void *b, std::size_t n) -> ssize_t {
            if (++writes % 4 == 0) {
                errno = EINTR;
                return -1;
            }
            return ::write(fd, b, std::min<std::size_t>(n, 777));
        };
        SetFileSystemCallsForTest(calls);
        const std::string text = Text(100000, 5);
        // The save goes to the link's name, while the text is looked for under the target's.
        // Renaming over the link itself would leave the target with its old text.
        QVERIFY(ReplaceWholeFile(link, text).Ok());
        QVERIFY(Get(path) == text);
        struct stat st;
        // lstat looks at the link itself, stat below follows it to the file.
        QCOMPARE(::lstat(link.c_str(), &st), 0);
        QVERIFY(S_ISLNK(st.st_mode));
        QCOMPARE(::stat(path.c_str(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0640);
        QCOMPARE(Entries(dir), QStringList({"link.maz", "old.maz"}));

        // A new file, and a folder or a device in the file's place.
        SetFileSystemCallsForTest({});
        QVERIFY(ReplaceWholeFile(Path(dir, "new.maz"), "new").Ok());
        QCOMPARE(Get(Path(dir, "new.maz")), std::string("new"));
        QCOMPARE(ReplaceWholeFile(dir.path().toStdString(), "x").Number, 75);
        // Replacing works by renaming, which for root would put an ordinary file where the device
        // was. It must be refused before that.
        QCOMPARE(ReplaceWholeFile("/dev/null", "x").Number, 75);
        QCOMPARE(ReplaceWholeFile(Path(dir, "none/new.maz"), "x").Number, 76);
    }

    // A file-size limit (ulimit -f) cuts a write short: the replace fails with "Disk full" and
    // the old file stays, whether the limit's signal is ignored or not (the game must not die).
    void fileSizeLimit_data()
    {
        QTest::addColumn<bool>("signalIgnored");
        QTest::newRow("SIGXFSZ ignored") << true;
        QTest::newRow("SIGXFSZ as the system leaves it") << false;
    }
    void fileSizeLimit()
    {
        QFETCH(bool, signalIgnored);
        QTemporaryDir dir;
        const std::string path = Path(dir, "old.maz");
        const std::string old = Text(500, 9);
        Put(path, old);
        // The limit and the signal setting belong to a whole process, and a lowered hard limit
        // cannot be raised again by an ordinary user. Both are therefore set in a child, and the
        // test process keeps its own.
        const ChildResult child = RunInChild([&]() -> std::string {
            // A child inherits an ignored signal from its parent, so both cases are set
            // explicitly. Left at its default, SIGXFSZ ends the process, so in that row the
            // replace has to deal with the signal itself to get as far as returning a number.
            if (signalIgnored)
                std::signal(SIGXFSZ, SIG_IGN);
            else
                std::signal(SIGXFSZ, SIG_DFL);
            // With 50000 bytes to write, the file can grow to 4096 bytes. The write after that
            // fails with EFBIG.
            const rlimit limit{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
            const FileAccessResult r = ReplaceWholeFile(path, Text(50000, 4));
            if (r.Number != 61 || r.SystemError != EFBIG)
                return "got " + std::to_string(r.Number) + " / errno " + std::to_string(r.SystemError);
            // An empty text means the child found nothing wrong; any other text becomes the
            // failure message.
            return {};
        });
        QVERIFY2(child.Passed(), child.message.c_str());
        QVERIFY(Get(path) == old);
        QCOMPARE(Entries(dir), QStringList({"old.maz"}));
    }

    // A link is followed to the file it names, made when the link dangles, through a chain of
    // links and from each link's own folder; every link stays as it was. A loop, or a link into
    // a folder that is not there, is refused and changes nothing.
    void replaceThroughLinks_data()
    {
        QTest::addColumn<QStringList>("links"); // "name>target", made in order; "@" is the folder
        QTest::addColumn<QString>("save");      // the name saved to
        QTest::addColumn<QString>("file");      // where the text lands, "" for none
        QTest::addColumn<int>("number");
        QTest::newRow("dangling") << QStringList{"link.maz>made.maz"} << "link.maz"
                                  << "made.maz" << 0;
        QTest::newRow("dangling, absolute") << QStringList{"link.maz>@/sub/made.maz"} << "link.maz"
                                            << "sub/made.maz" << 0;
        // The target is relative to sub, where the link lies, so ../made.maz is made.maz in the
        // top folder. Resolved from anywhere else it would land in another place.
        QTest::newRow("from the link's own folder") << QStringList{"sub/link.maz>../made.maz"} << "sub/link.maz"
                                                    << "made.maz" << 0;
        // a.maz leads to b.maz, and that to sub/c.maz, which does not exist yet. The text must
        // land there, with both links kept.
        QTest::newRow("chain to a dangling end") << QStringList{"b.maz>sub/c.maz", "a.maz>b.maz"} << "a.maz"
                                                 << "sub/c.maz" << 0;
        QTest::newRow("chain to a file") << QStringList{"b.maz>old.maz", "a.maz>b.maz"} << "a.maz"
                                         << "old.maz" << 0;
        QTest::newRow("loop") << QStringList{"a.maz>b.maz", "b.maz>a.maz"} << "a.maz"
                              << "" << 75;
        QTest::newRow("link to itself") << QStringList{"a.maz>a.maz"} << "a.maz"
                                        << "" << 75;
        QTest::newRow("into a missing folder") << QStringList{"link.maz>none/made.maz"} << "link.maz"
                                               << "" << 76;
    }
    void replaceThroughLinks()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, save);
        QFETCH(QString, file);
        QFETCH(int, number);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        const std::string old = Text(300, 7);
        Put(Path(dir, "old.maz"), old);
        std::map<std::string, std::string> made;
        // The part before the first ">" is the link's name, the rest its target, with "@" replaced
        // by the folder's path. Targets are noted as written, so they can be compared with what
        // the links hold afterwards.
        for (const QString &link : links) {
            const std::string name = Path(dir, link.section('>', 0, 0).toLatin1().constData());
            const std::string to = link.section('>', 1).replace('@', dir.path()).toStdString();
            QCOMPARE(::symlink(to.c_str(), name.c_str()), 0);
            made[name] = to;
        }
        const QStringList before = Tree(dir.path());

        const std::string text = Text(5000, 8);
        const FileAccessResult r = ReplaceWholeFile(Path(dir, save.toLatin1().constData()), text);
        QCOMPARE(r.Number, number);
        // Other refusals, such as a folder in the file's place, give 75 too. The system error
        // shows that the loop was the reason.
        if (number == 75) QCOMPARE(r.SystemError, ELOOP);
        for (const auto &[name, to] : made) {
            char buffer[PATH_MAX];
            // readlink adds no terminating zero, so the text is built from the returned length.
            const ssize_t n = ::readlink(name.c_str(), buffer, sizeof buffer);
            QVERIFY2(n > 0 && std::string(buffer, std::size_t(n)) == to, name.c_str());
        }
        // The expected tree is the old one, plus the file if the save made it. In the row ending
        // at old.maz the name is already listed and must not be added twice.
        QStringList after = before;
        if (!file.isEmpty()) {
            QVERIFY(Get(Path(dir, file.toLatin1().constData())) == text);
            if (!after.contains(file)) after << file;
            after.sort();
        }
        QCOMPARE(Tree(dir.path()), after);
        if (file != "old.maz") QVERIFY(Get(Path(dir, "old.maz")) == old);
    }

    // A save killed before its temporary file is named leaves the folder as it was: the old
    // file byte for byte (or no file, for a new one), and nothing else.
    void killedSaveLeavesNothing_data()
    {
        QTest::addColumn<ReplaceStep>("step");
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("file made") << ReplaceStep::Created << true;
        QTest::newRow("part written") << ReplaceStep::PartWritten << true;
        QTest::newRow("all written") << ReplaceStep::Written << true;
        QTest::newRow("synced") << ReplaceStep::Synced << true;
        QTest::newRow("synced, a new file") << ReplaceStep::Synced << false;
    }
    void killedSaveLeavesNothing()
    {
        QFETCH(ReplaceStep, step);
        QFETCH(bool, oldFile);
        QTemporaryDir dir;
        // A named temporary file would stay behind after a kill, since nothing is left running to
        // remove it.
        if (!UnnamedFilesIn(dir.path().toStdString())) QSKIP("the file system has no unnamed files");
        const std::string path = Path(dir, "old.maz");
        const std::string old = Text(400, 3);
        if (oldFile) Put(path, old);
        const QStringList before = Entries(dir);
        const ChildResult child = RunInChild([&]() -> std::string {
            FileSystemCalls calls;
            // Pieces of at most 4096 bytes make 300000 bytes take at least 74 writes, so there is
            // a point at which the file is only partly written.
            calls.Write = [](int fd, const void *b, std::size_t n) {
                return ::write(fd, b, std::min<std::size_t>(n, 4096));
            };
            // SIGKILL cannot be caught, so no clean-up code of the child runs. The unnamed file
            // goes away only because the system drops it with its last descriptor.
            calls.Reached = [step](ReplaceStep reached) {
                if (reached == step) ::raise(SIGKILL);
            };
            SetFileSystemCallsForTest(calls);
            const FileAccessResult r = ReplaceWholeFile(path, Text(300000, 4));
            // Reached only if the step was never reported. The text then differs from the one
            // expected below and shows how the save ended.
            return "the save went past the point, with " + std::to_string(r.Number);
        });
        QCOMPARE(child.message, std::string("the child was killed by signal 9"));
        QCOMPARE(Entries(dir), before);
        if (oldFile) QVERIFY(Get(path) == old);
    }

    // Without unnamed files (EOPNOTSUPP, or EISDIR from a system that does not know them) the
    // temporary file is a hidden named one beside the target, and the save goes on as before.
    void replaceWithoutUnnamedFiles_data()
    {
        QTest::addColumn<int>("systemError");
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP;
        QTest::newRow("EISDIR") << EISDIR;
    }
    void replaceWithoutUnnamedFiles()
    {
        QFETCH(int, systemError);
        QTemporaryDir dir;
        const std::string path = Path(dir, "old.maz");
        Put(path, "old text");
        FileSystemCalls calls;
        calls.Open = [systemError](const char *p, int flags, mode_t mode) {
            // On Linux O_TMPFILE contains the O_DIRECTORY bit, so the whole value is compared.
            // Testing for any common bit would also fail an ordinary open of a folder.
            if ((flags & O_TMPFILE) == O_TMPFILE) {
                errno = systemError;
                return -1;
            }
            return ::open(p, flags, mode);
        };
        QStringList whileWriting;
        // Lists the folder after all bytes are written but before the rename, the moment when the
        // temporary file stands beside the old one.
        calls.Reached = [&](ReplaceStep step) {
            if (step == ReplaceStep::Written) whileWriting = Entries(dir);
        };
        SetFileSystemCallsForTest(calls);
        const std::string text = Text(20000, 1);
        QVERIFY(ReplaceWholeFile(path, text).Ok());
        QCOMPARE(whileWriting.size(), 2);
        // The list is sorted by name, and a dot comes before letters, so the hidden file is first
        // and old.maz second.
        QVERIFY(whileWriting.front().startsWith(".old.maz."));
        QCOMPARE(Entries(dir), QStringList({"old.maz"}));
        QVERIFY(Get(path) == text);
    }

    // "Save" writes only over a file that is there: anything else is "File not found".
    void existingFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("a file") << "old.maz" << 0;
        QTest::newRow("a link to a file") << "link.maz" << 0;
        QTest::newRow("no such file") << "none.maz" << 53;
        // The check gives 53 here, although a replace into a missing folder gives 76.
        QTest::newRow("no such folder") << "none/old.maz" << 53;
        QTest::newRow("a dangling link") << "dangling.maz" << 53;
        QTest::newRow("a folder") << "sub" << 53;
        QTest::newRow("no name") << "" << 53;
    }
    void existingFile()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QTemporaryDir dir;
        Put(Path(dir, "old.maz"), "old");
        QCOMPARE(::symlink("old.maz", Path(dir, "link.maz").c_str()), 0);
        QCOMPARE(::symlink("gone.maz", Path(dir, "dangling.maz").c_str()), 0);
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        // Path with an empty name would give the folder itself, which is another row. The empty
        // path has to reach the check as it is.
        const std::string path = name.isEmpty() ? std::string() : Path(dir, name.toLatin1().constData());
        QCOMPARE(CheckExistingFile(path).Number, number);
    }

    // The system's own permission checks (run as an ordinary user when the tests run as root).
    void permissionDenied_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "file";
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("unreadable file") << "unreadable";
        QTest::newRow("a folder that may not be entered") << "noentry";
    }
    void permissionDenied()
    {
        QFETCH(QString, kind);
        // The ordinary user must reach the folder, wherever the checkout lies.
        const SharedTempDir dir;
        // Skips where no folder can be had that the ordinary user is able to reach, and gives the
        // reason.
        if (!dir.IsValid()) QSKIP(dir.Reason().c_str());
        const std::string sub = dir.FilePath("sub");
        QCOMPARE(::mkdir(sub.c_str(), 0777), 0);
        // mkdir's mode is cut down by the umask, so the full permissions are set once more.
        QCOMPARE(::chmod(sub.c_str(), 0777), 0);
        const std::string path = sub + "/old.maz";
        const std::string old = Text(300, 6);
        Put(path, old);
        // For the system, renaming over a file needs write permission on the folder only, so a
        // 0444 file in an open folder could be replaced. The expected 70 therefore has to come
        // from a look at the file's own permissions.
        QCOMPARE(::chmod(path.c_str(), kind == "file" ? 0444 : kind == "unreadable" ? 0222 : 0666), 0);
        // The file itself stays writable; what the system refuses is making or renaming an entry
        // in the folder.
        if (kind == "folder") QCOMPARE(::chmod(sub.c_str(), 0555), 0);
        // Without the execute bit no name in the folder can be looked up, so even asking whether
        // the file exists is refused. That must not be reported as a file that is not there.
        if (kind == "noentry") QCOMPARE(::chmod(sub.c_str(), 0666), 0);
        const ChildResult child = RunInChild(
            [&]() -> std::string {
                if (kind == "noentry") {
                    // "Save" asks whether the file is there, which such a folder does not tell.
                    const FileAccessResult r = CheckExistingFile(path);
                    if (r.Number != 70) return "the check gave " + std::to_string(r.Number);
                }
                // Mode 0222 allows writing but not reading, so this row tries only the read.
                if (kind == "unreadable") {
                    std::string bytes;
                    const FileAccessResult r = ReadWholeFile(path, MaxMazeFileBytes, bytes);
                    return r.Number == 70 ? std::string() : "read gave " + std::to_string(r.Number);
                }
                const FileAccessResult r = ReplaceWholeFile(path, "new text");
                return r.Number == 70 ? std::string() : "replace gave " + std::to_string(r.Number);
            },
            /*asOrdinaryUser=*/true);
        ::chmod(sub.c_str(), 0777);
        QVERIFY2(child.Passed(), child.message.c_str());
        // An ordinary user cannot read the 0222 file back either, and Get would then give its text
        // for a missing file. That row changes nothing in the file, so it is let through.
        QVERIFY(Get(path) == old || kind == "unreadable");
        QCOMPARE(QDir(QString::fromStdString(sub)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"old.maz"}));
    }
};

// No application object is created: the tests work with files, processes and plain Qt classes that
// do not need one.
QTEST_APPLESS_MAIN(FileAccessTest)
#include "platform_fileaccess_test.moc"
