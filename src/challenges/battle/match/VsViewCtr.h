#pragma once

#include "challenges/battle/match/DuelViewCtr.h"

namespace vialmix {

/// The versus view: it starts the level, counts to three, reveals the opponent and starts the race.
class VsViewCtr : public DuelViewCtr {
public:
    std::vector<Node*> rankObjs_ai;
    /// The dial behind the countdown.
    Node* quan = nullptr;
    Text* time = nullptr;
    /// The "VS" mark, and the line that grows behind it.
    Node* vss = nullptr;
    Node* vsLine = nullptr;

    void Init();
    /// Draws the opponent and shows them.
    void Init_AiInfo();

private:
    void onEnable() override;

    Routine Act();
    void showVersusMark(bool shown) const;
};

} // namespace vialmix
