#pragma once

// Form, a top-level window of the game: a caption, an outer size in twips with the old frame,
// a client area for controls and sprites; and the flags of a window of fixed size.

#include "platform/Geometry.h"

#include <QMainWindow>
#include <functional>

// The window-manager hints of a window of fixed size: a caption with its close box, and no
// minimise or maximise button (on X11 the decoration and function hints say so). Each such
// window also has equal minimum and maximum sizes, by which a window manager offers neither
// maximising nor resizing.
inline Qt::WindowFlags FixedWindowFlags(Qt::WindowType type = Qt::Window)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// A top-level form of the game: a caption, an outer size in twips that includes the old frame
// (see Geometry.h), and a client area (ClientArea(), the central widget) of fixed pixel size in
// which controls, canvases and sprites are placed. Menus go into menuBar() as usual; a form
// with menus is sized as FramedWithMenu.
class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(FormFrame frame = FormFrame::Framed, QWidget *parent = nullptr);

    QWidget *ClientArea() const { return client_; }
    // An empty caption leaves the title bar blank (the window system would otherwise show the
    // program's name there); Caption() still reads it back empty.
    void SetCaption(const QString &caption);
    QString Caption() const { return windowTitle(); }

    // Outer size in twips, as the game gives it; the client area gets what the frame leaves.
    void SetSizeTwips(int widthTwips, int heightTwips);
    int WidthTwips() const { return widthTwips_; }
    int HeightTwips() const { return heightTwips_; }
    FormFrame Frame() const { return frame_; }
    void SetFrame(FormFrame frame);

    // Puts the form in the middle of its screen.
    void CenterOnScreen();

    // The old Form_QueryUnload: return false to keep the form open when the user closes it.
    std::function<bool()> OnQueryClose;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ApplySize();
    void ApplyBlankTitle();

    QWidget *client_ = nullptr;
    FormFrame frame_;
    int widthTwips_ = 0;
    int heightTwips_ = 0;
};
