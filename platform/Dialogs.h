#pragma once

// Message boxes, the system beep and the common file dialogs with the old flags and the error
// number of a cancel, over Qt, each with its test seam.

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

// --- Message boxes ---
enum class MsgBoxButtons { OkOnly, YesNoQuestion };
enum class MsgBoxResult { Ok = 1, Yes = 6, No = 7 };

// Shows a modal message box and returns the button pressed (closing the box answers Ok, or No
// for a question). The game breaks lines with a carriage return alone (character 13); they
// become line breaks, and leading blanks of a line are kept (plain text). Game ticks are held
// while the box is up.
MsgBoxResult MsgBox(QWidget *parent, const QString &text, MsgBoxButtons buttons, const QString &title);
// The text as the box shows it: CR LF, CR and LF each become one "\n".
QString MsgBoxDisplayText(const QString &text);

struct MsgBoxRequest {
    QString title;
    QString text;      // as the game gave it
    QString shownText; // as the box would show it
    MsgBoxButtons buttons;
};
// Test seam: while set, MsgBox() calls the responder instead of showing a box (ticks are held
// during the call, as for a real box). Pass an empty function to show real boxes again.
void SetMsgBoxResponderForTest(std::function<MsgBoxResult(const MsgBoxRequest &)> responder);

// --- The system beep ---
void Beep();
// Test seam: while set, Beep() calls the recorder instead of beeping.
void SetBeepRecorderForTest(std::function<void()> recorder);

// --- Common file dialogs ---
enum class FileDialogMode { Open, Save };

// Flags as the old dialog control numbered them.
namespace FileDialogFlags {
inline constexpr unsigned OverwritePrompt = 0x2;
inline constexpr unsigned HideReadOnly = 0x4;
inline constexpr unsigned NoChangeDir = 0x8;
inline constexpr unsigned PathMustExist = 0x800;
inline constexpr unsigned FileMustExist = 0x1000;
inline constexpr unsigned CreatePrompt = 0x2000;
} // namespace FileDialogFlags

struct FileDialogSpec {
    FileDialogMode mode = FileDialogMode::Open;
    QString title;
    QString filter;     // the old form: "Maze Files (*.maz)|*.maz|All Files (*.*)|*.*"
    QString defaultExt; // without the dot, added to a name typed without extension
    QString initialDir;
    QString fileName;
    unsigned flags = 0; // FileDialogFlags
};

// The error number of a cancelled dialog.
inline constexpr int CancelError = 32755;

struct FileDialogResult {
    bool accepted = false;
    QString fileName; // the full path chosen
    int error = 0;    // CancelError when cancelled
};

// Shows a modal Qt (never native) file dialog. The process's current folder never changes.
// Game ticks are held while it is up.
FileDialogResult ShowFileDialog(QWidget *parent, const FileDialogSpec &spec);

// What a dialog does with the file the player chose, by its flags: take it, refuse it (a save
// dialog that writes only over an existing file, a folder that does not exist) or ask before
// creating it. Asking before overwriting is the Qt dialog's own question.
enum class FileChoice { Take, RefuseMissingFile, RefuseMissingFolder, AskToCreate };
FileChoice CheckFileChoice(const FileDialogSpec &spec, const QString &path);
// The old filter turned into Qt name filters ("Maze Files (*.maz)" ...).
QStringList QtNameFilters(const QString &oldFilter);
// The descriptions of the old filter exactly as written, blanks and brackets kept: what the
// dialog's "Files of type" box shows.
QStringList OldFilterDescriptions(const QString &oldFilter);
// Sets a Qt dialog up from a FileDialogSpec (title, mode, flags, filters, default suffix, folder, file
// name) without showing it; ShowFileDialog() shows the dialog it prepared.
void PrepareFileDialog(QFileDialog &dialog, const FileDialogSpec &spec);
// Test seam: while set, ShowFileDialog() calls the responder instead of showing a dialog.
void SetFileDialogResponderForTest(std::function<FileDialogResult(const FileDialogSpec &)> responder);
