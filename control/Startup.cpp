#include "control/Startup.h"

#include "control/MazeForm.h"
#include "control/MazeTitleForm.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QStyleFactory>

TangleryProgram::TangleryProgram() = default;

TangleryProgram::~TangleryProgram()
{
    if (title_) title_->Timer1.SetEnabled(false);
}

void TangleryProgram::Start()
{
    LoadGameFonts();
    // The old desktop's system font for every window of the game: the menus that drop down, the
    // message boxes and the file dialogs read like the windows they belong to.
    QApplication::setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25, false));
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

int RunTanglery(int argc, char **argv, HelpFactory help)
{
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    UseDesktopIdentity();
    // The classic look of the old desktop: frames with their caption in the border line,
    // flat grey controls.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(classic);
    QApplication::setQuitOnLastWindowClosed(false);
    QuitOnTerminationSignals();
    MazeForm::LoadSounds(); // the output opens while the title shows
    TangleryProgram program;
    program.Help = std::move(help);
    program.OnEnd = [] { QCoreApplication::exit(0); };
    program.Start();
    return app.exec();
}
