#pragma once

#include <string_view>

#include "core/state/ContrastTestTypes.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The groups of the A/B tests and the switches that follow from them. The groups are fixed when
/// it starts; only the water group comes from outside, from the setting "water_group".
class ContrastTestCtr : public Behaviour {
public:
    /// The one that started last.
    static inline Handle<ContrastTestCtr> instance;

    /// Plain-store keys of the ball game's hint and auto-move options.
    static constexpr std::string_view ctHintKey = "is_open_hint";
    static constexpr std::string_view ctAIMoveKey = "is_open_aimove";

    static bool V32IsSpinAct();
    static bool V32IsShop();
    static bool V32IsFirst();
    static bool V32Is3();

    static bool V33IsWaterBtn();
    static bool V33IsWaterIn();
    static bool V33IsWaterAll();

    /// True on a device whose language is Indonesian.
    static bool V35IsBg();

    // Tests that are decided.
    static constexpr bool V33IsBonus() { return true; }
    static constexpr bool V35IsFlip() { return true; }
    static constexpr bool V35IsOne() { return true; }
    static constexpr bool V35IsRank() { return true; }
    static constexpr bool V35IsGz() { return true; }
    static constexpr bool V37IsBattle() { return true; }
    static constexpr bool V37IsAotu() { return true; }
    static constexpr bool V38IsTw() { return true; }
    static constexpr bool V39IsNeedBoostBuyView() { return true; }
    static constexpr bool V39IsBoostBuy() { return true; }
    static constexpr bool V39IsTip() { return true; }
    static constexpr bool V39IsPk() { return false; }
    static constexpr bool V39IsFlipNew() { return true; }
    static constexpr bool V40IsTip() { return false; }
    static constexpr bool V40IsPK() { return true; }

    /// Whether this is a returning player, whom the boot scene keeps waiting for a connection.
    static bool CheckContrastNoInternet();

    /// Where a running test would report its events. No test runs, so they report nothing.
    static void EventCT(std::string_view) {}
    static void EventCtBuyBg2() {}

    ContrastTestType_Hint _contrastTestType_hint{};
    ContrastTestType_Bottle _contrastTestType_bottle{};
    ContrastTestType_Ball _contrastTestType_ball{};
    ContrastTestType_Wh _contrastTestType_wh{};
    ContrastTestType_Full _contrastTestType_full{};
    ContrastTestType_NoInternet _contrastTestType_noInternet{};
    ContrastTestType_Bg _contrastTestType_bg{};
    ContrastTestType_Wh2 _contrastTestType_wh2{};
    ContrastTestType_v30 _contrastTestType_v30{};
    ContrastTestType_5 _contrastTestType_5 = ContrastTestType_5::contrast_All;
    ContrastTestType_skinRoll _contrastTestType_skinRoll{};
    ContrastTestType_v33 _contrastTestType_v33{};
    ContrastTestType_v35 _contrastTestType_v35{};
    ContrastTestType_v37 _contrastTestType_v37{};
    ContrastTestType_v38 _contrastTestType_v38{};
    ContrastTestType_v39 _contrastTestType_v39{};
    ContrastTestType_v40 _contrastTestType_v40{};

protected:
    void onStart() override;

private:
    void InvokeSkin();
};

} // namespace vialmix
