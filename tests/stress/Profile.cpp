/*
 * Prepares a session for its first launch, starts it and then adjusts the running game by command.
 * Settings, window size and wallet file come before the launch, while clock, level and stocks need
 * a game that can take commands. Apart from the game, which follows from the seed, each choice is
 * a draw from the given dice, so adding or moving a draw changes the later ones.
 */
#include "stress/Profile.h"

#include <array>

#include "platform/Random.h"
#include "stress/Session.h"

namespace vialmix {

namespace {

const std::vector<std::string> kGames[]{
    {"version=2.0"},   {"version=1.7"},   {"water_group=5"}, {"version=1.7", "bonus_levels=true"},
    {"water_group=4"}, {"water_group=3"}, {"water_group=1"}, {"water_group=2", "bonus_levels=true"},
};

/// Just before a tutorial, an unlock, a prompt or the end of the level files.
constexpr std::array kLevels{1, 1, 3, 4, 6, 9, 11, 14, 20, 21, 24, 31, 49, 99, 1999, 3000};
// A repeated entry is drawn more often: two purses in five are empty.
constexpr std::array kPurses{0, 0, 290, 1000, 50'000};
constexpr std::array kStocks{0, 0, 1, 30};
constexpr std::array kLocales{"en_US", "de_DE", "ar_EG", "ja_JP", "pt_BR", "ru_RU", "xx"};
constexpr PixelSize kSizes[]{{540, 960}, {1080, 2400}, {1280, 720}};
constexpr int kDaysOfTwoYears = 730;

void fillPockets(Session& session, Random& dice) {
    session.send("put secret coin {}", dice.pick(kPurses));
    for (const char* stock : {"hint", "passHint", "tip_hint"}) {
        session.send("put secret {} {}", stock, dice.pick(kStocks));
    }
}

} // namespace

void launchAsSomeone(Session& session, std::uint64_t seed, Random& dice) {
    // Eight seeds in a row meet each entry once: seed 1 takes version 1.7, and seed 8 wraps round
    // to version 2.0.
    session.settings = kGames[seed % std::size(kGames)];
    session.settings.push_back(std::string("locale=") + dice.pick(kLocales));
    if (dice.range(0, 10) == 0) {
        session.settings.emplace_back("ads=none");
    }
    session.size = dice.pick(kSizes);
    session.writeFile("UserData.es3",
                      fmt::format(R"({{"UserData":{{"Coins":{}}}}})", dice.pick(kPurses)));
    session.launch();
    session.send("clock {}", dice.range(0, kDaysOfTwoYears * kSecondsPerDay));
    session.send("put secret level_playing {}", dice.pick(kLevels));
    fillPockets(session, dice);
}

} // namespace vialmix
