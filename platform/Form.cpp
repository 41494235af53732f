// Form: its frames and window flags, its size in twips kept as menus come, the blank caption,
// centring on the screen, and the close question.
#include "platform/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

Form::Form(FormFrame frame, QWidget *parent) : QMainWindow(parent), frame_(frame)
{
    client_ = new QWidget(this);
    setCentralWidget(client_);
    SetFrame(frame);
}

void Form::SetFrame(FormFrame frame)
{
    frame_ = frame;
    const Qt::WindowFlags flags =
        frame == FormFrame::Borderless ? Qt::Window | Qt::FramelessWindowHint | Qt::Tool : FixedWindowFlags();
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) show();
    if (widthTwips_ > 0) SetSizeTwips(widthTwips_, heightTwips_);
}

void Form::SetSizeTwips(int widthTwips, int heightTwips)
{
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    ApplySize();
}

void Form::ApplySize()
{
    // A width of 0 means no size has been given yet; Qt's own sizing is then left alone.
    if (widthTwips_ <= 0) return;
    const QSize client = ClientSizeForForm(widthTwips_, heightTwips_, frame_);
    // Sizes are set only when they differ: setting one can bring another LayoutRequest, which
    // leads back here through event().
    if (client_->size() != client || client_->minimumSize() != client) client_->setFixedSize(client);
    // The window is the client area plus whatever our own menu bar takes (menus may be added
    // after the size is set, so this is done again when the layout changes).
    int menuHeight = 0;
    // isHidden() is asked, not isVisible(), because a menu bar is not yet visible before its
    // window is shown but must already count.
    if (frame_ == FormFrame::FramedWithMenu && menuWidget() && !menuWidget()->isHidden())
        menuHeight = menuWidget()->sizeHint().height();
    const QSize outer(client.width(), client.height() + menuHeight);
    if (size() != outer || minimumSize() != outer) setFixedSize(outer);
}

bool Form::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) ApplySize();
    if (event->type() == QEvent::Show) ApplyBlankTitle();
    return handled;
}

void Form::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
    ApplyBlankTitle();
}

void Form::ApplyBlankTitle()
{
    // The blank goes to the native window alone, so windowTitle() and Caption() stay empty.
    if (windowTitle().isEmpty() && windowHandle()) windowHandle()->setTitle(QStringLiteral(" "));
}

void Form::CenterOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer(TwipsToPixels(widthTwips_), TwipsToPixels(heightTwips_));
    const QSize size = widthTwips_ > 0 ? outer : frameGeometry().size();
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (OnQueryClose && !OnQueryClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
