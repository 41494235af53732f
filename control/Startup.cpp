// The game's start: the application with its look, font and identity, the check of its pictures
// and sounds, and TangleryProgram taking the title window to the main window and to the end.
#include "control/Startup.h"

#include "control/MazeForm.h"
#include "control/MazeTitleForm.h"
#include "platform/Assets.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

TangleryProgram::TangleryProgram() = default;

TangleryProgram::~TangleryProgram()
{
    if (title_) title_->Timer1.SetEnabled(false);
}

namespace {

void UseGameFontEverywhere()
{
    LoadGameFonts();
    // The old desktop's system font for every window of the game: the menus that drop down, the
    // message boxes and the file dialogs read like the windows they belong to.
    QApplication::setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25, false));
}

} // namespace

void TangleryProgram::Start()
{
    UseGameFontEverywhere();
    title_ = std::make_unique<MazeTitleForm>();
    title_->OnDisplayAccepted = [this] { LoadMainWindow(); };
    title_->OnDisplayRefused = [this] { End(); };
    title_->Form_Load();
}

void TangleryProgram::LoadMainWindow()
{
    // The picture stores load with the main window, before its controls.
    main_ = std::make_unique<MazeForm>();
    main_->UnloadTitle = [this] { UnloadTitle(); };
    main_->OnProgramEnd = [this] { End(); };
    if (Help) main_->SetHelp(Help(*main_));
    main_->Form_Load();
}

void TangleryProgram::UnloadTitle()
{
    // The title window is unloaded inside its own tick: hide it now, free it afterwards.
    if (!title_) return;
    title_->Timer1.SetEnabled(false);
    title_->hide();
    title_.release()->deleteLater();
}

void TangleryProgram::End()
{
    if (ended_) return;
    ended_ = true;
    if (title_) {
        title_->Timer1.SetEnabled(false);
        title_->hide();
    }
    if (OnEnd) OnEnd();
}

bool CheckGameData(const QStringList &folders)
{
    const QStringList missing = MissingAssets(folders);
    if (missing.isEmpty()) return true;
    QString what;
    if (missing.size() == AssetNames().size())
        what = QStringLiteral("its pictures and sounds are missing");
    else if (missing.size() == 1)
        what = QStringLiteral("one of its pictures and sounds is missing: ") + missing.constFirst();
    else
        what = QStringLiteral("%1 of its %2 pictures and sounds are missing, the first %3")
                   .arg(missing.size())
                   .arg(AssetNames().size())
                   .arg(missing.constFirst());
    std::fprintf(stderr, "tanglery: cannot start: %s; it looked in %s\n", qPrintable(what),
                 qPrintable(folders.join(QStringLiteral(", "))));
    QString text = QStringLiteral("Tanglery cannot start: ") + what + QStringLiteral(".\r\rIt looked in:");
    for (const QString &folder : folders) text += QStringLiteral("\r      ") + folder;
    text += QStringLiteral("\r\rInstall the game again to bring them back.");
    UseGameFontEverywhere();
    MsgBox(nullptr, text, MsgBoxButtons::OkOnly, QStringLiteral("Tanglery"));
    return false;
}

int RunTanglery(int argc, char **argv, HelpFactory help)
{
    IgnoreFileSizeSignal();
    UseWholeDisplayScales();
    PrepareDesktopIdentity();
    QApplication app(argc, argv);
    UseDesktopIdentity();
    // The classic look of the old desktop: frames with their caption in the border line,
    // flat grey controls.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(classic);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!CheckGameData(AssetFolders(QCoreApplication::applicationDirPath()))) return 1;
    QuitOnTerminationSignals();
    GameSounds::LoadSounds(); // the output opens while the title shows
    TangleryProgram program;
    program.Help = std::move(help);
    program.OnEnd = [] { QCoreApplication::exit(0); };
    program.Start();
    return app.exec();
}
