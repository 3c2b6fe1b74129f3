#pragma once

#include <array>

#include "challenges/rank/Rivals.h"
#include "core/skins/SkinCtr.h"
#include "engine/scene/Node.h"
#include "platform/PerLaunch.h"

namespace vialmix {

class RankItem;

/// The player's place in an imaginary world list. Every win from level 5 on improves it, and about
/// every second one shows the player's row climbing past the rivals.
class RankViewCtr : public Behaviour {
public:
    static constexpr const char* rankKey = "rank_key";
    /// Enough for the longest rise, with the rows in sight above and below the player's.
    static constexpr int kRowCount = 29;
    /// The row in front of which the player's own is at home.
    static constexpr int kOwnRow = 2;
    static constexpr int kPodiumPlaces = 3;
    static constexpr float kRowPitch = 141;

    static inline Handle<RankViewCtr> instance;
    /// Follows the stored rank, and lags behind it while a rise is shown.
    static inline PerLaunch<int> rank{0};

    /// Blocks taps while a rise is shown.
    Node* mask = nullptr;
    Node* rankView = nullptr;
    /// The flags: the rivals' by their stored index, the player's by the avatar worn.
    SpriteTable ctySprites{Rivals::kPictureCount, Rivals::flagPicture};
    std::array<RankItem*, kPodiumPlaces> rankItems_123{};
    /// From the bottom up.
    std::array<RankItem*, kRowCount> rankItems{};
    std::array<Vec2, kRowCount> rankItems_orip{};
    RankItem* rankItem_self = nullptr;
    Vec2 rankItem_self_orip{0, 0};
    /// The parent of the rivals' rows, which scrolls.
    Node* allRankItems = nullptr;
    Vec2 allRankItems_ori{0, 0};
    Node* rankViewCloseBtn = nullptr;
    Node* rankViewContinueBtn = nullptr;

    /// At boot: loads the rank, or draws a new player's.
    static void SetRank();
    /// Draws the places that one win gains at the present rank.
    static int GetRankUp();

    /// Shows the rise after a win, if it is that win's turn; the list then leads to the win view.
    bool TryOpenRankView_PassGame();
    void SetRankUpWithoutOpenView();
    void OpenRankViewBtn() const;
    void ContinueToWinView() const;
    /// The view has been shown, by whatever means: fills it for a look around.
    void onViewShown();

private:
    /// Seconds: the pause before a rise, a row's hop or swell, and the climb.
    static constexpr float wait = 0.8f;
    static constexpr float t1 = 0.3f;
    static constexpr float t2 = 1.5f;

    /// Wins since the last rise that was shown.
    static inline PerLaunch<int> passCount{0};

    void onWake() override;
    void onEnable() override { instance = this; }

    void InitRandomList();
    void fillOwnRow(int rowsRaised) const;
    void Save() const;
    Routine Act();
    Routine RankAct() const;
    void climb() const;
    void pushRivalsDown(int newRank) const;
    void stepOntoPodium(int newRank) const;

    Rivals rivals_;
    /// The places gained in the present rise.
    int up = 0;
};

} // namespace vialmix
