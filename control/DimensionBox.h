#pragma once

// A dimension box of the specification form (Text1..Text3): a multi-line text box of the old
// desktop with room for two digits. Its text is the box's own (Text()); Enter puts a carriage
// return and a line feed (characters 13 and 10) into it, as a multi-line box does, and every
// change of the text, typed or assigned by the program, runs OnChange at once, before the
// change returns (so an assignment inside OnChange runs it again on the new text).
//
// Typed characters go through OnKeyPress first, which may replace the character code by 0 to
// drop it. Keys that give no character (arrows, Home, End, Delete) are not filtered. A paste
// (Ctrl+V, Shift+Insert) puts the clipboard's text into the box unfiltered, as the old box did.

#include <QLineEdit>
#include <QString>
#include <functional>

class DimensionBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DimensionBox(QWidget *parent = nullptr);

    QString Text() const { return text_; }
    // Assigns the text (caret at its end); runs OnChange when the text is different.
    void SetText(const QString &text);
    // The caret, as a position in Text() (0 .. length).
    int Caret() const { return caret_; }

    // Puts text in at the caret as a paste does (no key filter), replacing a selection.
    void PasteText(const QString &text);
    // Types one character code as a key press would (through OnKeyPress). 13 is Enter.
    void TypeCharacter(int code);

    // The old KeyPress event: the character code, in and out (0 drops the character).
    std::function<void(int &)> OnKeyPress;
    // The old Change event.
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Insert(const QString &piece);
    void ReplaceText(const QString &text, int caret);
    void ShowText();
    int DisplayToText(int displayPos) const;
    void TakeCaretFromDisplay();

    QString text_;
    int caret_ = 0;
};
