// The Progress window: its picture (decoded once), its place on the screen, the wait for its
// first expose, taking the main window's place, the status text and the bar, and their repaint.
#include "control/ProgressForm.h"

#include "platform/Activation.h"
#include "platform/Assets.h"
#include "platform/GameTimer.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cmath>

namespace {

constexpr int PictureWidth = 422;
constexpr int PictureHeight = 180;

// While the Progress window waits for its first expose, the window system may still deliver
// an activation it queued for a window that has been hidden since (the main window): such an
// activation is stale and must not resume the game behind the Progress window.
class StaleActivationFilter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::ActivationChange:
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow() && !w->isVisible()) return true;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QImage ProgressForm::DesignPicture()
{
    // The window comes and goes with every large maze: the picture is decoded once, and again
    // only when its file is another one or has changed.
    static QString loadedPath;
    static QDateTime loadedStamp;
    static QImage loaded;
    const QString path = AssetPath(QStringLiteral("progress.png"));
    const QDateTime stamp = QFileInfo(path).lastModified();
    if (loaded.isNull() || path != loadedPath || stamp != loadedStamp) {
        QImage picture(path);
        if (picture.isNull()) {
            picture = QImage(PictureWidth, PictureHeight, QImage::Format_RGB32);
            picture.fill(Qt::white);
        }
        loaded = picture.convertToFormat(QImage::Format_RGB32);
        loadedPath = path;
        loadedStamp = stamp;
    }
    return loaded;
}

ProgressForm::ProgressForm(MazeModel &model, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_(model), mainWindow_(mainWindow), surface_(new PictureBox(this))
{
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(QStringLiteral("Tanglery Maze Generation"));
    if (mainWindow_) setWindowIcon(mainWindow_->windowIcon());
    const QSize client = ClientSizeForForm(DesignWidthTwips, DesignHeightTwips, FormFrame::Framed);
    setFixedSize(client);
    surface_->setObjectName(QStringLiteral("ProgressSurface"));
    surface_->move(0, 0);
    surface_->SetSurfaceSize(client.width(), client.height());
    surface_->SetBackColor(White);
    surface_->SetPicture(DesignPicture());
    surface_->SetForeColor(Blue);
    surface_->SetFontName(QStringLiteral("MS Sans Serif"));
    surface_->SetFontSize(8.25);
    surface_->SetFontBold(true);
    setCursor(Qt::WaitCursor);
    surface_->setCursor(Qt::WaitCursor);
    // Never a key target: the planning and drawing run inside one event anyway.
    setFocusPolicy(Qt::NoFocus);
    Form_Load();
    // One of the program's own windows: while it is the active one, the game is paused.
    Activation::Instance().Register(this);
}

ProgressForm::~ProgressForm() { Activation::Instance().Unregister(this); }

void ProgressForm::Form_Load()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const int outerW = TwipsToPixels(DesignWidthTwips);
    const int outerH = TwipsToPixels(DesignHeightTwips);
    move(area.left() + (area.width() - outerW) / 2, area.top() + (area.height() - outerH) / 2);
}

void ProgressForm::Show()
{
    show();
    WaitUntilExposed();
    repaint();
}

void ProgressForm::WaitUntilExposed()
{
    // The window is shown in the middle of work that runs inside one event, and a window that
    // the window system has not yet exposed takes no painting: everything drawn before its
    // first expose would never reach the screen. So wait here, once, for that expose, and
    // for nothing else: the game's timer ticks are held and no input is taken meanwhile.
    QWindow *window = windowHandle();
    if (!window || window->isExposed()) return;
    GameTimer::HoldTicks hold;
    StaleActivationFilter staleActivations;
    QCoreApplication::instance()->installEventFilter(&staleActivations);
    QElapsedTimer waited;
    waited.start();
    while (!window->isExposed() && waited.elapsed() < MaxExposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!window->isExposed()) QThread::msleep(2);
    }
    QCoreApplication::instance()->removeEventFilter(&staleActivations);
}

void ProgressForm::ShowInPlaceOfMainWindow()
{
    if (mainWindow_ && mainWindow_->isVisible()) {
        mainWindow_->hide();
        Show();
    } else if (!isVisible()) {
        Show();
    }
    setCursor(Qt::WaitCursor);
}

void ProgressForm::ShowMainWindowAgain()
{
    hide();
    if (mainWindow_) mainWindow_->show();
}

