/*
 * Answers which test groups are on, from one shared instance. onStart publishes that instance,
 * fixes most groups in code, takes the water group from the settings and schedules InvokeSkin. The
 * V32 and V33 switches read their group through `instance`, so they need a controller that has
 * started; V35IsBg and CheckContrastNoInternet read the system language and stored values and do
 * not depend on it.
 */
#include "core/state/ContrastTestCtr.h"

#include <algorithm>
#include <initializer_list>

#include "core/localisation/LanguageCtr.h"
#include "core/skins/SkinCtr.h"
#include "core/state/GameState.h"
#include "platform/Settings.h"

namespace vialmix {

namespace {

constexpr TimerName kInvokeSkinCall{"InvokeSkin"};

using SkinRoll = ContrastTestType_skinRoll;

constexpr float kSkinDelay = 0.2f;

bool skinRollIsOneOf(std::initializer_list<SkinRoll> groups) {
    return std::ranges::count(groups, ContrastTestCtr::instance->_contrastTestType_skinRoll) > 0;
}

} // namespace

bool ContrastTestCtr::V32IsSpinAct() {
    return skinRollIsOneOf(
        {SkinRoll::contrast, SkinRoll::contrast_actAndShop, SkinRoll::contrast_all});
}

bool ContrastTestCtr::V32IsShop() {
    return skinRollIsOneOf(
        {SkinRoll::contrast_shop, SkinRoll::contrast_actAndShop, SkinRoll::contrast_all});
}

bool ContrastTestCtr::V32IsFirst() {
    return skinRollIsOneOf({SkinRoll::contrast_first, SkinRoll::contrast_all});
}

bool ContrastTestCtr::V32Is3() {
    return skinRollIsOneOf({SkinRoll::contrast_all, SkinRoll::contrast_3});
}

// The three water switches compare for equality, so at most one is true: in contrast_waterAll only
// V33IsWaterAll answers true.
bool ContrastTestCtr::V33IsWaterBtn() {
    return instance->_contrastTestType_v33 == ContrastTestType_v33::contrast_waterBtn;
}

bool ContrastTestCtr::V33IsWaterIn() {
    return instance->_contrastTestType_v33 == ContrastTestType_v33::contrast_waterIn;
}

bool ContrastTestCtr::V33IsWaterAll() {
    return instance->_contrastTestType_v33 == ContrastTestType_v33::contrast_waterAll;
}

bool ContrastTestCtr::V35IsBg() {
    return LanguageCtr::GetSystemLanguage() == "Indonesian";
}

bool ContrastTestCtr::CheckContrastNoInternet() {
    // Either sign is enough. GameWhData adds the current launch to the count as it wakes, so after
    // that a first launch reads 1 and a second one, reading 2, passes.
    return plainStore().has(kLevelPlayingKey) || GameState::appLaunchCount.GetValue() > 1;
}

void ContrastTestCtr::onStart() {
    instance = this;
    _contrastTestType_hint = ContrastTestType_Hint::contrast;
    _contrastTestType_bottle = ContrastTestType_Bottle::contrast;
    _contrastTestType_ball = ContrastTestType_Ball::contrast;
    _contrastTestType_wh = ContrastTestType_Wh::contrast;
    _contrastTestType_v30 = ContrastTestType_v30::contrast_spin10;
    _contrastTestType_5 = ContrastTestType_5::contrast_A;
    // This group is in the list of each V32 switch, so all four answer true from here on.
    _contrastTestType_skinRoll = SkinRoll::contrast_all;
    _contrastTestType_full = ContrastTestType_Full::contrast_new;
    _contrastTestType_noInternet = ContrastTestType_NoInternet::contrast;
    _contrastTestType_bg = ContrastTestType_Bg::none;
    _contrastTestType_wh2 = ContrastTestType_Wh2::none;
    // 3, 4 and 5 turn on one water switch each; any other number turns on none.
    _contrastTestType_v33 = static_cast<ContrastTestType_v33>(settings().integer("water_group"));
    invoke(kInvokeSkinCall, kSkinDelay, &ContrastTestCtr::InvokeSkin);
}

void ContrastTestCtr::InvokeSkin() {
    if (SkinCtr::instance) {
        SkinCtr::instance->InitBallSkin_Ct();
    }
}

} // namespace vialmix
