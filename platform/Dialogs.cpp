#include "platform/Dialogs.h"

#include "platform/Files.h"
#include "platform/GameTimer.h"
// (the window flags of a fixed window; the private folder)
#include "platform/Form.h"
#include "platform/LevelImageStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QSettings>
#include <QSpacerItem>

#include <cerrno>

namespace {

// The function is held in a static built on first use and stays empty until a test sets it;
// returning a reference lets the setter assign to it.
std::function<MsgBoxResult(const MsgBoxRequest &)> &MsgBoxResponder()
{
    static std::function<MsgBoxResult(const MsgBoxRequest &)> responder;
    return responder;
}

std::function<void()> &BeepRecorder()
{
    static std::function<void()> recorder;
    return recorder;
}

std::function<FileDialogResult(const FileDialogSpec &)> &FileDialogResponder()
{
    static std::function<FileDialogResult(const FileDialogSpec &)> responder;
    return responder;
}

// A box of the file dialog's own (a missing file or folder, a file to create), as fixed as the
// game's message boxes.
QMessageBox::StandardButton FileDialogBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                          const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setWindowFlags(FixedWindowFlags(Qt::Dialog) | Qt::MSWindowsFixedSizeDialogHint);
    return QMessageBox::StandardButton(box.exec());
}

