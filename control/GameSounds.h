#pragma once

// GameSounds: the game's named sounds, as the main window owns them. Every effect is a wave file
// of the game played by name, asynchronously; a new sound cuts off the one before, and nothing
// plays while the main window is hidden. The views reach it as their SoundEffects.

#include "views/MazeView.h"

class QWidget;
class ViewSet;

class GameSounds : public SoundEffects {
public:
    // The sounds of the window (none plays while it is hidden); the buzz is the selected view's.
    GameSounds(GameState &state, const QWidget &window, const ViewSet &views)
        : state_(state), window_(window), views_(views)
    {}

    // Callers set State.SoundName before PlaySoundFile.
    void PlaySoundFile() override;
    void PlayOh() override;
    void PlayDog1() override;
    void PlayBark1() override;
    void PlayDog2() override;
    void PlayBark2() override;
    void PlayGulp() override;
    void PlaySteps() override;
    void PlaySilence() override;
    void Fanfare() override;
    void PlayGet() override;
    void PlayLaugh() override;
    void RestartBuzz() override;
    void StopSound();
    // Opens the sound output and loads the game's fourteen sounds, before the first is asked for.
    static void LoadSounds();

private:
    GameState &state_;
    const QWidget &window_;
    const ViewSet &views_;
};
