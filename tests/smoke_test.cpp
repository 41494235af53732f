#include <QtTest>

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void builds() { QVERIFY(true); }
};

QTEST_MAIN(SmokeTest)
#include "smoke_test.moc"
