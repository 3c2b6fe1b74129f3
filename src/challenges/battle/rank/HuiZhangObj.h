#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Image;

/// Assembles a badge from its pieces each time it is shown, and then sways it. The numbered nodes
/// are markers, which give a piece's positions or rotations.
class HuiZhangObj : public Behaviour {
public:
    /// The root, and the two ends of its sway.
    Node *p{}, *p1{}, *p2{};
    /// The two base pieces, which pop in.
    Node *di{}, *di2{};
    /// The pieces that slide, with their start and end. `downn` may be none.
    Node *up{}, *up1{}, *up2{};
    Node *down{}, *down1{}, *down2{};
    Node *downn{}, *downn1{}, *downn2{};
    /// The pieces that swing, with their start, first swing, second swing and rest.
    Node *left{}, *left1{}, *left2{}, *left3{}, *left4{};
    Node *right{}, *right1{}, *right2{}, *right3{}, *right4{};
    /// Further pieces that swing with their side, and their starts.
    std::vector<Node*> lefts, lefts_ori;
    std::vector<Node*> rights, rights_ori;
    /// The emblem, which fills up.
    Image* logo = nullptr;

    /// When clear, the badge is shown finished and still.
    bool autoAct = true;
    /// Seconds: the beat of the reveal, and one leg of the sway.
    float f = 0.045f;
    float f2 = 1.5f;

    void InitObj(bool act);

private:
    void onEnable() override;

    Routine Act();
    Routine Act2();
    void takeApart();
    void showFinished();
    void slideIn(Node* piece, const Node* end) const;
    void showSides();
    void swingSides(const Node& leftMarker, const Node& rightMarker, float duration);
    void stopTweens() const;

    /// The running tweens of the root's sway and of the two sides.
    Tween t1, t2, t3;
};

} // namespace vialmix
