#pragma once

// One input of the maze-file fuzzer through the game itself, the way a player takes a file: it
// is loaded with File > Load Maze > In Suspended State (the whole file read, checked and
// applied, and the view started from the loaded state), then played for a few keys and ticks
// drawn from the bytes, on a fake clock, and saved with Save As. What must hold:
// - a file the reader refuses is refused by the game with one error box, and no run starts;
// - a file the reader accepts starts its run, and every state its play reaches saves again:
//   the save's own check accepts it, its text reads back to the same text, and Save As writes
//   a file that loads.
// Shared by the libFuzzer target (mazefile_fuzz.cpp) and the corpus replay that CI runs
// (play_mazefile_corpus_test). Returns "" when every property held, else what broke.

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <QAction>

#include "control/MazeFiles.h"
#include "engine/MazeFile.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "tests/MazeFormProbe.h"
#include "tests/fuzz/mazefile_fuzz_one.h"

namespace mazefilefuzz {

// The game the inputs are played in: the main window after its load, with its wall clock and
// every timer on fake clocks, silent, and every box and dialog answered at once. Made once:
// each input starts from the specification form, as after a save.
class FuzzGame {
public:
    FuzzGame()
    {
        UseRecordingSoundForTest();
        SetSleepRecorderForTest([](int) {});
        SetBeepRecorderForTest([] {});
        SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
            boxes.push_back(r);
            return MsgBoxResult::Ok;
        });
        SetFileDialogResponderForTest([this](const FileDialogSpec &) { return FileDialogResult{true, chosen, 0}; });
        GameTimer::UseFakeTimeForTest(true);
        form.State.Run.TimeOfDay = [this] { return int(10 * 3600 + (clockMs / 1000) % (24 * 3600)); };
        form.Form_Load();
        MazeFormProbe::Timer1(form).SetEnabled(false);
    }
    ~FuzzGame()
    {
        form.StopAllTimers();
        MazeFormProbe::Timer1(form).SetEnabled(false);
        GameTimer::UseFakeTimeForTest(false);
        SetFileDialogResponderForTest({});
        SetMsgBoxResponderForTest({});
        SetBeepRecorderForTest({});
        SetSleepRecorderForTest({});
    }
    FuzzGame(const FuzzGame &) = delete;
    FuzzGame &operator=(const FuzzGame &) = delete;

    // Both clocks on by ms: the wall clock the run clock reads and the timers' ticks due.
    void Advance(long long ms)
    {
        clockMs += ms;
        GameTimer::AdvanceFakeTimeForTest(ms);
    }

    MazeForm form;
    QString chosen;
    std::vector<MsgBoxRequest> boxes;
    long long clockMs = 0;
};

// Whether the player could save now: File > Save Maze > Save As is open (the game closes it
// from a catch behind closed menus, the mist's or the ice's, to the end of that run).
inline bool SaveOpen(const MazeForm &f)
{
    return f.State.Mode == NavigationMode && f.Menus.File->isEnabled() && f.Menus.SaveMaze->isEnabled() &&
           f.Menus.SaveAs->isEnabled();
}

// "" when the state the game is in saves, whenever the player could save it: its check accepts
// it, and its text reads back to the same text.
inline std::string SavesAgain(const MazeForm &f)
{
    if (!SaveOpen(f)) return "";
    MazeFileRecord r = CaptureMazeFile(f);
    r.ElapsedSeconds = ElapsedForSave(r.ElapsedSeconds);
    MazeFileError err;
    if (!ValidateMazeFile(r, err)) return "the state does not save: " + err.Description;
    const std::string text = WriteMazeFileText(r);
    MazeFileRecord back;
    if (!ReadMazeFileText(text, back, err)) return "the saved text does not read: " + err.Description;
    if (WriteMazeFileText(back) != text) return "the saved text reads back to another text";
    return "";
}

// How the inputs fared, for the fuzzer's report.
struct PlayCounts {
    long long inputs = 0, refused = 0, played = 0, steps = 0, saved = 0;
};

