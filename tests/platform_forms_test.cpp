// Forms in twips with the old frame allowance, colours, and the activation of our own windows.
#include "platform/Activation.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Geometry.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QtTest>

// Checks that form sizes given in twips yield exact client areas in pixels, that colours convert
// between blue-first and red-first order, and that one shared Activation object reports which
// registered window is active. The size and colour tests call conversion functions directly, then
// real forms are shown to see that the same numbers hold with a menu bar and on screen. The
// activation tests record signals while windows are shown and hidden. They share the singleton, so
// each resets it at both ends.
class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void clientSizes_data();
    void clientSizes();
    void colours();
    void formClientAreaFitsCanvas();
    void menusAddedLaterKeepTheClientArea();
    void centresOnScreen();
    void activationFollowsOurForms();
    void messageBoxesNeitherPauseNorResume();
};

void FormsTest::clientSizes_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QSize>("client");
    // At 15 twips to the pixel, 9600 x 7200 is 640 x 480; this frame with its menu takes 6 across
    // and 44 down, leaving 634 x 436.
    QTest::newRow("navigation window") << 9600 << 7200 << int(FormFrame::FramedWithMenu) << QSize(634, 436);
    // 5230 / 15 is 348.67, which must round up to 349 before the 44 comes off to give 305;
    // truncating would give 304.
    QTest::newRow("specification window") << 5265 << 5230 << int(FormFrame::FramedWithMenu) << QSize(345, 305);
    // Without a menu the height allowance is 25 instead of 44: 173 - 25 = 148.
    QTest::newRow("progress window") << 6315 << 2595 << int(FormFrame::Framed) << QSize(415, 148);
    QTest::newRow("title window") << 7275 << 4035 << int(FormFrame::Borderless) << QSize(485, 269);
}

void FormsTest::clientSizes()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, frame);
    QFETCH(QSize, client);
    // The frame travels through the data table as an int, so it is cast back to the enum here.
    QCOMPARE(ClientSizeForForm(w, h, FormFrame(frame)), client);
}

void FormsTest::colours()
{
    QCOMPARE(BgrToRgb(0x00FF0000), qRgb(0, 0, 255));   // blue
    QCOMPARE(BgrToRgb(0x000000FF), qRgb(255, 0, 0));   // red
    QCOMPARE(BgrToRgb(0x00FFFF00), qRgb(0, 255, 255)); // cyan
    // Red 169 is A9, green 30 is 1E and blue 215 is D7, so blue ends up in the high byte and red
    // in the low one.
    QCOMPARE(RgbToBgr(qRgb(169, 30, 215)), GameColor(0x00D71EA9));
    QCOMPARE(RGB(169, 30, 215), GameColor(0x00D71EA9));
    QCOMPARE(RgbToBgr(BgrToRgb(0x00123456)), GameColor(0x00123456));
    QCOMPARE(TwipsToPixels(9600), 640);
    QCOMPARE(TwipsToPixels(5230), 349);
    QCOMPARE(PixelsToTwips(634), 9510);
    // Position and size are each divided by 15: 510 gives 34 and 1845 gives 123.
    QCOMPARE(TwipsRect(510, 300, 1845, 1620), QRect(34, 20, 123, 108));
    QCOMPARE(MainToClient(-1, 0), QPoint(0, 0));
}

void FormsTest::formClientAreaFitsCanvas()
{
    Form form(FormFrame::FramedWithMenu);
    form.menuBar()->addMenu("&File");
    form.SetSizeTwips(9600, 7200);
    form.SetCaption("Tanglery Maze Navigation");
    form.show();
    QCOMPARE(form.ClientArea()->size(), QSize(634, 436));
    QCOMPARE(form.Caption(), QString("Tanglery Maze Navigation"));
    // A blank caption stays blank in the title bar, not the program's name.
    form.SetCaption(QString());
    QCOMPARE(form.Caption(), QString());
    // The native title is a single space while Caption() still returns the empty string, so the
    // two must not be read as the same value.
    QCOMPARE(form.windowHandle()->title(), QString(" "));
    form.SetCaption("Tanglery Maze Navigation");
    QCOMPARE(form.windowHandle()->title(), QString("Tanglery Maze Navigation"));
    form.SetSizeTwips(5265, 5230);
    QCOMPARE(form.ClientArea()->size(), QSize(345, 305));
    QCOMPARE(form.WidthTwips(), 5265);

    bool asked = false;
    // Returning false refuses the close, so the form must still be visible after close().
    form.OnQueryClose = [&] {
        asked = true;
        return false;
    };
    form.close();
    QVERIFY(asked);
    QVERIFY(form.isVisible());
}

