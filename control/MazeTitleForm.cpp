// The title window: its picture, its load centred on the screen, and its one tick, which goes on
// to the main window or refuses a display without a palette (the refusal box's title and text).
#include "control/MazeTitleForm.h"

#include "platform/Assets.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

#include <QStringList>

// Shows a borderless picture window and decides on one timer tick whether the game can go on. The
// constructor prepares the picture and the tick's handler, but nothing runs until Form_Load shows
// the window and enables Timer1. The tick then ends in one of two optional callbacks,
// OnDisplayAccepted or OnDisplayRefused, through which the owner carries on.
MazeTitleForm::MazeTitleForm() : Form(FormFrame::Borderless)
{
    SetSizeTwips(WidthTwips, HeightTwips);
    TitlePicture = new PictureBox(ClientArea());
    TitlePicture->SetSurfaceSize(TwipsToPixels(WidthTwips), TwipsToPixels(HeightTwips));
    QImage title(AssetPath(QStringLiteral("title.png")));
    // An image that can't be loaded is null; the window then still opens and ticks, just without
    // its picture.
    if (!title.isNull()) TitlePicture->SetPicture(title.convertToFormat(QImage::Format_RGB32));
    TitlePicture->move(0, 0);
    Timer1.SetHandler([this] { Timer1_Timer(); });
}

void MazeTitleForm::Form_Load()
{
    CenterOnScreen();
    show();
    Timer1.SetEnabled(true);
}

void MazeTitleForm::Timer1_Timer()
{
    // The tick happens once, whichever way the test goes.
    Timer1.SetEnabled(false);
    // A size of 0 means the display has no palette, while 256, for instance, passes. The refusal
    // callback runs only after the player has dismissed the box.
    if (SystemPaletteSize() == 0) {
        MsgBox(this, PaletteRefusalText(), MsgBoxButtons::OkOnly, PaletteRefusalTitle());
        if (OnDisplayRefused) OnDisplayRefused();
        return;
    }
    if (OnDisplayAccepted) OnDisplayAccepted();
}

QString PaletteRefusalTitle() { return QString(20, QChar(' ')) + QStringLiteral("Unable To Run Tanglery!"); }

QString PaletteRefusalText()
{
    // The leading spaces roughly centre the first lines in the box, and each empty QString becomes
    // a blank line once joined.
    const QStringList lines = {
        QString(45, QChar(' ')) + QStringLiteral("Sorry!"),
        QString(),
        QString(10, QChar(' ')) + QStringLiteral("Tanglery will only run in 256 Color palette mode!"),
        QString(),
        QStringLiteral("To run in 256 Color palette mode:"),
        QStringLiteral("   (1) Click the Start button on the System taskbar."),
        QStringLiteral("   (2) Click the Settings option on the Start menu."),
        QStringLiteral("   (3) Click the Control Panel option on the Settings menu."),
        QStringLiteral("   (4) Double click the Display icon on the Control Panel display."),
        QStringLiteral("   (5) Click the Settings tab on the Properties Display form."),
        QStringLiteral("   (6) Find the Color Palette box on the Settings tab."),
        QStringLiteral("   (7) Click the Down Arrow button in the Color Palette box to"),
        QStringLiteral("           display the list of color palette mode options."),
        QStringLiteral("   (8) Click on the 256 Color list item."),
        QStringLiteral("   (9) Click on the OK button or Apply button."),
        QStringLiteral(" (10) Click the Yes button on the System Settings Change box."),
    };
    // Character 13 is the carriage return; join puts it between lines only, so the text doesn't
    // end with one.
    return lines.join(QChar(13));
}