// Qt's file dialog keeps its state (the folders visited, its view) in Qt's own settings file,
// "QtProject.conf" in the user's configuration folder, and writes it whenever a dialog closes,
// cancelled or not. The game keeps no configuration: that file goes into the game's private
// folder instead, which is removed at exit; with no private folder, it is written nowhere.
void KeepQtDialogStateInPrivateFolder()
{
    static bool done = false;
    if (done) return;
    done = true;
    QString folder = LevelImages().Folder();
    if (folder.isEmpty()) folder = QStringLiteral("/dev/null/tanglery"); // can never be created
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace

QString MsgBoxDisplayText(const QString &text)
{
    QString shown = text;
    // CR LF must go first: with lone CRs replaced before it, "a\r\nb" would show two line breaks
    // instead of one.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MsgBoxResult MsgBox(QWidget *parent, const QString &text, MsgBoxButtons buttons, const QString &title)
{
    GameTimer::HoldTicks hold;
    const QString shown = MsgBoxDisplayText(text);
    if (MsgBoxResponder()) return MsgBoxResponder()(MsgBoxRequest{title, text, shown, buttons});

    QMessageBox box(parent);
    box.setWindowFlags(FixedWindowFlags(Qt::Dialog) | Qt::MSWindowsFixedSizeDialogHint);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    if (buttons == MsgBoxButtons::YesNoQuestion) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    // Qt sizes a box by its text alone; the old boxes were at least as wide as their title, and
    // the game's titles are long ("Unable To Run ...", the end-of-run titles): keep them whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + 120; // caption buttons
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    const int answer = box.exec();
    if (buttons == MsgBoxButtons::YesNoQuestion)
        return answer == QMessageBox::Yes ? MsgBoxResult::Yes : MsgBoxResult::No;
    return MsgBoxResult::Ok;
}

void SetMsgBoxResponderForTest(std::function<MsgBoxResult(const MsgBoxRequest &)> responder)
{
    MsgBoxResponder() = std::move(responder);
}

void Beep()
{
    if (BeepRecorder()) {
        BeepRecorder()();
        return;
    }
    QApplication::beep();
}

void SetBeepRecorderForTest(std::function<void()> recorder) { BeepRecorder() = std::move(recorder); }

QStringList QtNameFilters(const QString &oldFilter)
{
    // "Desc|pattern|Desc|pattern": Qt wants "Desc (pattern)"; a description that already
    // shows its pattern in brackets is given the real one anyway, which Qt reads.
    QStringList out;
    const QStringList parts = oldFilter.split(QLatin1Char('|'));
    // Takes the parts in pairs; a last part without a partner is left out.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        // Qt separates patterns with blanks, so "*.maz;*.txt" becomes "*.maz *.txt".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const int bracket = desc.lastIndexOf(QLatin1Char('('));
        // "Maze Files (*.maz)" is cut to "Maze Files" and gets its pattern back below. A bracket
        // at position 0 is left alone, as cutting there would leave no description.
        if (bracket > 0) desc = desc.left(bracket).trimmed();
        out.append(desc + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    // Text without a bar forms no pair and is passed on whole as the one filter.
    if (out.isEmpty() && !oldFilter.isEmpty()) out.append(oldFilter);
    return out;
}

QStringList OldFilterDescriptions(const QString &oldFilter)
{
    QStringList out;
    const QStringList parts = oldFilter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) out.append(parts[i]);
    if (out.isEmpty() && !oldFilter.isEmpty()) out.append(oldFilter);
    return out;
}

void PrepareFileDialog(QFileDialog &dialog, const FileDialogSpec &spec)
{
    KeepQtDialogStateInPrivateFolder();
    dialog.setWindowTitle(spec.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(spec.mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (spec.mode == FileDialogMode::Open) {
        dialog.setFileMode((spec.flags & FileDialogFlags::FileMustExist) ? QFileDialog::ExistingFile
                                                                         : QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt asks before overwriting unless told not to.
        if (!(spec.flags & FileDialogFlags::OverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    const QStringList filters = QtNameFilters(spec.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // Qt lists its own "Desc (patterns)" forms; the list shows the game's descriptions
        // as written (the filtering still follows the patterns, chosen by position).
        const QStringList shown = OldFilterDescriptions(spec.filter);
        if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count() && i < shown.size(); ++i) types->setItemText(i, shown[i]);
        }
    }
    if (!spec.defaultExt.isEmpty()) dialog.setDefaultSuffix(spec.defaultExt);
    QString dir = spec.initialDir;
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::currentPath();
    // A file name with its folder (the file last chosen or loaded) opens the dialog in that
    // folder, whatever the initial one.
    const QFileInfo named(spec.fileName);
    if (!spec.fileName.isEmpty() && named.isAbsolute() && named.absoluteDir().exists()) dir = named.absolutePath();
    dialog.setDirectory(dir);
    if (!spec.fileName.isEmpty()) dialog.selectFile(named.fileName());
}

FileDialogResult ShowFileDialog(QWidget *parent, const FileDialogSpec &spec)
{
    GameTimer::HoldTicks hold;
    if (FileDialogResponder()) return FileDialogResponder()(spec);

    const QString keepDir = QDir::currentPath();
    KeepQtDialogStateInPrivateFolder();
    QFileDialog dialog(parent, spec.title);
    PrepareFileDialog(dialog, spec);

    FileDialogResult result;
    while (true) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            result.error = CancelError;
            break;
        }
        const QString chosen = dialog.selectedFiles().constFirst();
        const QFileInfo info(chosen);
        const FileChoice choice = CheckFileChoice(spec, chosen);
        if (choice == FileChoice::RefuseMissingFolder) {
            FileDialogBox(&dialog, QMessageBox::Warning, spec.title, QStringLiteral("The folder does not exist."),
                          QMessageBox::Ok);
            continue;
        }
        if (choice == FileChoice::RefuseMissingFile) {
            FileDialogBox(&dialog, QMessageBox::Warning, spec.title,
                          info.fileName() + QStringLiteral("\nFile not found.\nCheck the file name and try again."),
                          QMessageBox::Ok);
            continue;
        }
        if (choice == FileChoice::AskToCreate &&
            FileDialogBox(&dialog, QMessageBox::Question, spec.title,
                          info.fileName() + QStringLiteral(" does not exist.\nCreate the file?"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            continue;
        result.accepted = true;
        result.fileName = info.absoluteFilePath();
        break;
    }
    if (QDir::currentPath() != keepDir) QDir::setCurrent(keepDir);
    return result;
}

FileChoice CheckFileChoice(const FileDialogSpec &spec, const QString &path)
{
    const QFileInfo info(path);
    if ((spec.flags & FileDialogFlags::PathMustExist) && !info.absoluteDir().exists())
        return FileChoice::RefuseMissingFolder;
    if (info.exists()) return FileChoice::Take;
    // A folder that may not be entered hides whether the file is there: the save itself then
    // says "Permission denied".
    if (CheckExistingFile(path).SystemError == EACCES) return FileChoice::Take;
    if (spec.mode == FileDialogMode::Save && (spec.flags & FileDialogFlags::FileMustExist))
        return FileChoice::RefuseMissingFile;
    if (spec.flags & FileDialogFlags::CreatePrompt) return FileChoice::AskToCreate;
    return FileChoice::Take;
}

void SetFileDialogResponderForTest(std::function<FileDialogResult(const FileDialogSpec &)> responder)
{
    FileDialogResponder() = std::move(responder);
}
