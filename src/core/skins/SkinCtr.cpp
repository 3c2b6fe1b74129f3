/*
 * Builds the tables of picture names once, in the constructor, and answers each look-up by reading
 * the selected id from the plain store and indexing a table with it. The object holds no copy of
 * the selection, so a setter writes to the store first and then raises its signals, whose
 * listeners read the new id back through the getters. The two test hooks replace whole tables and
 * leave the stored ids alone.
 */
#include "core/skins/SkinCtr.h"

#include <algorithm>

#include "core/state/ContrastTestCtr.h"
#include "platform/Preferences.h"

namespace vialmix {
namespace {

using namespace skinPictures;

constexpr std::string_view kBallKey = "ball_skin_id";
constexpr std::string_view kBottleKey = "bottl_skin_id";
constexpr std::string_view kBackgroundKey = "bg_skin_id";
constexpr std::string_view kOverlayKey = "gz_skin_id";

// Of the seven backgrounds, ids 4, 5 and 6 count as light, and `ColorID` gives 1 for them.
constexpr int kFirstLightBackground = 4;
/// The background test offers only this many.
constexpr int kTestBackgroundCount = 6;

// The result lies between 0 and `count` - 1: with a count of 8, a stored 8 or -1 reads as 0.
// `GetBallSkin` and `getGzSkin` rely on this, since they pass the id to `at()`, which throws when
// out of range.
int storedId(std::string_view key, int count) {
    const int id = plainStore().getInt(key);
    return id >= 0 && id < count ? id : 0;
}

SpriteTable bottles(std::string_view variant) {
    return {kBottleSkinCount, [variant](int skin) { return bottle(skin, variant); }};
}

// Capturing `name` by reference works because the `SpriteTable` constructor calls the function at
// once and keeps only the strings; a table that kept the function would be left with a dangling
// reference.
SpriteTable repeated(int count, const std::string& name) {
    return {count, [&name](int) { return name; }};
}

} // namespace

SpriteTable::SpriteTable(int count, const std::function<std::string(int)>& nameOf) {
    for (int index = 0; index < count; ++index) {
        names_.push_back(nameOf(index));
    }
}

Sprite SpriteTable::operator[](int index) const {
    // The empty case comes first because `std::clamp` is undefined when its upper bound, here -1,
    // is below the lower. With 8 entries, index 9 gives entry 7.
    return names_.empty() ? Sprite() : Sprite(names_[std::clamp(index, 0, size() - 1)]);
}

SkinCtr::SkinCtr()
    : bottleSkin(bottles("four")),
      bottleSkin_five(bottles("five")),
      bottleSkin_three(bottles("three")),
      bottleLightSkin(bottles("four_light")),
      bottleLightSkin_five(bottles("five_light")),
      bottleLightSkin_three(bottles("three_light")),
      bgSkin(kBackgroundCount, background),
      gzSkin(repeated(kBottleSkinCount, overlay(0))),
      gzSkinNew(repeated(kBottleSkinCount, overlay(1))),
      wh(kHiddenBall),
      coinSprites(kColourCount, coinBall),
      coinBottleSprite(kCoinBottle),
      coinBottleHighLight(kCoinBottleLight),
      coinScoreSprites(kColourCount, coinScore),
      waterSprites(kColourCount, water),
      battle_txs(kAvatarCount, avatar),
      battleBtns(kBattleTierCount, battleButton) {
    for (int skin = 0; skin < kBallSkinCount; ++skin) {
        ballSkin.emplace_back(kColourCount, [skin](int colour) { return ball(skin, colour); });
    }
    for (int id = 0; id < kOverlayCount; ++id) {
        gzSkins.push_back(repeated(kBottleSkinCount, overlay(id)));
    }
}

int SkinCtr::BallSkinID() const {
    return storedId(kBallKey, kBallSkinCount);
}

// The ids are kept in the store, yet they are this object's state: what a setter stores, its
// getter reads back.
// NOLINTBEGIN(readability-make-member-function-const)
void SkinCtr::SetBallSkinID(int id) {
    plainStore().setInt(kBallKey, id);
    BeforeChangeBallSkin.emit();
    ChangeBallSkin.emit();
    AfterChangeBallSkin.emit();
}

int SkinCtr::BottleSkinID() const {
    return storedId(kBottleKey, kBottleSkinCount);
}

void SkinCtr::SetBottleSkinID(int id) {
    plainStore().setInt(kBottleKey, id);
    // Sends the id as read back, not the argument, so an `id` of 9 reaches the pipe board as 0.
    applyPipeSkin.emit(BottleSkinID());
    ChangeBottleSkin.emit();
    // The overlay tables are indexed by bottle skin too, so overlays must repaint as well.
    ChangeGzSkin.emit();
    afterChangeBottleSkin.emit();
}

int SkinCtr::BgSkinID() const {
    return storedId(kBackgroundKey, kBackgroundCount);
}

void SkinCtr::SetBgSkinID(int id) {
    plainStore().setInt(kBackgroundKey, id);
    ChangeBgSkin.emit();
    afterChangeBgSkin.emit();
}

int SkinCtr::GzSkinID() const {
    return storedId(kOverlayKey, kOverlayCount);
}

void SkinCtr::SetGzSkinID(int id) {
    plainStore().setInt(kOverlayKey, id);
    ChangeGzSkin.emit();
}
// NOLINTEND(readability-make-member-function-const)

int SkinCtr::ColorID() const {
    return BgSkinID() >= kFirstLightBackground ? 1 : 0;
}

SpriteTable SkinCtr::GetLmActArr(int lmType) const {
    // All five frames repeat the selected ball's picture; only the upper layer's names change from
    // frame to frame.
    return repeated(kMotionFrameCount, GetBallSkin(lmType).name());
}

SpriteTable SkinCtr::GetLmActArr_top(int) const {
    return {kMotionFrameCount, glint};
}

void SkinCtr::InitBgSkin_Ct() {
    if (ContrastTestCtr::instance->_contrastTestType_bg == ContrastTestType_Bg::contrast) {
        // The new table is complete before it replaces the old one, which `next` still reads. Ids
        // 0 to 5 then show backgrounds 1, 2, 3, 4, 5 and 0; a second call would shift them once
        // more.
        const auto next = [this](int id) { return bgSkin[(id + 1) % kTestBackgroundCount].name(); };
        bgSkin = SpriteTable(kTestBackgroundCount, next);
    }
}

void SkinCtr::SetGzSprite() {
    if (ContrastTestCtr::instance->_contrastTestType_full == ContrastTestType_Full::contrast_new) {
        gzSkin = gzSkinNew;
    }
}

} // namespace vialmix