void ProgressForm::ShowStatus(const QString &text, int x, GameColor colour)
{
    surface_->Cls();
    surface_->SetForeColor(colour);
    surface_->SetCurrentX(x);
    surface_->SetCurrentY(TextY);
    surface_->Print(text);
    surface_->SetForeColor(Blue);
    lastBarEnd_ = -1;
    outlineShown_ = false;
    surface_->repaint();
}

bool ProgressForm::Erased() const
{
    // Asked at every step of a large maze: the probes are read again only when something was
    // drawn on the surface since they were last read.
    const quint64 revision = surface_->Revision();
    if (revision != probedRevision_) {
        probedErased_ =
            surface_->Point(130, 23) == White || surface_->Point(291, 23) == White || surface_->Point(78, 62) == White;
        probedRevision_ = revision;
    }
    return probedErased_;
}

void ProgressForm::RepaintProgressIfErased()
{
    if (!Erased()) return;
    // The picture is painted again; the earlier text and bar are gone.
    const QString text = QString::fromStdString(m_.ProgressText);
    const bool replanning = text.size() >= 5 && text.at(4) == QLatin1Char('R');
    ShowStatus(text, m_.ProgressTextX, replanning ? Green : Red);
    surface_->SetForeColor(Blue);
    // The start of the bar: a line from (34, 103) to (34, 124), its last point not drawn.
    surface_->Line(BarLeft, BarTop, BarLeft, BarBottom + 1, Blue);
    surface_->repaint();
}

void ProgressForm::DrawBar(float length, bool outline)
{
    const int end = int(std::floor(BarLeft + double(length) + 0.5));
    // The same bar (and outline) drawn again over nothing new changes no pixel: only the
    // print position moves, to where the bar's box leaves it.
    PictureBox &s = *surface_;
    const bool asDrawn = s.Revision() == drawnRevision_ && (drawnOutline_ || !outline) &&
                         s.DrawWidth() == drawnWidth_ && s.FillStyle() == drawnFillStyle_ &&
                         s.FillColor() == drawnFillColor_;
    const bool same = asDrawn && end == drawnBarEnd_;
    // A longer bar over the one drawn last, with nothing drawn since, needs only its new
    // columns: the outline and the columns before are there already, in the same colours.
    const bool grows = asDrawn && end > drawnBarEnd_ && drawnBarEnd_ >= BarLeft;
    if (same) {
        s.SetCurrentX(BarLeft + double(length));
        s.SetCurrentY(BarBottom);
    } else if (grows) {
        s.Box(drawnBarEnd_ + 1, BarTop, BarLeft + double(length), BarBottom, Blue, true);
        drawnRevision_ = s.Revision();
        drawnBarEnd_ = end;
    } else {
        if (outline) s.Box(OutlineLeft, OutlineTop, OutlineRight, OutlineBottom, Black, false);
        s.Box(BarLeft, BarTop, BarLeft + double(length), BarBottom, Blue, true);
        drawnRevision_ = s.Revision();
        drawnBarEnd_ = end;
        drawnOutline_ = outline;
        drawnWidth_ = s.DrawWidth();
        drawnFillStyle_ = s.FillStyle();
        drawnFillColor_ = s.FillColor();
    }
    // A large maze takes thousands of bar steps, most of which change no pixel: the window is
    // shown again, whole (so one that was covered meanwhile shows its picture and text again),
    // only when the bar's last column moved or the outline was drawn.
    const bool outlineNew = outline && !outlineShown_;
    if (outline) outlineShown_ = true;
    if (end == lastBarEnd_ && !outlineNew) return;
    lastBarEnd_ = end;
    ShowWhole(QRect(end, BarTop, 1, BarBottom - BarTop + 1));
}

void ProgressForm::ShowWhole(const QRect &changed)
{
    // Painting the whole surface again would copy every pixel of it for each column of the bar:
    // what was drawn since the last painting is painted (the surface asked for those pixels when
    // it drew them, changed among them), and the whole window then goes to the screen from the
    // window's image, which holds the rest already.
    if (!isVisible()) return;
    surface_->repaint(changed);
    QBackingStore *store = backingStore();
    QWindow *window = windowHandle();
    if (store && window && window->handle() && window->isExposed()) store->flush(QRegion(rect()), window);
}

void ProgressForm::ShowPlanning(bool replanning)
{
    if (!replanning) ShowInPlaceOfMainWindow();
    const QString text = QString::fromStdString(m_.ProgressText);
    ShowStatus(text, m_.ProgressTextX, replanning ? Green : Red);
}

bool ProgressForm::MainWindowHidden() const { return !mainWindow_ || !mainWindow_->isVisible(); }

void ProgressForm::EndPlanning() { ShowMainWindowAgain(); }