void FormsTest::menusAddedLaterKeepTheClientArea()
{
    Form form(FormFrame::FramedWithMenu);
    form.SetSizeTwips(9600, 7200);
    form.show();
    form.menuBar()->addMenu("&Help");
    form.menuBar()->show(); // a menu bar made after the window is shown must be shown itself
    // The form grows by the menu bar's height instead of shrinking its client area. The resize may
    // need the event loop, so this polls instead of comparing once.
    QTRY_COMPARE(form.height(), 436 + form.menuBar()->height());
    QCOMPARE(form.ClientArea()->size(), QSize(634, 436));
    QCOMPARE(form.ClientArea()->geometry().top(), form.menuBar()->height());
}

void FormsTest::centresOnScreen()
{
    Form title(FormFrame::Borderless);
    title.SetSizeTwips(7275, 4035);
    title.CenterOnScreen();
    const QRect screen = title.screen()->geometry();
    // Centring uses the whole screen, with halves rounded down: on 1920 x 1080 the form would sit
    // at 717, 405.
    QCOMPARE(title.pos(), QPoint(screen.x() + (screen.width() - 485) / 2, screen.y() + (screen.height() - 269) / 2));
    title.show();
    QCOMPARE(title.ClientArea()->size(), QSize(485, 269));
}

void FormsTest::activationFollowsOurForms()
{
    Activation &act = Activation::Instance();
    act.ResetForTest();
    QStringList events;
    // The lambdas write to a local list and have no context object, so both connections are cut by
    // hand before the test ends.
    auto c1 = connect(&act, &Activation::Activated, [&](QWidget *w) { events << "+" + w->objectName(); });
    auto c2 = connect(&act, &Activation::Deactivated, [&](QWidget *w) { events << "-" + w->objectName(); });
    QWidget main, popup, help;
    main.setObjectName("main");
    popup.setObjectName("popup");
    help.setObjectName("help");
    for (QWidget *w : {&main, &popup, &help}) act.Register(w);

    main.show();
    QCOMPARE(events, QStringList{"+main"});
    popup.show(); // delivered at once, not later
    QCOMPARE(events, (QStringList{"+main", "-main", "+popup"}));
    popup.hide(); // back to the main window
    QCOMPARE(events, (QStringList{"+main", "-main", "+popup", "-popup", "+main"}));
    events.clear();
    help.show();
    // Showing help has already moved activation off main, so hiding main adds no further event.
    main.hide(); // the contextual help replaces the main window: it stays active
    QCOMPARE(events, (QStringList{"-main", "+help"}));
    events.clear();
    main.show();
    help.hide();
    QCOMPARE(events, (QStringList{"-help", "+main"}));
    events.clear();
    act.ActivateForTest(&main); // already active: nothing
    QVERIFY(events.isEmpty());
    // A late activation from the window system for a form hidden meanwhile changes nothing.
    help.show();
    main.hide();
    events.clear();
    QEvent late(QEvent::WindowActivate);
    // sendEvent delivers before it returns, so the checks below already see its effect.
    QApplication::sendEvent(&main, &late);
    QVERIFY(events.isEmpty());
    QVERIFY(act.ActiveForm() == &help);
    main.show();
    help.hide();
    events.clear();
    QVERIFY(act.ActiveForm() == &main);
    disconnect(c1);
    disconnect(c2);
    act.ResetForTest();
}

void FormsTest::messageBoxesNeitherPauseNorResume()
{
    Activation &act = Activation::Instance();
    act.ResetForTest();
    QWidget main;
    act.Register(&main);
    main.show();
    int changes = 0;
    auto c1 = connect(&act, &Activation::Activated, [&](QWidget *) { ++changes; });
    auto c2 = connect(&act, &Activation::Deactivated, [&](QWidget *) { ++changes; });
    // MsgBox blocks until it is answered, so the reply is queued first and runs inside the box's
    // own event loop.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->accept();
    });
    MsgBox(&main, "Done", MsgBoxButtons::OkOnly, "Tanglery");
    // The counters were connected after main was shown, so its own activation is not counted and
    // zero means the box caused no change.
    QCOMPARE(changes, 0);
    QVERIFY(act.ActiveForm() == &main);
    disconnect(c1);
    disconnect(c2);
    act.ResetForTest();
}

QTEST_MAIN(FormsTest)
#include "platform_forms_test.moc"
