#pragma once

#include <map>

#include "engine/input/input_feed.h"
#include "play/app_run.h"
#include "play/conditions.h"
#include "play/journal.h"
#include "play/monkey.h"
#include "play/monkey_watch.h"
#include "play/script.h"

namespace Play {

/// Carries scripts out on the app, by fingers and keys alone. The commands are in docs/playing.md.
class Player {
public:
    explicit Player(Options options);

    /// Starts the app if it is not running, and plays. Gives what went wrong, ready to print; nothing if all held.
    std::optional<std::string> Run(const Script& script);
    /// Ends the app, which may log errors too, and writes the report if one is wanted.
    std::optional<std::string> Finish();

    AppRun& GetApp() { return m_app; }

private:
    using Pointer = Engine::InputFeed::Pointer;
    using Command = void (Player::*)(Words&);

    static Command FindCommand(const std::string& name);
    void RunLines(const std::vector<Line>& lines);
    void RunLine(const Line& line);
    std::string Describe(const std::exception& failure);

    void Wait(Words& words);
    void Tap(Words& words);
    void Hold(Words& words);
    void Drag(Words& words);
    void Down(Words& words);
    void Move(Words& words);
    void Up(Words& words);
    void PressKey(Words& words);
    void Until(Words& words);
    void Expect(Words& words);
    void Repeat(Words& words);
    void If(Words& words);
    void Shot(Words& words);
    void Tree(Words& words);
    void RunMonkey(Words& words);
    void GoHome(Words& words);
    void Restart(Words& words);

    void Step(int frames = 1);
    void CheckLog();
    /// Reads "CONDITION [SECONDS]", and calls `pass`, which must step, until the condition holds.
    void PassTimeUntil(Words& words, const std::function<void()>& pass);
    void TapAt(Engine::Vec2 point);
    void Press(Pointer finger, Engine::Vec2 point);
    void Glide(Pointer finger, Engine::Vec2 to, double seconds);
    void Release(Pointer finger);
    Pointer TakeFingerThatIsDown(Words& words) const;

    Journal m_journal;
    AppRun m_app;
    Conditions m_conditions{m_journal};
    Monkey m_monkey;
    MonkeyWatch m_monkeyWatch;
    std::map<Pointer, Engine::Vec2> m_fingers;  ///< those that are down
    const Line* m_line = nullptr;               ///< the one under way
};

}  // namespace Play
