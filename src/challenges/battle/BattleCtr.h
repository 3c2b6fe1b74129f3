#pragma once

#include <vector>

#include "challenges/battle/PlayerData_Battle.h"
#include "engine/scene/Node.h"

namespace vialmix {

class Image;
class Text;

/// The race against an opponent who completes containers on a schedule, and the booking of its
/// result. The games reach it through `gameEvents()`.
class BattleCtr : public Behaviour {
public:
    static inline Handle<BattleCtr> instance;
    static constexpr const char* fudongKey = "fudong";

    PlayerData_Battle* selfData = nullptr;
    PlayerData_Battle* aiData = nullptr;

    /// The race bar, with a progress bar, a name and an avatar for each side.
    Node* battleObj = nullptr;
    Image* cmpltImg = nullptr;
    Text* cmpltTxt = nullptr;
    Image* cmpltImg_ai = nullptr;
    Text* cmpltTxt_ai = nullptr;
    Image* tx = nullptr;
    Image* tx_ai = nullptr;
    /// Blocks taps while a result is pending.
    Node* mask = nullptr;

    /// Containers that the player has completed.
    int count = 0;
    /// When the opponent completes each container, on the match clock. Empty for a level that gives
    /// no schedule, which the opponent never finishes.
    std::vector<float> times;
    /// Seconds on the match clock.
    float time = 0;
    /// The source and the target of each move of the level's solution, from 0.
    std::vector<int> data_battle_0;
    std::vector<int> data_battle_1;
    /// The match clock stands still.
    bool end = true;
    /// The outcome of the last match.
    bool isWin = false;
    /// Seconds for each step of the schedule.
    float oneStepTime = 4;

    /// The seconds added to the opponent's step: a loss raises it and a win lowers it.
    static float fudong();
    static void SetFudong(float offset);

    const PlayerData_Battle& profile(bool isAi) const { return isAi ? *aiData : *selfData; }

    /// The game has read the battle level. A restart only takes the player back to the start.
    void LoadData(bool isRestart);
    /// Plans the opponent's race.
    void Djs();
    void InvokeBegin();
    void SetOneStepTime();

    /// Counts the match and starts the race.
    void Play();
    void PreSetObjs();
    void GetScore(int score);

    // The first result of a race stands; these do nothing after it.

    /// The player has solved the board.
    void Win_GameManager();
    /// The player resigns.
    void RenShu();
    void Win();
    void Lose();

    void CloseBonusObj() const { battleObj->setActive(false); }
    void WatchAdToGetTili();

private:
    enum class Stage { Idle, Racing, Won, Lost };

    void onWake() override;
    void onEnable() override;
    void onUpdate(float dt) override;

    void readSolution();
    void finish(Stage result);
    bool closeMatch(Stage result);
    float shareOf(std::ptrdiff_t completed) const;

    /// Won and Lost last from the finish until the result is booked.
    Stage stage_ = Stage::Idle;
};

} // namespace vialmix
