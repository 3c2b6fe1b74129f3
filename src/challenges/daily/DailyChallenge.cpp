/*
 * Registers the builders of the daily challenge's four forms with the form stack, and attaches a
 * listener that routes daily wins to the record. The listener sits on the scene's services, so it
 * does not depend on a form having been built.
 */
#include "challenges/daily/DailyChallenge.h"

#include "challenges/daily/DailyRecord.h"
#include "challenges/daily/calendar/CalendarView.h"
#include "challenges/daily/calendar/DailyChallengeCalendarUIForm.h"
#include "challenges/daily/outcome/OutcomeViews.h"
#include "ui/forms/UIManager.h"
#include "ui/game/GameEvents.h"

namespace vialmix {

namespace {

/// Hears of a win also before the calendar has been opened, as when the debug panel plays a day.
class DailyWinListener : public Behaviour {
    void onWake() override { gameEvents().dailyWon.connect(this, &DailyWinListener::record); }

    void record(bool canCrown) {
        // A win takes one of two paths: an existing calendar receives it through SelectDayPass,
        // otherwise it goes straight to the record. Doing both here could count one win twice.
        if (const auto calendar = DailyChallengeCalendarUIForm::instance) {
            calendar->SelectDayPass(canCrown);
        } else {
            recordDailyWin(canCrown);
        }
    }
};

} // namespace

void addDailyChallenge(PlayScene& scene) {
    scene.services.attach<DailyWinListener>();
    scene.forms->addTemplate(UIFormEnum::DailyChallengeCalendarUIForm, buildCalendarForm);
    scene.forms->addTemplate(UIFormEnum::DailyChallengeEndScreenUIForm, buildDailyEndScreen);
    scene.forms->addTemplate(UIFormEnum::DailyChallengeLoseUIForm, buildDailyLoseForm);
    scene.forms->addTemplate(UIFormEnum::DailyChallengeReviveUIForm, buildDailyReviveForm);
}

} // namespace vialmix
