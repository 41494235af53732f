#pragma once

// The Progress window: shown in place of the main window while a maze of more than 1000
// cells is planned, and while all levels of an overhead maze or all cross-sections of an
// apple maze are drawn. It shows a status text and a bar that grows to 354 pixels.
//
// The window keeps only its picture when it is covered: the text and the bar are the
// program's drawing, and RepaintProgressIfErased puts them back when the probe pixels of the
// picture have been wiped. All of this runs inside one event (generation, drawing all
// levels): every change is shown with repaint(), never by running the event loop.

#include "engine/Generate.h"
#include "engine/Maze.h"
#include "platform/Geometry.h"
#include "platform/PictureBox.h"

#include <QImage>
#include <QWidget>

class ProgressForm : public QWidget, public PlanningProgress {
    Q_OBJECT
public:
    // The window's outer size in twips, as designed.
    static constexpr int DesignWidthTwips = 6315;
    static constexpr int DesignHeightTwips = 2595;
    // Where the texts go (y) and the bar's geometry.
    static constexpr int TextY = 74;
    static constexpr int BarLeft = 34, BarTop = 103, BarBottom = 123;
    static constexpr int OutlineLeft = 30, OutlineTop = 100, OutlineRight = 391, OutlineBottom = 126;
    static constexpr GameColor Red = 0x000000FF;
    static constexpr GameColor Green = 0x0000FF00;
    static constexpr GameColor Blue = 0x00FF0000;
    static constexpr GameColor White = 0x00FFFFFF;
    static constexpr GameColor Black = 0x00000000;

    // model: the maze model whose progress variables (ProgressText, ProgressTextX,
    // ProgressCount, ProgressBarLength, ProgressDrawn) the window shows.
    // mainWindow: the window that the Progress window replaces while it is up.
    ProgressForm(MazeModel &model, QWidget *mainWindow);
    ~ProgressForm() override;

    // Form_Load: centres the window on the screen.
    void Form_Load();

    // The drawing surface (the window's client area, with its picture).
    PictureBox &Surface() { return *surface_; }
    const PictureBox &Surface() const { return *surface_; }

    // Hides the main window (when visible) and shows this one, not modal, with the hourglass.
    void ShowInPlaceOfMainWindow();
    // Hides this window and shows the main window again (the owner then unloads it).
    void ShowMainWindowAgain();

    // Clear the window (its picture stays) and print text at (x, TextY) in colour.
    void ShowStatus(const QString &text, int x, GameColor colour);

    // RepaintProgressIfErased: when a probe pixel of the picture is white, the window is
    // refreshed and the status text and the start of the bar are drawn again.
    void RepaintProgressIfErased();
    // True when one of the probe pixels (130, 23), (291, 23), (78, 62) is pure white.
    bool Erased() const;

    // The bar from (34, 103) to (34 + length, 123), filled in blue; with outline, the
    // black outline box (30, 100)-(391, 126) first.
    void DrawBar(float length, bool outline);

    // --- PlanningProgress ---
    void ShowPlanning(bool replanning) override;
    bool MainWindowHidden() const override;
    void RepaintIfErased() override { RepaintProgressIfErased(); }
    void DrawPlanningBar(float barLength) override { DrawBar(barLength, false); }
    void EndPlanning() override;

    // The window's picture: assets/progress.png, or a plain white picture of 422 x 180.
    static QImage DesignPicture();

    // The longest wait for the window system to expose the window when it is shown.
    static constexpr int MaxExposeWaitMs = 1000;

private:
    void Show();
    void WaitUntilExposed();
    // Paints what was drawn on the surface since its last painting (changed: a rectangle of
    // the surface among it) and shows the whole window again.
    void ShowWhole(const QRect &changed);

    MazeModel &m_;
    QWidget *mainWindow_;
    PictureBox *surface_;
    int lastBarEnd_ = -1; // the bar's last column on the screen
    bool outlineShown_ = false;
    // The bar as last drawn on the surface, and the surface's revision just after.
    quint64 drawnRevision_ = ~quint64(0);
    int drawnBarEnd_ = -1;
    bool drawnOutline_ = false;
    int drawnWidth_ = 0;
    ::FillStyle drawnFillStyle_ = ::FillStyle::Transparent;
    GameColor drawnFillColor_ = 0;
    // The probe pixels as last read, and the surface's revision then.
    mutable quint64 probedRevision_ = ~quint64(0);
    mutable bool probedErased_ = false;
};
