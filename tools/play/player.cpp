/*
 * Carries a script out line by line: `RunLine` looks a line's first word up in a table and hands
 * the rest to that command's method, which takes its own arguments from `Words`. Commands feed
 * input and let time pass through `Step`, so durations and limits are counted in frames. A failure
 * travels as an exception up to `Run`, which turns it into text with the help of `m_line`, the
 * line under way. `m_fingers` keeps the point that each pressed finger was last sent to.
 */
#include "play/player.h"

#include <fmt/ranges.h>

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "play/targets.h"
#include "play/tree_listing.h"
#include "play/way_home.h"

namespace Play {
namespace {

using namespace Engine;

/// The finger of `tap`, `hold` and `drag`, clear of those that a script numbers.
constexpr InputFeed::Pointer kOwnFinger = -1;
constexpr double kPatienceSeconds = 30;
/// A world's way back to the carousel unloads it, and the hub comes in with a loading screen.
constexpr double kWayHomeSeconds = 60;
constexpr int kMostRounds = 100;
constexpr int kTapFrames = 4;
constexpr int kFramesBetweenTaps = 20;
/// A drag rests at its start, so that what it picks up is still under the finger.
constexpr int kGrabFrames = 3;
constexpr size_t kLogTailLines = 12;

// Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, and 0.005 s is none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)); }

// Only the first letter is raised before the enum lookup, so `left` finds `Left`.
Key ParseKey(const std::string& word) {
    std::string name = word;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (const std::optional<Key> key = EnumFromName<Key>(name)) return *key;
    throw Failure("unknown key '{}' (escape, tab, left, right, up, down)", word);
}

[[noreturn]] void ThrowUnmet(std::string_view how, const Condition& condition) {
    const std::string explanation = condition.explain();
    throw Failure("{}{}{}", how, explanation.empty() ? "" : ": ", explanation);
}

}  // namespace

// `m_conditions` is built from `m_journal`, which must therefore stay declared before it.
Player::Player(Options options) : m_journal(options.verbose), m_app(options), m_monkey(options.seed) {}

std::optional<std::string> Player::Run(const Script& script) {
    // Allowances come before the start, so that they are in place for errors logged while the app
    // comes up.
    for (const AllowedError& allowed : script.allowedErrors) m_journal.Allow(allowed);
    m_line = nullptr;
    try {
        if (!m_app.IsRunning()) m_app.Start();
        CheckLog();
        RunLines(script.lines);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return Describe(error);
    }
}

// Stops the app first, since stopping may log errors that the report and the checks below should
// count. An unexpected error takes precedence over miscounted allowances, which are told only when
// there is none.
std::optional<std::string> Player::Finish() {
    m_app.Stop();
    if (const std::string& file = m_app.GetOptions().reportFile; !file.empty()) {
        Report report = m_app.GetReport();
        report.errors = m_journal.UnexpectedErrorCount();
        WriteFileAtomically(std::filesystem::absolute(file), report.ToJson());
    }
    const std::vector<std::string> errors = m_journal.TakeUnexpectedErrors();
    if (!errors.empty()) return "an error was logged at the end: " + errors.front();
    const std::vector<std::string> miscounted = m_journal.MiscountedAllowances();
    if (!miscounted.empty()) return fmt::format("{}", fmt::join(miscounted, "\n"));
    return std::nullopt;
}

// `m_line` is still the innermost line that failed, because `RunLines` puts the outer one back
// only when it returns normally. The log's tail and the screenshot are added only while the app
// runs.
std::string Player::Describe(const std::exception& failure) {
    std::string text = m_line ? fmt::format("{}: {}\n  {}", m_line->place, m_line->text, failure.what())
                              : fmt::format("at the start: {}", failure.what());
    if (!m_app.IsRunning()) return text;
    const std::string script = std::filesystem::path(m_app.GetOptions().script).stem();
    // `scripts/intro.txt` gives `failed-intro`; standard input, whose name is `-`, gives plain
    // `failed`.
    const std::filesystem::path shot = m_app.TakeShot(script.size() > 1 ? "failed-" + script : "failed");
    return fmt::format("{}\n  the log's tail, at {:.2f} s:\n{}  screenshot: {}", text, Time::RealNow(),
                       m_journal.Tail(kLogTailLines), shot.string());
}

Player::Command Player::FindCommand(const std::string& name) {
    static const std::map<std::string, Command> kCommands = {
        {"wait", &Player::Wait},     {"tap", &Player::Tap},         {"hold", &Player::Hold},
        {"drag", &Player::Drag},     {"down", &Player::Down},       {"move", &Player::Move},
        {"up", &Player::Up},         {"key", &Player::PressKey},    {"until", &Player::Until},
        {"expect", &Player::Expect}, {"repeat", &Player::Repeat},   {"if", &Player::If},
        {"shot", &Player::Shot},     {"tree", &Player::Tree},       {"monkey", &Player::RunMonkey},
        {"home", &Player::GoHome},   {"restart", &Player::Restart},
    };
    const auto found = kCommands.find(name);
    if (found == kCommands.end()) throw Failure("unknown command '{}'", name);
    return found->second;
}

// Nested bodies come through here again, so the enclosing line is restored afterwards: later
// errors are then placed on it. `m_line` points into the script, which must outlive the run.
void Player::RunLines(const std::vector<Line>& lines) {
    const Line* outer = m_line;
    for (const Line& line : lines) RunLine(line);
    m_line = outer;
}

void Player::RunLine(const Line& line) {
    m_line = &line;
    if (m_app.GetOptions().verbose) fmt::print(stderr, "{:7.2f} {}\n", Time::RealNow(), line.text);
    Words words(line.words);
    (this->*FindCommand(words.Take("a command")))(words);
    words.ExpectEnd();
    // Catches errors logged by a command that steps no frame.
    CheckLog();
}

void Player::Wait(Words& words) { Step(FramesIn(words.TakeNumber("seconds"))); }

void Player::Tap(Words& words) {
    const std::string& target = words.Take("a target");
    m_conditions.BeginAction();
    if (!words.TakeIf("until")) return TapAt(Targets::Locate(target));
    // Looks the target up afresh each round, and skips the tap while it cannot be located. A round
    // with a tap takes 27 frames: 1 to press, 4 held, 2 to release and 20 of rest. The condition
    // is tested only between rounds.
    PassTimeUntil(words, [&] {
        if (const std::optional<Vec2> point = Targets::TryLocate(target)) TapAt(*point);
        Step(kFramesBetweenTaps);
    });
}

void Player::Hold(Words& words) {
    m_conditions.BeginAction();
    Press(kOwnFinger, Targets::Locate(words.Take("a target")));
    words.TakeIf("until") ? Until(words) : Wait(words);
    Release(kOwnFinger);
}

void Player::Drag(Words& words) {
    std::vector<Vec2> points;
    // Takes targets until a single word, the time, is left. `drag a b c 2` has three points, so
    // two legs of 1 s each. All points are located before the finger goes down.
    while (points.size() < 2 || words.Left() > 1)
        points.push_back(Targets::Locate(words.Take("two targets and seconds")));
    const double secondsPerLeg = words.TakeNumber("seconds") / (points.size() - 1);

    m_conditions.BeginAction();
    Press(kOwnFinger, points.front());
    Step(kGrabFrames);
    for (const Vec2& point : std::span(points).subspan(1)) Glide(kOwnFinger, point, secondsPerLeg);
    Release(kOwnFinger);
}

// The finger stays down over the following lines, until `up` names it.
void Player::Down(Words& words) {
    const auto finger = static_cast<Pointer>(words.TakeNumber("a finger's number"));
    if (m_fingers.contains(finger)) throw Failure("finger {} is down already", finger);
    m_conditions.BeginAction();
    Press(finger, Targets::Locate(words.Take("a target")));
}

void Player::Move(Words& words) {
    const Pointer finger = TakeFingerThatIsDown(words);
    const Vec2 to = Targets::Locate(words.Take("a target"));
    Glide(finger, to, words.TakeNumber("seconds"));
}

void Player::Up(Words& words) { Release(TakeFingerThatIsDown(words)); }

// One frame passes with the key down and one after its release, so that the app can see both.
void Player::PressKey(Words& words) {
    const Key key = ParseKey(words.Take("a key"));
    m_conditions.BeginAction();
    InputFeed::PressKey(key);
    Step();
    InputFeed::ReleaseKey(key);
    Step();
}

void Player::Until(Words& words) {
    PassTimeUntil(words, [this] { Step(); });
}

void Player::Expect(Words& words) {
    const Condition condition = m_conditions.Parse(words);
    // Comes before the test, so that a surplus word is reported as such and not hidden by an unmet
    // condition.
    words.ExpectEnd();
    if (!condition.holds()) ThrowUnmet("it does not hold", condition);
}

void Player::Repeat(Words& words) {
    const std::vector<Line>& body = m_line->body;
    if (!words.TakeIf("until")) {
        // A fraction is dropped: 2.5 gives two rounds.
        for (double rounds = words.TakeNumber("a count"); rounds >= 1; --rounds) RunLines(body);
        return;
    }
    const Condition condition = m_conditions.Parse(words);
    const double limit = words.TakeNumberOr("a count", kMostRounds);
    // The condition is tested before each round, and once more after the last. With a limit of 3,
    // the body runs three times and the failure comes only if the fourth test is unmet too.
    for (int round = 0; !condition.holds(); ++round) {
        if (round >= limit) ThrowUnmet(fmt::format("not after {} rounds", round), condition);
        RunLines(body);
    }
}

void Player::If(Words& words) {
    if (m_conditions.Parse(words).holds()) RunLines(m_line->body);
}

void Player::Shot(Words& words) { fmt::print("{}\n", m_app.TakeShot(words.Take("a name")).string()); }

void Player::Tree(Words& words) {
    fmt::print("{}", words.Left() > 0 ? ListTree(Targets::FindOne(words.Take("a target"))) : ListScenes());
}

void Player::RunMonkey(Words& words) {
    m_conditions.BeginAction();
    m_monkeyWatch.Begin();
    for (int frames = FramesIn(words.TakeNumber("seconds")); frames > 0; --frames) {
        // Fingers are fed before the frame that is to see them. `Check` comes after `Step`, whose
        // call to `Follow` has by then noted whether the gate or the parents' area was in view in
        // this frame.
        m_monkey.Act();
        Step();
        m_monkeyWatch.Check();
    }
    m_monkey.LetGo();
    Step(2);
}

// Taps whatever way back is found, round after round, as one tap may not lead all the way. When
// none is found it just waits 20 frames and looks again.
void Player::GoHome(Words& words) {
    m_conditions.BeginAction();
    const double seconds = words.TakeNumberOr("seconds", kWayHomeSeconds);
    for (const int64_t lastFrame = Time::Frame() + FramesIn(seconds); !WayHome::AtCarousel();) {
        if (Time::Frame() >= lastFrame) throw Failure("the carousel was not reached by the ways back in {} s", seconds);
        if (const std::optional<Vec2> wayBack = WayHome::FindWayBack()) TapAt(*wayBack);
        Step(kFramesBetweenTaps);
    }
}

void Player::Restart(Words& words) {
    std::vector<std::string> arguments;
    while (words.Left() > 0) arguments.push_back(words.Take("an option"));
    // Applied over the current options, so those not named keep their values.
    m_app.GetOptions().Apply(arguments);
    m_conditions.BeginAction();
    m_conditions.ForgetSounds();
    m_fingers.clear();
    m_app.Start();
}

// `Follow` has to see each frame, whichever command lets it pass, and checking the log each time
// ends the run at the frame in which an error appeared.
void Player::Step(int frames) {
    for (; frames > 0; --frames) {
        m_app.Step();
        m_monkeyWatch.Follow();
        CheckLog();
    }
}

void Player::CheckLog() {
    const std::vector<std::string> errors = m_journal.TakeUnexpectedErrors();
    if (!errors.empty()) throw Failure("an error was logged: {}", errors.front());
}

void Player::PassTimeUntil(Words& words, const std::function<void()>& pass) {
    const Condition condition = m_conditions.Parse(words);
    const double seconds = words.TakeNumberOr("seconds", kPatienceSeconds);
    words.ExpectEnd();
    // The condition is tested before the deadline, so one that comes to hold on the last frame
    // still counts, and one that holds already lets no time pass.
    for (const int64_t lastFrame = Time::Frame() + FramesIn(seconds); !condition.holds(); pass()) {
        if (Time::Frame() >= lastFrame) ThrowUnmet(fmt::format("not after {} s", seconds), condition);
    }
}

void Player::TapAt(Vec2 point) {
    Press(kOwnFinger, point);
    Step(kTapFrames);
    Release(kOwnFinger);
}

void Player::Press(Pointer finger, Vec2 point) {
    m_fingers[finger] = point;
    InputFeed::Press(finger, point);
    Step();
}

// Moves in equal steps from the finger's recorded point. Six frames go to 1/6, 2/6 and so on up to
// 6/6, which is `to` itself; zero seconds still takes one frame.
void Player::Glide(Pointer finger, Vec2 to, double seconds) {
    const Vec2 from = std::exchange(m_fingers[finger], to);
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::Move(finger, glm::mix(from, to, static_cast<float>(frame) / frames));
        Step();
    }
}

void Player::Release(Pointer finger) {
    m_fingers.erase(finger);
    InputFeed::Release(finger);
    // One frame in which it lifts, and one in which it is gone.
    Step(2);
}

Player::Pointer Player::TakeFingerThatIsDown(Words& words) const {
    const auto finger = static_cast<Pointer>(words.TakeNumber("a finger's number"));
    if (!m_fingers.contains(finger)) throw Failure("finger {} is not down", finger);
    return finger;
}

}  // namespace Play
