/*
 * Plays a session by drawing habits and gestures from dice_, so a draw added or moved changes the
 * rest of the game. The habits look at the board or at the buttons in reach and send their
 * gestures through act, which counts what was accepted and relaunches a game that has quit. The
 * callbacks set in the constructor check the invariants after each answer. Between spells and at
 * the end, returnToBoard taps its way out of whatever is open until isPlayable sees the board
 * respond.
 */
#include "stress/RandomPlayer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/input/Pointer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "stress/Profile.h"
#include "support/Snapshots.h"
#include "tools/driver/Survey.h"
#include "ui/game/Game.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

namespace {

constexpr int kLongestSpell = 25;
constexpr int kSpellsPerReturn = 8;
/// A glance finds only the buttons whose middle is uncovered, at a fraction of a survey's cost.
constexpr int kGlancesPerSurvey = 12;
/// Far more than the deepest screen needs, since the way is found by trial.
constexpr int kMostStepsToBoard = 300;

/// Seconds: within one animation, between two, and past a whole ad.
constexpr std::array kPauses{0.0, 0.0, 0.02, 0.05, 0.1, 0.1, 0.2, 0.3, 0.5, 0.5, 1.0, 1.6, 3.3};
constexpr std::array kClockJumps{
    59, 1800, 40'000, kSecondsPerDay, 31 * kSecondsPerDay, 400 * kSecondsPerDay};
constexpr std::array kKeys{"back", "back", "back", "back", "return", "backspace", "left", "a"};
constexpr std::array kTexts{"Ann", "0", "<color=red>", "{0}%s", "مرحبا 水", "WWWWWWWWWWWWWWWWWWWW"};
// Indexed by the number of the game's kind, as kModeNames is by its mode, so the order must follow
// those enums. A value past the end makes at() throw in countAction.
constexpr std::array kGameNames{"pipes", "balls", "bottles"};
constexpr std::array kModeNames{"normal", "daily", "battle", "bonus"};

BoardSnapshot boardNow() {
    return Game::current() ? Game::current()->snapshot() : BoardSnapshot();
}

/// `number` counts from 1.
bool canReach(int number) {
    return reachablePoint(*Game::current()->containerNode(number - 1)).has_value();
}

} // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed) : session(seed), seed_(seed), dice_(seed) {
    session.onLaunch = [this] { invariants.watchLaunch(); };
    session.onAnswer = [this](auto&, auto&) { invariants.check(); };
}

void RandomPlayer::start() {
    launchAsSomeone(session, seed_, dice_);
}

void RandomPlayer::play(int actions) {
    using P = RandomPlayer;
    // Entries are weights: playWell has three chances in eight, explore two, and the others one
    // each.
    static constexpr std::array kHabits{&P::playWell, &P::playWell,    &P::playWell, &P::explore,
                                        &P::explore,  &P::playBlindly, &P::mash,     &P::fumble};
    // The count runs on over several calls, so the end is set relative to it. Only countAction
    // raises it: a refused command uses up a turn of the spell but no action, and a gesture such
    // as mash may overshoot the end.
    for (const int end = actions_ + actions; actions_ < end;) {
        const auto habit = dice_.pick(kHabits);
        for (int left = dice_.range(1, kLongestSpell); left > 0 && actions_ < end; --left) {
            (this->*(oneIn(12) ? dice_.pick(kHabits) : habit))();
            if (oneIn(25)) {
                interrupt();
            }
        }
        if (oneIn(kSpellsPerReturn)) {
            returnToBoard();
        }
    }
    returnToBoard();
}

void RandomPlayer::playWell() {
    const BoardSnapshot board = boardNow();
    const std::optional<Move> move =
        ScreenDirectory::openNames().empty() ? goodMoves_.next(toBoard(board)) : std::nullopt;
    if (!move || !canReach(move->from + 1)) {
        return explore();
    }
    // With tube 3 lifted and a move from tube 5, tube 3 is tapped again and the move waits for a
    // later gesture. With nothing lifted, tube 5 is tapped, and the target follows below.
    if (board.lifted != move->from + 1) {
        act("tube {}", board.lifted ? board.lifted : move->from + 1);
    }
    // The board is read afresh, because the tap may have been refused or have ended in a relaunch.
    if (boardNow().lifted == move->from + 1) {
        act("tube {}", move->to + 1);
    }
    pause();
}

void RandomPlayer::playBlindly() {
    act("tube {}", dice_.rangeInclusive(1, boardNow().tubes.size()));
    if (oneIn(3)) {
        pause();
    }
}

void RandomPlayer::explore() {
    if (const std::optional<Screen::Control> button = pickButton(buttonsInReach())) {
        act("tap {}", button->name);
    }
    pause();
}

void RandomPlayer::mash() {
    // The finger goes on hitting where buttons were, whatever has come there since.
    const Buttons inReach = buttonsInReach();
    const std::optional<Screen::Control> buttons[]{pickButton(inReach), pickButton(inReach)};
    for (int left = dice_.range(2, 6); left > 0; --left) {
        // The bool serves as an index: two touches in three go to the first button, one to the
        // second.
        if (const std::optional<Screen::Control>& button = buttons[oneIn(3)]) {
            act("touch {} {}", button->x + button->w / 2, button->y + button->h / 2);
        }
        if (oneIn(8)) {
            act("key back");
        }
    }
    pause();
}

