/*
 * Plays daily challenges from the calendar through a level to the end, revive or lose form, and
 * checks both the texts on screen and the stored record. DailyPlayer sets the clock to a chosen
 * date and offers the steps in the order they must run: open the calendar, start or unlock a day,
 * win or use up the moves, then leave the form that follows. The tests read shared state through
 * dataManager(), dailyRecord() and the calendar form's instance, so each value is taken right
 * after the step that changes it.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "challenges/daily/DailyRecord.h"
#include "challenges/daily/calendar/CalendarCtrl.h"
#include "challenges/daily/calendar/CalendarDay.h"
#include "challenges/daily/calendar/DailyChallengeCalendarUIForm.h"
#include "challenges/daily/calendar/ProgressBarCtrl.h"
#include "core/localisation/LocalizationManager.h"
#include "core/state/GameState.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "pipes/PipePlayer.h"
#include "pipes/play/DailyLimits.h"
#include "platform/Clock.h"

namespace vialmix {
namespace {

constexpr const char* kCalendar = "DailyChallengeCalendarUIForm";
constexpr const char* kEndScreen = "DailyChallengeEndScreenUIForm";
constexpr const char* kLoseForm = "DailyChallengeLoseUIForm";
constexpr const char* kReviveForm = "DailyChallengeReviveUIForm";
constexpr double kSecondsPerDay = 86400;

class DailyPlayer : public PipePlayer {
public:
    // The clock starts at 10:00 local time, fourteen hours before midnight, so the minutes that a
    // test plays do not carry it into the next date.
    explicit DailyPlayer(Date today = {2026, 3, 5}, std::vector<std::string> settings = {})
        : PipePlayer(
              {.overrides = std::move(settings), .startTime = LocalTime{today, 10}.unixSeconds()},
              Driver::kUsualSize) {}

    // Boots at the player's own level, kLevel, which stays on the board behind the calendar until
    // a day is started.
    void openCalendar() {
        bootAt(kLevel);
        tapWhenReady("DailyChallenge");
        waitUntilOpen(kCalendar);
    }

    void startDay() {
        tap("Btn_Start");
        // Callers read the board straight after this, so the pause has to cover the change from
        // the calendar to the day's level.
        wait(0.5);
    }

    // Btn_Unlock acts on the selected day, so the cell is tapped first. No Btn_Start follows,
    // because a paid ad leads straight into the level.
    void unlockDay(int day) {
        tap("Day" + std::to_string(day));
        tap("Btn_Unlock");
        watchAd();
    }

    /// Returns when the end screen has played out.
    void win() {
        solveLevel();
        waitUntilOpen(kEndScreen);
        // Neither button may react while the end screen is still playing. The four seconds after
        // this check let leaveEndScreen() tap at once.
        EXPECT_FALSE(canTap("Btn_Next") || canTap("Btn_Collect"));
        wait(4);
    }

    void leaveEndScreen(std::string_view button) {
        tap(button);
        waitUntilOpen(kCalendar);
    }

    /// Pours one unit to and fro, on a board that cannot be won.
    void useUpMoves() {
        setBoard({{1, 2}, {}, {}});
        move(1, 2);
        // Tubes count from 1 here. The first move leaves the unit in tube 2, then 5 - 2 = 3 sends
        // it to tube 3, 5 - 3 = 2 sends it back, and so on until MoveLeft is 0. A daily level must
        // be in play, since game().daily is read.
        for (int from = 2; game().daily->MoveLeft > 0; from = 5 - from) {
            move(from, 5 - from);
        }
    }

    // The index counts grid cells from 0, not days. In March 2026 the 1st stands in cell 0, so
    // cell(4) is 5 March. The calendar must have been opened, as its instance is dereferenced.
    static const CalendarDay& cell(int index) {
        return *DailyChallengeCalendarUIForm::instance->CalendarCtrl->Days.at(index);
    }
};

TEST(DailyChallengeTest, AWholeMonthEarnsThreeTrophiesAndTheirRewards) {
    // 2028 is a leap year, so February has 29 days and the last trophy falls on win 29.
    constexpr int kDays = 29;
    const std::map<int, std::string> percentages{{1, "20%"}, {6, "10%"}, {16, "7%"}, {28, "92%"}};
    DailyPlayer player({2028, 2, 1});
    player.openCalendar();
    // Taken before the first win, so the reward can be checked as an increase whatever the
    // starting number is.
    const int pipesAtFirst = dataManager().UserData.AddPipe();

    // The player comes once a week, plays that day, and catches up on the days before it.
    for (int today = 1, wins = 0; today <= kDays; today += 7) {
        // With today = 15 this plays 15, 14 and so on down to 9. The lower limit of 0 cuts the
        // first visit to day 1 alone, and the five visits give 1 + 4 * 7 = 29 wins.
        for (int day = today; day > std::max(today - 7, 0); --day) {
            SCOPED_TRACE(fmt::format("day {}", day));
            // Today is already selected when the calendar opens, so it needs no tap on its cell.
            // Every earlier day goes through an ad.
            day == today ? player.startDay() : player.unlockDay(day);
            // The level number is the day of the year: January's 31 days come first, so 1 February
            // is level 32.
            ASSERT_EQ(player.board().level, 31 + day);
            const int coins = dataManager().UserData.Coins;
            player.win();
            ++wins;

            const int paid = dataManager().UserData.Coins - coins;
            EXPECT_TRUE(paid >= 15 && paid <= 30) << paid;
            EXPECT_TRUE(player.hasText(std::to_string(coins + paid)));
            EXPECT_TRUE(!percentages.contains(wins) || player.hasText(percentages.at(wins)));
            // Wins 5, 15 and 29 bring a trophy, and the end screen then offers Btn_Collect in
            // place of Btn_Next.
            player.leaveEndScreen(wins == 5 || wins == 15 || wins == kDays ? "Btn_Collect"
                                                                           : "Btn_Next");
            EXPECT_TRUE(player.hasText(fmt::format("{}/{}", wins, kDays)));
            EXPECT_FALSE(player.canTap("Btn_Start") || player.canTap("Btn_Unlock"));
            // The three rewards arrive one by one: two extra pipes from win 5, a second skin from
            // win 15 and a second background at win 29. Checking all of them after every win also
            // catches a reward that comes early or twice.
            EXPECT_EQ(dataManager().UserData.AddPipe(), pipesAtFirst + (wins >= 5 ? 2 : 0));
            EXPECT_EQ(dataManager().ShopData.GetUnlockedSkinCount(), wins >= 15 ? 2 : 1);
            EXPECT_EQ(dataManager().ShopData.GetUnlockedBackgroundCount(), wins == kDays ? 2 : 1);
        }
        EXPECT_EQ(dailyMonth().Crowns, wins);
        // The week passes while the game is closed. After the visit of 29 February it leads to 7
        // March, which is why the checks below the loop expect a new, empty month.
        player.relaunch(7 * kSecondsPerDay);
        player.openCalendar();
    }

    EXPECT_TRUE(player.hasText("Mar 2028") && player.hasText("0/31"));
    const DailyChallengeData& record = dailyRecord();
    // The trophies are counted outside the month's own record, so they must survive the change to
    // March.
    EXPECT_EQ(std::tuple(record.Bronze, record.Silver, record.Golden), std::tuple(1, 1, 1));
    EXPECT_NE(dataManager().ShopData.CurrentPipeSkin(), 0);
    EXPECT_NE(dataManager().ShopData.CurrentBackground, 0);
}

TEST(DailyChallengeTest, TheTrophiesStandOnTheirPanelInEitherReadingDirection) {
    for (const LanguageEnum language : {LanguageEnum::English, LanguageEnum::Arabic}) {
        DailyPlayer player;
        player.bootAt(PipePlayer::kLevel);
        // The language changes before the calendar opens, which is why openCalendar() is not used.
        // The next test covers a change while it is open.
        LocalizationManager::Instance()->ChangeLang(language);
        player.tapWhenReady("DailyChallenge");
        player.waitUntilOpen(kCalendar);
        const ProgressBarCtrl& progress = *DailyChallengeCalendarUIForm::instance->ProgressBarCtrl;
        const Rect panel = progress.node().worldBounds();
        std::vector<float> places;
        for (const char* mark : {"Bronze", "Silver", "Golden"}) {
            const Vec2 place = progress.node().find(mark)->worldPosition();
            EXPECT_TRUE(panel.contains(place)) << mark << " in " << static_cast<int>(language);
            places.push_back(place.x);
        }
        // The fewest wins lead, on the side where reading starts.
        EXPECT_EQ(std::ranges::is_sorted(places), language == LanguageEnum::English);
        // Three trophies on one spot would count as sorted both ways, so one of the two checks
        // would then fail.
        EXPECT_EQ(std::ranges::is_sorted(places, std::greater<>()),
                  language == LanguageEnum::Arabic);
        LocalizationManager::Instance()->ChangeLang(LanguageEnum::English);
    }
}

/// The span of a label's lines in world units.
std::pair<float, float> shownSpan(const Text& label) {
    const Rect shown = label.shownBounds();
    return {label.node().toWorld(shown.min).x, label.node().toWorld(shown.max).x};
}

TEST(DailyChallengeTest, TheTrophiesLabelsStandApartUnderTheirTrophiesInEveryLanguage) {
    DailyPlayer player;
    player.openCalendar();
    const ProgressBarCtrl& progress = *DailyChallengeCalendarUIForm::instance->ProgressBarCtrl;
    const Rect panel = progress.node().worldBounds();
    // The cast relies on the languages being numbered from 0 without gaps.
    for (int index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<LanguageEnum>(index);
        SCOPED_TRACE(languageFolder(language));
        LocalizationManager::Instance()->ChangeLang(language);
        // Gives the labels time to take their new text and layout before they are measured.
        player.wait(0.1);
        std::vector<std::pair<float, float>> spans;
        for (const char* mark : {"Bronze", "Silver", "Golden"}) {
            Node& post = *progress.node().find(mark);
            const Text& label = *post.getInChildren<Text>();
            const auto [left, right] = shownSpan(label);
            EXPECT_TRUE(left < post.worldPosition().x && post.worldPosition().x < right) << mark;
            EXPECT_TRUE(panel.min.x < left && right < panel.max.x) << mark;
            spans.emplace_back(left, right);
        }
        // The trophies run from right to left in some languages, so the spans are ordered by their
        // left ends before neighbours are compared.
        std::ranges::sort(spans);
        for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
            EXPECT_GE(spans[i + 1].first - spans[i].second, ProgressBarCtrl::kLabelGap - 0.5f);
        }
    }
    LocalizationManager::Instance()->ChangeLang(LanguageEnum::English);
}

TEST(DailyChallengeTest, CoinsReplaceARewardThatThePlayerOwnsAlready) {
    // March has 31 days, so win 15 reaches the silver trophy and win 31 the golden one. Everything
    // is unlocked below, and each should pay its prize in coins.
    for (const auto& [wins, prize] : {std::pair{15, 500}, {31, 1000}}) {
        DailyPlayer player;
        player.openCalendar();
        for (auto& [id, skin] : dataManager().ShopData.pipeSkinDatas) {
            skin.unlocked = true;
        }
        for (auto& [id, background] : dataManager().ShopData.backgroundDatas) {
            background.unlocked = true;
        }
        // Puts the count one short of the trophy, so a single win reaches it. The calendar is
        // opened first because ThisMonth is dereferenced here.
        dailyRecord().ThisMonth->Wins = wins - 1;
        const int coins = dataManager().UserData.Coins;
        player.startDay();
        player.win();
        EXPECT_TRUE(player.hasText(fmt::format("x{}", prize)));
        // Allows the prize plus the usual 15 to 30 coins for a win: for the prize of 500, a gain
        // of 515 to 530.
        EXPECT_NEAR(dataManager().UserData.Coins - coins - prize, 22.5, 7.5);
    }
}

TEST(DailyChallengeTest, TheGridFitsEveryShapeOfMonth) {
    struct Case {
        Date today;
        int firstCell;
        int level;
    };
    // Weeks start on Sunday, so firstCell is the weekday of the 1st: Sunday is 0, Saturday 6,
    // Friday 5. The level is the day of the year, as in 31 + 28 + 1 = 60 for 1 March 2026 and 366
    // at the end of a leap year.
    for (const auto& [today, firstCell, level] :
         {Case{{2026, 3, 1}, 0, 60}, {{2026, 8, 31}, 6, 243}, {{2028, 12, 31}, 5, 366}}) {
        SCOPED_TRACE(today.text());
        DailyPlayer player(today);
        player.openCalendar();
        for (int index = 0; index < CalendarCtrl::kCellCount; ++index) {
            // With firstCell = 6, cell 6 gives day 1 and cell 0 gives day -5, which must be
            // invisible and have nothing to tap. The limit of 31 fits because all three months
            // have 31 days.
            const int day = index - firstCell + 1;
            const bool inMonth = day >= 1 && day <= 31;
            EXPECT_EQ(player.cell(index).cg->alpha(), inMonth ? 1 : 0);
            EXPECT_EQ(player.cell(index).Cg_Select->alpha(), day == today.day ? 1 : 0);
            EXPECT_EQ(player.canTap(fmt::format("Day{}", day)), inMonth && day <= today.day);
        }
        EXPECT_FALSE(player.canTap("Cell") || player.canTap("Undo"));
        player.startDay();
        EXPECT_EQ(player.board().level, level);
        player.win();
    }
}

TEST(DailyChallengeTest, LookingThroughThePagesLeavesALevelInPlayAsItWas) {
    DailyPlayer player;
    player.start();
    // Changes the board from its starting state, so a level that was reloaded on the way back
    // would show up in the last comparison.
    player.move(1, static_cast<int>(player.board().tubes.size()));
    const Tubes inPlay = player.board().tubes;
    player.tap("DailyChallenge");
    player.waitUntilOpen(kCalendar);
    player.tap("Btn_Trophies");
    EXPECT_TRUE(player.hasText("Gold trophy"));
    EXPECT_FALSE(player.canTap("Btn_Start") || player.canTap("Day1"));
    player.tap("Btn_Challenges");
    EXPECT_TRUE(player.canTap("Btn_Start"));
    player.tap("Btn_Back");
    player.wait(0.5);
    EXPECT_EQ(player.board().tubes, inPlay);
}

TEST(DailyChallengeTest, AnEarlierDayStaysLockedUntilItsAdPaysOut) {
    DailyPlayer player;
    player.openCalendar();
    player.tap("Day2");
    player.tap("Btn_Unlock");
    player.watchAd(false);
    EXPECT_TRUE(player.canTap("Btn_Unlock"));
    player.wait(5);
    player.unlockDay(2);

    // Day 2 was unlocked but not won. After the relaunch it must offer Btn_Start without another
    // ad, which shows that the unlock was stored.
    player.relaunch();
    player.openCalendar();
    player.tap("Day2");
    EXPECT_TRUE(player.canTap("Btn_Start"));
}

TEST(DailyChallengeTest, WithoutAdsNothingUnlocksAndALossIsFinal) {
    DailyPlayer player({2026, 3, 5}, {"ads=none"});
    player.openCalendar();
    player.tap("Day2");
    player.tap("Btn_Unlock");
    player.wait(0.6);
    EXPECT_TRUE(player.hasText("No ad is available") && player.canTap("Btn_Unlock"));

    // Day 2 is still selected, so today has to be chosen again before it can be started.
    player.tap("Day5");
    player.startDay();
    const Tubes level = player.board().tubes;
    player.useUpMoves();
    // With no ad to pay for a revive, the loss skips the revive form and opens the lose form
    // directly.
    player.waitUntilOpen(kLoseForm);
    EXPECT_EQ(player.game().loseReasonName(), "move");
    player.tap("Btn_Restart");
    player.wait(0.5);
    EXPECT_EQ(player.board().tubes, level);
    player.win();
}

TEST(DailyChallengeTest, OneReviveIsOfferedAndASecondLossLeadsBackToTheCalendar) {
    DailyPlayer player;
    player.openCalendar();
    player.startDay();
    const int allowed = player.game().daily->MaxMove;
    player.useUpMoves();
    player.waitUntilOpen(kReviveForm);
    EXPECT_TRUE(player.hasText("+3 moves and +30s"));
    player.tap("Btn_Yes");
    player.watchAd(false);
    player.wait(5);
    // An ad that did not pay leaves the offer standing, so the same button must work again.
    player.tap("Btn_Yes");
    player.watchAd();
    // All moves are used and three are added: with 20 allowed, the label would read "20 / 23".
    EXPECT_TRUE(player.hasText(fmt::format("{} / {}", allowed, allowed + 3)));

    // Depending on whether the number of moves was odd or even, the travelling unit rests in tube
    // 2 or 3, so tube 1 pours into the empty one. Two of the three extra moves remain, and the
    // second loss must come from the clock.
    player.move(1, player.board().tubes[1].empty() ? 2 : 3);
    player.waitUntilOpen(kLoseForm, 200);
    EXPECT_EQ(player.game().loseReasonName(), "time");
    player.tap("Btn_Back");
    player.waitUntilOpen(kCalendar);
    EXPECT_TRUE(player.canTap("Btn_Start") && player.hasText("0/31"));
}

TEST(DailyChallengeTest, TheBackKeyLeadsFromALossToThePlayersOwnLevel) {
    DailyPlayer player;
    player.openCalendar();
    const Tubes ownLevel = player.board().tubes;
    player.startDay();
    player.useUpMoves();
    // One press of the back key closes one form, and the loop expects the next in this order. The
    // last press closes the calendar itself.
    for (const char* form : {kReviveForm, kLoseForm, kCalendar}) {
        player.waitUntilOpen(form);
        player.back();
    }
    player.wait(0.5);
    EXPECT_FALSE(player.isOpen(kCalendar));
    EXPECT_EQ(player.board().level, PipePlayer::kLevel);
    EXPECT_EQ(player.board().tubes, ownLevel);
    EXPECT_TRUE(player.tube(1) && player.canTap("Setting"));
}

TEST(DailyChallengeTest, AWinAfterTheAnswerEarnsNoCrown) {
    DailyPlayer player;
    player.openCalendar();
    player.startDay();
    GameState::tipHint.SetValue(1);
    player.tap("ShowAnswer");
    EXPECT_FALSE(player.canTap("Back"));
    // The answer is a playback that leaves the level unsolved, so the player can win only after it
    // has ended.
    player.waitUntil([&] { return !player.game().isReplaying(); }, "the playback's end", 150);
    player.win();
    player.leaveEndScreen("Btn_Next");
    // The two counters part here: the win counts as 1/31 while the crowns stay at 0/31.
    EXPECT_TRUE(player.hasText("1/31") && player.hasText("0/31"));
    EXPECT_EQ(player.cell(4).Cg_Crown->alpha(), 0);
}

} // namespace
} // namespace vialmix
