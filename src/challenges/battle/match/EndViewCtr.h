#pragma once

#include "challenges/battle/match/DuelViewCtr.h"

namespace vialmix {

/// The result view: both profiles after the match, dressed as a win or a loss.
class EndViewCtr : public DuelViewCtr {
public:
    /// The start and the end of each half, for each outcome.
    Node *bg11_win{}, *bg12_win{}, *bg11_lose{}, *bg12_lose{};
    Node *bg21_win{}, *bg22_win{}, *bg21_lose{}, *bg22_lose{};
    /// The heading and the winner's crown, for each outcome.
    Node *win1{}, *win2{};
    Node *lose1{}, *lose2{};

    void Init();
    void Init_AiInfo();

private:
    void onEnable() override;
};

} // namespace vialmix
