// The canvas's keys: a Qt key turned into the old key code and shift mask, the keyboard focus
// kept on the canvas, and each key's release passed to the selected view (none once the player
// has left through the exit).
#include "control/MazeForm.h"

#include "engine/MoveCounting.h"
#include "engine/Scoring.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "state/OverheadState.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>

using namespace tanglery;

namespace {

constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;

// The old key code of a Qt key: the arrows 37 to 40, letters and digits their character
// codes, every other key 0 (no handler acts on it).
int OldKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
    return 0;
}

int OldShiftMask(Qt::KeyboardModifiers mods)
{
    int mask = 0;
    if (mods & Qt::ShiftModifier) mask |= ShiftMask;
    if (mods & Qt::ControlModifier) mask |= CtrlMask;
    if (mods & Qt::AltModifier) mask |= AltMask;
    return mask;
}

// Keeps the keyboard focus on the canvas while a maze is shown: Tab and Backtab would move it
// to the specification controls under the canvas, so the canvas takes them itself.
class CanvasFocusGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                key->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void MazeForm::InstallCanvasKeys()
{
    if (CanvasKeysInstalled) return;
    CanvasKeysInstalled = true;
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->installEventFilter(new CanvasFocusGuard(Picture1));
    // Arrow presses are the canvas's own: they never travel on to the window.
    Picture1->OnKeyDown = [](QKeyEvent *e) { e->accept(); };
    Picture1->OnKeyUp = [this](QKeyEvent *e) {
        e->accept();
        if (e->isAutoRepeat()) return; // a held key acts once, when it is let go
        Picture1_KeyUp(OldKeyCode(e->key()), OldShiftMask(e->modifiers()));
    };
}

void MazeForm::Picture1_KeyUp(int KeyCode, int Shift)
{
    if (State.Maze.Exited == -1) return;
    Views.Current(State).KeyUp(KeyCode, Shift);
}
