// A termination signal ends the event loop, so the game's clean-up runs as at a normal end.
#include "platform/TerminationSignals.h"

#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class SignalsTest : public QObject {
    Q_OBJECT
private slots:
    void terminationEndsTheEventLoop()
    {
        QuitOnTerminationSignals();
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // the signal was not caught
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // Under a file-size limit a write past it fails with EFBIG; the process lives on.
    void fileSizeLimitFailsTheWriteOnly()
    {
        QTemporaryDir dir;
        const QByteArray path = dir.filePath(QStringLiteral("big")).toLocal8Bit();
        const pid_t child = ::fork();
        if (child == 0) {
            IgnoreFileSizeSignal();
            const rlimit limit{1024, 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            static char block[4096] = {};
            ssize_t written = 0;
            while (written >= 0 && written < 4096) {
                const ssize_t n = ::write(fd, block, sizeof block);
                if (n < 0) break;
                written += n;
            }
            ::_exit(errno == EFBIG ? 0 : 2);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the file-size signal killed the process");
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_MAIN(SignalsTest)
#include "platform_signals_test.moc"
