// Sound playback: every effect is a wave file of the game played by name, asynchronously; a new
// sound cuts off the one before, and nothing plays while the main window is hidden.

#include "control/MazeForm.h"

#include "platform/Sound.h"
#include "platform/System.h"


void MazeForm::PlaySoundFile()
{
    // A request while the window is hidden is dropped, not queued.
    if (!isVisible()) return;
    // An empty name would stop all sound; PlaySoundFile always names a sound.
    if (State.SoundName.isEmpty()) return;
    GameSound().Play(State.SoundName);
}

void MazeForm::PlayOh()
{
    State.SoundName = QStringLiteral("oh");
    PlaySoundFile();
}

void MazeForm::PlayDog1()
{
    State.SoundName = QStringLiteral("dog1");
    PlaySoundFile();
}

void MazeForm::PlayBark1()
{
    State.SoundName = QStringLiteral("bark1");
    PlaySoundFile();
}

void MazeForm::PlayDog2()
{
    State.SoundName = QStringLiteral("dog2");
    PlaySoundFile();
}

void MazeForm::PlayBark2()
{
    State.SoundName = QStringLiteral("bark2");
    PlaySoundFile();
}

void MazeForm::PlayGulp()
{
    State.SoundName = QStringLiteral("gulp");
    PlaySoundFile();
}

void MazeForm::PlaySteps()
{
    State.SoundName = QStringLiteral("steps");
    PlaySoundFile();
}

void MazeForm::PlaySilence()
{
    State.SoundName = QStringLiteral("silence");
    PlaySoundFile();
}

void MazeForm::Fanfare()
{
    State.SoundName = QStringLiteral("fanfare");
    PlaySoundFile();
}

void MazeForm::PlayGet()
{
    State.SoundName = QStringLiteral("get");
    PlaySoundFile();
    RestartBuzz();
}

void MazeForm::PlayLaugh()
{
    State.SoundName = QStringLiteral("laugh");
    PlaySoundFile();
    // The laugh keeps playing through the pause: the sound runs on a thread of its own.
    Sleep(1000);
}

void MazeForm::RestartBuzz()
{
    // Only the apple view has a buzz.
    Views.Current(State).RestartBuzz();
}

void MazeForm::LoadSounds()
{
    GameSound().Preload({QStringLiteral("oh"), QStringLiteral("dog1"), QStringLiteral("dog2"), QStringLiteral("bark1"),
                         QStringLiteral("bark2"), QStringLiteral("gulp"), QStringLiteral("steps"),
                         QStringLiteral("silence"), QStringLiteral("fanfare"), QStringLiteral("get"),
                         QStringLiteral("laugh"), QStringLiteral("buzz"), QStringLiteral("splash"),
                         QStringLiteral("swoop")});
}

void MazeForm::StopSound()
{
    // At once and whatever the window's state: the program is about to end.
    GameSound().StopAll();
}
