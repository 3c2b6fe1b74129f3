#pragma once

#include "economy/shop/SkinKind.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The "something new" badges on the skin shop's button and tabs. One comes up for a gift, and once
/// by itself when the coins first reach its kind's price. Any badge node may be absent.
class TipCtr : public Behaviour {
public:
    static inline Handle<TipCtr> instance;

    static constexpr std::string_view ballTipKey = "ball_tip_key";
    static constexpr std::string_view bottleTipKey = "bottle_tip_key";
    static constexpr std::string_view bgTipKey = "bg_tip_key";
    static constexpr std::string_view gzTipKey = "gz_tip_key";

    Node* shop = nullptr;
    Node* ball = nullptr;
    Node* bottle = nullptr;
    Node* bg = nullptr;
    Node* gz = nullptr;
    /// Those of the shop with the overlay page.
    Node* ball_ct = nullptr;
    Node* bottle_ct = nullptr;
    Node* bg_ct = nullptr;

    /// The player has been given an item of that kind.
    void flag(SkinKind kind);
    void GetNewEmoji() { flag(SkinKind::Ball); }
    void GetNewBottle() { flag(SkinKind::Bottle); }
    void GetNewBg() { flag(SkinKind::Background); }
    void GetNewGz() { flag(SkinKind::Overlay); }

    /// The player has looked at that kind's page.
    void markSeen(SkinKind kind);
    void BallClick() { markSeen(SkinKind::Ball); }
    void BottleClick() { markSeen(SkinKind::Bottle); }
    void BgClick() { markSeen(SkinKind::Background); }
    void GzClick() { markSeen(SkinKind::Overlay); }

    void CheckTips();

private:
    void onEnable() override;
    void onStart() override { CheckTips(); }
    void onUpdate(float) override { CheckTips(); }

    /// Returns whether the kind's badge is up.
    bool check(SkinKind kind);
    Node* badgeOf(SkinKind kind) const;
};

} // namespace vialmix
