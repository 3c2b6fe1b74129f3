#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vialmix {

/// A shower of coins that fly along curves to the balance label, each time its node is shown.
class CoinFlyCtr : public Behaviour {
public:
    /// Seconds after which the shower hides itself.
    float time = 2;
    /// Seconds that one coin flies.
    float _times = 0.9f;
    int _pointCount = 5;
    /// The coins' home, and the middle of the area in which their curves bend.
    Node* coinObj = nullptr;
    Node* startObj = nullptr;
    /// Put on the icon of the balance label whenever the shower starts.
    Node* endObj = nullptr;
    std::vector<Node*> coins;
    /// Half the side of that area, in world units.
    float k = 2;

    void Hide() { node().setActive(false); }

    static Vec2 Bezier2(Vec2 startPos, Vec2 controlPos, Vec2 endPos, float t);
    static Vec2 Bezier3(Vec2 startPos, Vec2 controlPos1, Vec2 controlPos2, Vec2 endPos, float t);

private:
    void onEnable() override;
    void onDisable() override;

    Routine launchCoins();
    Routine hideCoins();
    void DoAnim(Node& coin, Vec2 controlPos) const;
    /// Without its start point.
    std::vector<Vec2> Bezier2Path(Vec2 startPos, Vec2 controlPos, Vec2 endPos) const;
    void sendHome(Node& coin) const;
};

} // namespace vialmix
