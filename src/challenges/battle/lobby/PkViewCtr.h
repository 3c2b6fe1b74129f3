#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vialmix {

class Image;
class Text;

/// The battle lobby. Showing it puts the game into battle mode, and only its close button ends
/// that.
class PkViewCtr : public Behaviour {
public:
    static inline Handle<PkViewCtr> instance;

    /// The badge and the coming reward, for each tier.
    std::vector<Node*> rankObjs;
    std::vector<Node*> nextRewards;
    Image* tx = nullptr;
    Text* selfName = nullptr;
    Text* totalCount = nullptr;
    Text* winRate = nullptr;
    /// Shown while a reward waits to be claimed.
    Node* rewardTip = nullptr;

    /// Shows the player's profile as it is now.
    void Init();
    void OnClosePkView();
    void PK();

private:
    void onEnable() override;
    void onUpdate(float dt) override;
};

} // namespace vialmix
