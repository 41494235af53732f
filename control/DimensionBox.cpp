// The dimension box: its own text with Enter's CR LF kept but not shown, the caret between the
// two, typing through OnKeyPress, paste, Delete, and no input method or context menu.
#include "control/DimensionBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

// text_ and caret_ are the box's real contents, and QLineEdit holds only what is shown. Dropped or
// composed text would reach the display without passing through text_, so those ways in are
// closed.
DimensionBox::DimensionBox(QWidget *parent) : QLineEdit(parent)
{
    setDragEnabled(false);
    setAcceptDrops(false);
    setTextMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

// With text "1", CR, LF, "2" and the caret at 3, the display is "12" with its cursor at 1. The
// cursor is set last because setText moves it to the end.
void DimensionBox::ShowText()
{
    // The line feed and carriage return of Enter take no room on the screen.
    QString shown;
    int shownCaret = 0;
    for (int i = 0; i < text_.size(); ++i) {
        if (i == caret_) shownCaret = shown.size();
        const QChar c = text_[i];
        if (c != QChar(13) && c != QChar(10)) shown.append(c);
    }
    // The loop never meets a caret that stands after the last character.
    if (caret_ >= text_.size()) shownCaret = shown.size();
    QLineEdit::setText(shown);
    setCursorPosition(shownCaret);
}

// Maps a display position to the shown character there, past any CR LF before it: in the same
// text, position 1 gives 3 and position 2 gives the end, 4.
int DimensionBox::DisplayToText(int displayPos) const
{
    int seen = 0;
    for (int i = 0; i < text_.size(); ++i) {
        const QChar c = text_[i];
        if (c == QChar(13) || c == QChar(10)) continue;
        if (seen == displayPos) return i;
        ++seen;
    }
    return text_.size();
}

void DimensionBox::TakeCaretFromDisplay() { caret_ = DisplayToText(cursorPosition()); }

// Redraws even when the text is unchanged, since the caret may have moved. OnChange comes last,
// when text, caret and display agree, and only for a real change.
void DimensionBox::ReplaceText(const QString &text, int caret)
{
    const bool changed = text != text_;
    text_ = text;
    caret_ = qBound(0, caret, int(text_.size()));
    ShowText();
    if (changed && OnChange) OnChange();
}

void DimensionBox::SetText(const QString &text) { ReplaceText(text, int(text.size())); }

// Replaces the selection, if there is one; an empty piece just deletes it. Because both ends are
// mapped through DisplayToText, a CR LF directly after the selection goes with it.
void DimensionBox::Insert(const QString &piece)
{
    QString t = text_;
    int at = caret_;
    if (hasSelectedText()) {
        const int from = DisplayToText(selectionStart());
        const int to = DisplayToText(selectionStart() + int(selectedText().size()));
        t.remove(from, to - from);
        at = from;
    }
    t.insert(at, piece);
    ReplaceText(t, at + int(piece.size()));
}

void DimensionBox::PasteText(const QString &text) { Insert(text); }

// OnKeyPress sees the code first; a code of 0 then inserts nothing. Enter is one code but two
// characters, so the caret advances by 2.
void DimensionBox::TypeCharacter(int code)
{
    if (OnKeyPress) OnKeyPress(code);
    if (code == 0) return;
    if (code == 13)
        Insert(QStringLiteral("\r\n"));
    else
        Insert(QString(QChar(code)));
}

void DimensionBox::keyPressEvent(QKeyEvent *event)
{
    // Tested before the typing below, so a paste goes in whole and without OnKeyPress.
    if (event->matches(QKeySequence::Paste)) {
        PasteText(QGuiApplication::clipboard()->text());
        return;
    }
    TakeCaretFromDisplay();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: TypeCharacter(13); return;
    case Qt::Key_Backspace: TypeCharacter(8); return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // QLineEdit moves its own cursor and selection, and the result is then read back into
        // caret_.
        QLineEdit::keyPressEvent(event);
        TakeCaretFromDisplay();
        return;
    case Qt::Key_Delete:
        if (hasSelectedText()) {
            Insert(QString());
        } else if (caret_ < text_.size()) {
            // The caret was just taken from the display, so it stands on a shown character, never
            // on a CR or LF.
            QString t = text_;
            t.remove(caret_, 1);
            ReplaceText(t, caret_);
        }
        return;
    default: break;
    }
    const QString typed = event->text();
    // A key without text is left for the parent widget.
    if (typed.isEmpty()) {
        event->ignore();
        return;
    }
    for (QChar c : typed) TypeCharacter(c.unicode());
}

void DimensionBox::inputMethodEvent(QInputMethodEvent *event) { event->ignore(); }

void DimensionBox::contextMenuEvent(QContextMenuEvent *event) { event->ignore(); }

void DimensionBox::mousePressEvent(QMouseEvent *event)
{
    // The base class must place the cursor first, or the old position would be read.
    QLineEdit::mousePressEvent(event);
    TakeCaretFromDisplay();
}

void DimensionBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    TakeCaretFromDisplay();
}
