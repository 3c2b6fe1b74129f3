#pragma once

#include <map>
#include <string>

#include "platform/Random.h"
#include "stress/GoodMoves.h"
#include "stress/Invariants.h"
#include "stress/Session.h"

namespace vialmix {

/// Does whatever a hand can do, in spells of one habit after another, and checks the `Invariants`
/// after every command. The same seed gives the same player.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed);

    /// The first launch, as someone drawn by chance. No frame runs yet.
    void start();
    /// An action is a tap, a drag, a key, a text, a change of focus or clock, or a relaunch; waits
    /// and refused commands are none. Now and then, and at the end, it finds its way to the board.
    void play(int actions);

    Session session;
    Invariants invariants{session};
    /// How many actions met each game, mode and screen.
    std::map<std::string, int> met;

private:
    using Buttons = std::vector<Screen::Control>;

    // The habits. Each makes one gesture.

    void playWell();
    void playBlindly();
    void explore();
    void mash();
    void fumble();
    void interrupt();

    template <class... Args>
    void act(fmt::format_string<Args...> command, Args&&... args);
    void countAction();
    void pause();
    void relaunch();
    void returnToBoard();
    bool oneIn(int times) { return dice_.range(0, times) == 0; }
    std::string anyPoint();
    bool isPlayable();
    Buttons buttonsInReach();
    /// Prefers those that were tapped least, which leads into the far corners of the game.
    std::optional<Screen::Control> pickButton(const Buttons& buttons);

    std::uint64_t seed_;
    Random dice_;
    GoodMoves goodMoves_;
    int actions_ = 0;
    std::map<std::string, int> taps_;
};

} // namespace vialmix
