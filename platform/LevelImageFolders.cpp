// The level images' private folders: the mark of the process that made one, and the removal of
// the folders of killed games once they are provably theirs and the process is gone.
#include "platform/LevelImageFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

namespace {

const char *const kPrefix = "tanglery-";
const char *const kMarkName = ".tanglery-process";
const char *const kMarkTitle = "Tanglery level images";
// The file dialog's state, which the game keeps in this folder too (platform/Dialogs.cpp).
const char *const kQtStateName = "QtProject.conf";

// A file that cannot be opened gives an empty string, which callers treat as unknown. Reading
// stops at the limit, so a huge file in a mark's place is not loaded whole.
QString ReadSmallFile(const QString &path, qint64 limit = 4096)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.read(limit));
}

struct ProcessStat {
    bool known = false;
    QChar state;                       // field 3: 'Z' for a process that ended and waits for its parent
    unsigned long long startTicks = 0; // field 22: start time after boot, in clock ticks
};

ProcessStat ReadStat(long long pid)
{
    ProcessStat stat;
    // For "12 (a b) c) S 1 ..." the last bracket is the one after c, so fields[0] is "S" whatever
    // the name holds.
    const QString text = ReadSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name (field 2) is in brackets and may hold blanks: count from after it.
    const qsizetype end = text.lastIndexOf(QLatin1Char(')'));
    if (end < 0) return stat;
    const QStringList fields = text.mid(end + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // fields[0] is field 3, so field 22 is fields[19].
    if (fields.size() <= 19) return stat;
    stat.known = true;
    stat.state = fields[0].front();
    stat.startTicks = fields[19].toULongLong();
    return stat;
}

QString BootId() { return ReadSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed(); }

bool ParseMark(const QString &text, ProcessMark &mark)
{
    static const QRegularExpression form(
        QStringLiteral("\\A%1\\npid (\\d{1,10})\\nstart (\\d{1,20})\\nboot ([0-9a-f-]{1,64})\\n\\z")
            .arg(QLatin1String(kMarkTitle)));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return false;
    bool pidOk = false, startOk = false;
    mark.pid = m.captured(1).toLongLong(&pidOk);
    mark.startTicks = m.captured(2).toULongLong(&startOk);
    mark.bootId = m.captured(3);
    return pidOk && startOk && mark.pid > 0 && mark.pid <= std::numeric_limits<pid_t>::max() && mark.startTicks > 0;
}

bool IsOurFolderName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("\\A%1[A-Za-z0-9]{6}\\z").arg(QLatin1String(kPrefix)));
    return form.match(name).hasMatch();
}

bool IsLevelImageName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("\\Amzt \\d{1,5}\\.bmp\\z"));
    return form.match(name).hasMatch();
}

// The folder's entries when it is provably a folder of an earlier game that is gone; else none.
QStringList StaleEntries(const QFileInfo &folder)
{
    if (!IsOurFolderName(folder.fileName()) || folder.isSymLink() || !folder.isDir()) return {};
    if (folder.ownerId() != uint(::getuid())) return {};
    const QString markPath = folder.filePath() + QLatin1Char('/') + QLatin1String(kMarkName);
    const QFileInfo markInfo(markPath);
    if (markInfo.isSymLink() || !markInfo.isFile() || markInfo.ownerId() != uint(::getuid())) return {};
    ProcessMark mark;
    if (!ParseMark(ReadSmallFile(markPath), mark) || IsRunning(mark)) return {};
    QStringList entries;
    const QDir dir(folder.filePath());
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const bool ours = entry.fileName() == QLatin1String(kMarkName) || IsLevelImageName(entry.fileName()) ||
                          entry.fileName() == QLatin1String(kQtStateName);
        if (!ours || entry.isSymLink() || !entry.isFile()) return {};
        entries << entry.fileName();
    }
    return entries;
}

} // namespace

QString LevelImageFolderTemplate()
{
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(kPrefix) + QStringLiteral("XXXXXX");
}

ProcessMark MarkOfProcess(long long pid)
{
    ProcessMark mark;
    mark.pid = pid;
    const ProcessStat stat = ReadStat(pid);
    // A zombie counts as not running and gets 0, which MarkLevelImageFolder() refuses to write.
    mark.startTicks = stat.known && stat.state != QLatin1Char('Z') ? stat.startTicks : 0;
    mark.bootId = BootId();
    return mark;
}

ProcessMark ThisProcess() { return MarkOfProcess(::getpid()); }

bool IsRunning(const ProcessMark &process)
{
    const QString boot = BootId();
    // Pids and start times begin anew at each boot, so they compare only within one. If the boot
    // id cannot be read, the later checks decide.
    if (!boot.isEmpty() && process.bootId != boot) return false; // from an earlier boot
    // Signal 0 sends nothing and only tests for existence. Other errors, such as EPERM for another
    // user's process, do not prove it gone.
    if (::kill(pid_t(process.pid), 0) != 0 && errno == ESRCH) return false;
    const ProcessStat stat = ReadStat(process.pid);
    if (!stat.known) return true;
    // Another process that got the same number later, or the game itself, ended (killed) and
    // not yet collected by its parent.
    return stat.startTicks == process.startTicks && stat.state != QLatin1Char('Z') && stat.state != QLatin1Char('X');
}

bool MarkLevelImageFolder(const QString &folder, const ProcessMark &process)
{
    if (process.startTicks == 0 || process.bootId.isEmpty()) return false;
    QFile file(folder + QLatin1Char('/') + QLatin1String(kMarkName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const QByteArray text = QStringLiteral("%1\npid %2\nstart %3\nboot %4\n")
                                .arg(QLatin1String(kMarkTitle))
                                .arg(process.pid)
                                .arg(process.startTicks)
                                .arg(process.bootId)
                                .toLatin1();
    const bool ok = file.write(text) == text.size();
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

int RemoveStaleLevelImageFolders(const QString &temporaryFolder)
{
    int removed = 0;
    const QDir temp(temporaryFolder);
    const QStringList nameFilter{QLatin1String(kPrefix) + QStringLiteral("??????")};
    for (const QFileInfo &folder :
         temp.entryInfoList(nameFilter, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)) {
        const QStringList entries = StaleEntries(folder);
        if (entries.isEmpty()) continue;
        QDir dir(folder.filePath());
        for (const QString &entry : entries) dir.remove(entry);
        if (temp.rmdir(folder.fileName())) ++removed;
    }
    return removed;
}

int RemoveStaleLevelImageFolders() { return RemoveStaleLevelImageFolders(QDir::tempPath()); }