void RandomPlayer::fumble() {
    const std::string point = anyPoint();
    // Of eight equal chances, a drag and a text have one each, a key two and a plain touch the
    // remaining four.
    switch (dice_.range(0, 8)) {
    case 0:
        act("drag {} {}", point, anyPoint());
        break;
    case 1:
        act("type {}", dice_.pick(kTexts));
        break;
    case 2:
    case 3:
        act("key {}", dice_.pick(kKeys));
        return pause();
    default:
        act("touch {}", point);
    }
}

void RandomPlayer::interrupt() {
    if (oneIn(12)) {
        return relaunch();
    }
    // Remembered so that losing the focus is matched by regaining it. A clock jump may fall in
    // between, as for a player who comes back days later.
    const bool leaves = oneIn(2);
    if (leaves) {
        act("focus off");
        pause();
    }
    if (oneIn(2)) {
        const int direction = oneIn(3) ? -1 : 1;
        act("clock {}", direction * dice_.pick(kClockJumps));
    }
    if (leaves) {
        act("focus on");
    }
    if (oneIn(8)) {
        // Long enough, now and then, for a countdown to run out.
        session.send("wait {}", oneIn(5) ? 70 : 7);
    }
}

// The relaunch happens before this returns, so a caller may find itself in a new game between two
// of its own commands and must not rely on a board read earlier.
template <class... Args>
void RandomPlayer::act(fmt::format_string<Args...> command, Args&&... args) {
    if (session.send(command, std::forward<Args>(args)...)) {
        countAction();
    }
    if (session.driver().hasQuit()) {
        relaunch();
    }
}

void RandomPlayer::countAction() {
    ++actions_;
    ++met["actions"];
    if (const Game* game = Game::current()) {
        ++met[fmt::format("{}/{}", kGameNames.at(static_cast<int>(game->kind())),
                          kModeNames.at(static_cast<int>(game->mode())))];
    }
    for (const std::string& screen : ScreenDirectory::openNames()) {
        ++met[screen];
    }
}

void RandomPlayer::pause() {
    if (const double seconds = dice_.pick(kPauses); seconds > 0) {
        session.send("wait {}", seconds);
    }
}

void RandomPlayer::relaunch() {
    session.launch();
    countAction();
}

void RandomPlayer::returnToBoard() {
    // The buttons that lead out are the most tapped of all, and would be the last to be tried.
    std::map<std::string, int> earlierTaps = std::exchange(taps_, {});
    // The condition is itself a trial that may tap containers, so the game can change even before
    // a button is picked.
    for (int step = 0; !isPlayable(); ++step) {
        if (step == kMostStepsToBoard) {
            session.fail("no tap leads back to a playable board");
        }
        const std::optional<Screen::Control> button = pickButton(buttonsInReach());
        if (button) {
            act("tap {}", button->name);
        }
        // Screens need time to open and close, so about half of the steps wait. With no button in
        // reach, waiting is all that can help.
        if (!button || oneIn(2)) {
            session.send("wait 0.7");
        }
    }
    // Taps made on the way back are forgotten, so they do not weigh on what is explored next.
    taps_ = std::move(earlierTaps);
}

bool RandomPlayer::isPlayable() {
    const BoardSnapshot before = boardNow();
    // The test for an empty board must come first: without a game boardNow gives an empty
    // snapshot, and the call on Game::current() would have no object.
    if (before.tubes.empty() || before.moving || Game::current()->isReplaying()) {
        return false;
    }
    for (const Move& move : toBoard(before).legalMoves()) {
        if (canReach(move.from + 1)) {
            act("tube {}", move.from + 1);
            const BoardSnapshot after = boardNow();
            // Any visible effect of the tap is enough. It is not undone, so the board may be left
            // with a container lifted.
            if (after.lifted != before.lifted || after.tubes != before.tubes) {
                return true;
            }
        }
    }
    return false;
}

std::string RandomPlayer::anyPoint() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the two draws could otherwise change places with the compiler.
    const int x = dice_.range(0, session.size.width);
    return fmt::format("{} {}", x, dice_.range(0, session.size.height));
}

RandomPlayer::Buttons RandomPlayer::buttonsInReach() {
    if (oneIn(kGlancesPerSurvey)) {
        return session.driver().screen().buttons;
    }
    Buttons buttons;
    const Viewport viewport(session.size);
    for (std::vector<Node*> nodes{&engine().root()}; !nodes.empty();) {
        Node& node = *nodes.back();
        nodes.pop_back();
        for (const auto& child : node.children()) {
            // A hidden node is dropped together with everything below it.
            if (child->shown()) {
                nodes.push_back(child.get());
            }
        }
        if (const Button* button = node.get<Button>(); button && !button->isContainer()) {
            if (const Vec2 middle = node.worldBounds().centre(); tapReceiverAt(middle) == &node) {
                const glm::ivec2 pixel(viewport.toPixel(middle));
                // Here x and y are already the middle, and no size is given; mash adds half the
                // size to reach the middle of a surveyed button.
                buttons.push_back({node.name(), pixel.x, pixel.y});
            }
        }
    }
    return buttons;
}

std::optional<Screen::Control> RandomPlayer::pickButton(const Buttons& buttons) {
    if (buttons.empty()) {
        return std::nullopt;
    }
    // Two draws compete and the less tapped name wins: with 5 taps against 2, the second is
    // picked. A tie goes to the first. A name not seen before starts at 0, and buttons of the same
    // name share a count.
    const Screen::Control& one = dice_.pick(buttons);
    const Screen::Control& other = dice_.pick(buttons);
    const Screen::Control& picked = taps_[one.name] <= taps_[other.name] ? one : other;
    ++taps_[picked.name];
    return picked;
}

} // namespace vialmix
