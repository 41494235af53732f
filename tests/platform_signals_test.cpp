// A termination signal ends the event loop, so the game's clean-up runs as at a normal end.
#include "platform/TerminationSignals.h"

#include <QtTest>

#include <csignal>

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
};

QTEST_MAIN(SignalsTest)
#include "platform_signals_test.moc"
