// Sound playback: every effect is a wave file of the game played by name, asynchronously; a new
// sound cuts off the one before, and nothing plays while the main window is hidden.

#include "control/GameSounds.h"

#include "control/ViewSet.h"

#include "platform/Sound.h"
#include "platform/System.h"

#include <QWidget>

void GameSounds::PlaySoundFile()
{
    // A request while the window is hidden is dropped, not queued.
    if (!window_.isVisible()) return;
    // An empty name would stop all sound; PlaySoundFile always names a sound.
    if (state_.SoundName.isEmpty()) return;
    GameSound().Play(state_.SoundName);
}

void GameSounds::PlayOh()
{
    state_.SoundName = QStringLiteral("oh");
    PlaySoundFile();
}

void GameSounds::PlayDog1()
{
    state_.SoundName = QStringLiteral("dog1");
    PlaySoundFile();
}

void GameSounds::PlayBark1()
{
    state_.SoundName = QStringLiteral("bark1");
    PlaySoundFile();
}

void GameSounds::PlayDog2()
{
    state_.SoundName = QStringLiteral("dog2");
    PlaySoundFile();
}

void GameSounds::PlayBark2()
{
    state_.SoundName = QStringLiteral("bark2");
    PlaySoundFile();
}

void GameSounds::PlayGulp()
{
    state_.SoundName = QStringLiteral("gulp");
    PlaySoundFile();
}

void GameSounds::PlaySteps()
{
    state_.SoundName = QStringLiteral("steps");
    PlaySoundFile();
}

void GameSounds::PlaySilence()
{
    state_.SoundName = QStringLiteral("silence");
    PlaySoundFile();
}

void GameSounds::Fanfare()
{
    state_.SoundName = QStringLiteral("fanfare");
    PlaySoundFile();
}

void GameSounds::PlayGet()
{
    state_.SoundName = QStringLiteral("get");
    PlaySoundFile();
    RestartBuzz();
}

void GameSounds::PlayLaugh()
{
    state_.SoundName = QStringLiteral("laugh");
    PlaySoundFile();
    // The laugh keeps playing through the pause: the sound runs on a thread of its own.
    Sleep(1000);
}

void GameSounds::RestartBuzz()
{
    // Only the apple view has a buzz.
    views_.Current(state_).RestartBuzz();
}

void GameSounds::LoadSounds()
{
    GameSound().Preload({QStringLiteral("oh"), QStringLiteral("dog1"), QStringLiteral("dog2"), QStringLiteral("bark1"),
                         QStringLiteral("bark2"), QStringLiteral("gulp"), QStringLiteral("steps"),
                         QStringLiteral("silence"), QStringLiteral("fanfare"), QStringLiteral("get"),
                         QStringLiteral("laugh"), QStringLiteral("buzz"), QStringLiteral("splash"),
                         QStringLiteral("swoop")});
}

void GameSounds::StopSound()
{
    // At once and whatever the window's state: the program is about to end.
    GameSound().StopAll();
}