// folder: a folder of the caller's, left as it was.
inline std::string PlayOne(std::string_view input, const std::string &folder, FuzzGame &g, PlayCounts *counts = nullptr)
{
    PlayCounts none;
    PlayCounts &n = counts ? *counts : none;
    ++n.inputs;
    MazeForm &f = g.form;
    const std::uint64_t h = Hash(input);
    std::mt19937_64 pick(h);
    GameRandom draws{std::uint32_t(h)};
    SetGameRngForTest(&draws);
    std::string why;
    std::vector<std::string> steps;
    auto broke = [&](const std::string &what) {
        if (what.empty() || !why.empty()) return;
        why = what;
        for (const std::string &s : steps) why += "\n  " + s;
    };
    auto boxText = [&] { return g.boxes.empty() ? std::string() : g.boxes.front().text.toStdString(); };

    f.ShowSpecifications();
    const std::string path = folder + "/play.maz", saved = folder + "/saved.maz";
    Put(path, input);
    const std::size_t readable = input.size() < MaxMazeFileBytes + 1 ? input.size() : MaxMazeFileBytes + 1;
    MazeFileRecord record;
    MazeFileError err;
    const bool accepted = ReadMazeFileText(input.substr(0, readable), record, err);

    g.boxes.clear();
    g.chosen = QString::fromStdString(path);
    f.LoadSuspended_Click();
    if (!accepted) {
        ++n.refused;
        if (g.boxes.size() != 1 || g.boxes.front().title != QStringLiteral("Error"))
            broke("a refused file did not show one error box");
        if (f.State.Mode != SpecificationMode) broke("a refused file started a run");
    } else if (!g.boxes.empty() || f.State.Mode != NavigationMode) {
        broke("the game refused a file the reader accepts: " + boxText());
    } else {
        steps.push_back("loaded " + std::string(record.LoadedOption1   ? "2-D Overhead"
                                                : record.LoadedOption2 ? "2-D Side (Type 1)"
                                                : record.LoadedOption3 ? "3-D Walkthrough"
                                                                       : "2-D Side (Type 2)"));
        ++n.played;
        broke(SavesAgain(f));
        // A few keys, each followed by a stretch of time, and now and then time alone.
        const int count = 4 + int(pick() % 14);
        for (int i = 0; i < count && why.empty(); ++i) {
            if (pick() % 4 != 0) {
                const int key = 37 + int(pick() % 4);
                const int shift = pick() % 5 == 0 ? 1 : 0;
                steps.push_back("key " + std::to_string(key) + (shift ? "+shift" : ""));
                f.Picture1_KeyUp(key, shift);
                broke(SavesAgain(f));
            }
            const long long ms = pick() % 3 == 0 ? 1 + pick() % 4000 : 1 + pick() % 400;
            steps.push_back("time " + std::to_string(ms) + " ms");
            g.Advance(ms);
            broke(SavesAgain(f));
            ++n.steps;
        }
        // Save As, once the player can: the run is written and the game returns to the
        // specification form.
        for (int wait = 0; wait < 100 && why.empty() && !SaveOpen(f); ++wait) {
            steps.push_back("time 250 ms, waiting for the menus");
            g.Advance(250);
        }
        if (why.empty() && !SaveOpen(f)) broke("the menus stay closed: the run cannot be saved");
        if (why.empty()) {
            g.boxes.clear();
            g.chosen = QString::fromStdString(saved);
            f.SaveAs_Click();
            if (!g.boxes.empty())
                broke("Save As refused the run: " + boxText());
            else if (f.State.Mode != SpecificationMode)
                broke("Save As did not end the run");
            MazeFileRecord back;
            if (why.empty() && !ReadMazeFileText(Slurp(saved), back, err))
                broke("the file Save As wrote does not load: " + err.Description);
            if (why.empty()) ++n.saved;
        }
    }
    f.ShowSpecifications();
    ::unlink(path.c_str());
    ::unlink(saved.c_str());
    SetGameRngForTest(nullptr);
    return why;
}

} // namespace mazefilefuzz
