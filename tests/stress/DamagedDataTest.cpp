/*
 * Plays the game at random, spoils what it has stored, and plays on to see that it copes. One test
 * replaces single values while the game runs, the other garbles whole files while it is down. All
 * choices come from the seed of the round, for the player and the damage alike.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/KeyObserver.h"
#include "stress/Garble.h"
#include "stress/RandomPlayer.h"
#include "stress/Rounds.h"

namespace vialmix {
namespace {

constexpr int kActions = 150;
constexpr int kDamagesPerRound = 4;

TEST(DamagedData, NoStoredValueIsTooAbsurdToPlayOn) {
    forEachRound(8, [](std::uint64_t seed) {
        // Declared before the player, since the observer that the player's session installs writes
        // into it.
        std::set<std::string> keys;
        RandomPlayer player(seed);
        Random dice(seed);
        player.invariants.trustsStores = false;
        // Wraps the usual launch step rather than replacing it. The observer is set on each launch
        // and collects the keys the game asks for, which are the ones worth spoiling.
        player.session.onLaunch = [&, usual = player.session.onLaunch] {
            usual();
            *keyObserver = [&](std::string_view key) { keys.emplace(key); };
        };
        player.start();
        player.play(kActions);

        for (int damage = 0; damage < kDamagesPerRound; ++damage) {
            // Spoiling all keys at once would keep the game from ever reading some of them.
            const int spared = damage % 2 == 0 ? 3 : 0;
            player.session.launch();
            // Works on a copy, as the game may look up further keys while it handles the commands,
            // and the observer would add them to the set.
            for (const std::string& key : std::set(keys)) {
                // Even damages spoil about one key in four, odd ones spoil every key.
                if (dice.rangeInclusive(0, spared) == 0) {
                    // The observer is told the key but not its store, so both stores get a value.
                    player.session.send("put plain {} {}", key, absurdJson(dice));
                    player.session.send("put secret {} {}", key, absurdJson(dice));
                }
            }
            player.play(kActions);
        }
    });
}

TEST(DamagedData, NoFileIsTooGarbledToPlayOn) {
    forEachRound(8, [](std::uint64_t seed) {
        RandomPlayer player(seed);
        Random dice(seed);
        player.invariants.trustsStores = false;
        player.start();
        player.play(kActions);

        for (int damage = 0; damage < kDamagesPerRound; ++damage) {
            player.session.quit();
            const std::filesystem::directory_iterator files(player.session.folder().path());
            // A directory is listed in no fixed order. The set sorts the files, so that the same
            // seed damages the same ones.
            for (const auto& file : std::set(begin(files), end(files))) {
                if (const auto content = readFile(file.path()); content && dice.range(0, 2) == 0) {
                    player.session.writeFile(file.path().filename(), garble(*content, dice));
                }
            }
            player.session.launch();
            player.play(kActions / 3);
        }
    });
}

} // namespace
} // namespace vialmix
