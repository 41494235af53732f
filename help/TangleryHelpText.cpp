// The help pop-up box: its size and place in twips, its showing, its unload on a left press or
// a loss of the focus, and the short wait that lets a press keep it.
#include "help/TangleryHelpText.h"

#include "platform/Activation.h"
#include "platform/PictureBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <cmath>

namespace {
int NearestPixel(double twips) { return int(std::lround(twips / TwipsPerPixel)); }
} // namespace

TangleryHelpText::TangleryHelpText() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString());
    surface_ = new PictureBox(this);
    surface_->SetBackColor(HelpBoxColor);
    surface_->SetForeColor(HelpBlack);
    surface_->move(0, 0);
    surface_->OnMouseDown = [this](QMouseEvent *e) { Form_MouseDown(e->button()); };
    lossWait_.setSingleShot(true);
    lossWait_.setInterval(PressWaitMs);
    connect(&lossWait_, &QTimer::timeout, this, [this] { LoseFocus(); });
    Activation::Instance().Register(this);
}

TangleryHelpText::~TangleryHelpText() { Activation::Instance().Unregister(this); }

void TangleryHelpText::SetGeometry(const TwipsBox &box)
{
    geometry_ = box;
    // At least one pixel, so an empty box still gives a valid window and surface.
    const int w = std::max(1, NearestPixel(box.Width));
    const int h = std::max(1, NearestPixel(box.Height));
    setFixedSize(w, h);
    surface_->SetSurfaceSize(w, h);
    move(NearestPixel(box.Left), NearestPixel(box.Top));
}

void TangleryHelpText::ShowBox()
{
    show();
    raise();
    activateWindow();
}

void TangleryHelpText::Unload()
{
    if (unloading_) return;
    unloading_ = true;
    lossWait_.stop();
    if (OnUnload) OnUnload();
    hide();
    deleteLater();
}

void TangleryHelpText::Form_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) Unload();
}

void TangleryHelpText::Form_LostFocus() { Unload(); }

void TangleryHelpText::KeepFocus()
{
    if (!FocusLossPending()) return;
    lossWait_.stop();
    ShowBox();
}

void TangleryHelpText::LoseFocus()
{
    lossWait_.stop();
    Form_LostFocus();
}

bool TangleryHelpText::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !unloading_) {
        if (MayTakeFocusBack && MayTakeFocusBack())
            lossWait_.start();
        else
            Form_LostFocus();
    }
    if (event->type() == QEvent::WindowActivate) lossWait_.stop();
    // Hidden or closed by another window (the main window's dismissal, the exit): the box goes.
    if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && !unloading_) Unload();
    return QWidget::event(event);
}
