#pragma once

#include <string>
#include <vector>

#include "core/skins/SkinPictures.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// Pictures by id. An id outside the table gives the nearest entry, since ids come from storage.
class SpriteTable {
public:
    SpriteTable() = default;
    /// Entry i is the picture named `nameOf(i)`.
    SpriteTable(int count, const std::function<std::string(int)>& nameOf);

    Sprite operator[](int index) const;
    int size() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_;
};

/// The skin registry of a scene: the four selected skins, their pictures and their change events.
class SkinCtr : public Behaviour {
public:
    static inline Handle<SkinCtr> instance;

    SkinCtr();

    // The selection, read from the plain store each time. An id that names no skin reads as 0.

    int BallSkinID() const;
    void SetBallSkinID(int id);
    /// Also the water scene's pipe skin.
    int BottleSkinID() const;
    void SetBottleSkinID(int id);
    int BgSkinID() const;
    void SetBgSkinID(int id);
    int GzSkinID() const;
    void SetGzSkinID(int id);
    /// 1 on a light background, else 0.
    int ColorID() const;

    // The events of each setter, in the order in which it raises them.

    Signal<> BeforeChangeBallSkin;
    Signal<> ChangeBallSkin;
    Signal<> AfterChangeBallSkin;

    /// The pipe board takes the skin of this id.
    Signal<int> applyPipeSkin;
    Signal<> ChangeBottleSkin;
    Signal<> ChangeGzSkin;
    /// The bottles place their balls anew.
    Signal<> afterChangeBottleSkin;

    Signal<> ChangeBgSkin;
    /// The animated background checks whether it shows.
    Signal<> afterChangeBgSkin;

    /// Kept by the ball controller: a bonus level has balls and bottles of its own.
    bool isBonusLevel = false;

    // The pictures of the selection. Colours count from 0.

    Sprite GetBallSkin(int index) const { return ballSkin.at(BallSkinID())[index]; }
    /// The motion frames of a ball's lower layer; frame 0 is its rest picture.
    SpriteTable GetLmActArr(int lmType) const;
    /// The motion frames of its upper layer.
    SpriteTable GetLmActArr_top(int lmType) const;
    Sprite getBottleSkin() const { return bottleSkin[BottleSkinID()]; }
    Sprite getBottleSkin_five() const { return bottleSkin_five[BottleSkinID()]; }
    Sprite getBottleSkin_three() const { return bottleSkin_three[BottleSkinID()]; }
    Sprite getBottleLightSkin() const { return bottleLightSkin[BottleSkinID()]; }
    Sprite getBottleLightSkin_five() const { return bottleLightSkin_five[BottleSkinID()]; }
    Sprite getBottleLightSkin_three() const { return bottleLightSkin_three[BottleSkinID()]; }
    Sprite getBgSkin() const { return bgSkin[BgSkinID()]; }
    Sprite getGzSkin() const { return gzSkins.at(GzSkinID())[BottleSkinID()]; }
    const SpriteTable& WaterSprites() const { return waterSprites; }
    const SpriteTable& CointSprites() const { return coinSprites; }

    // Hooks of the A/B tests.

    void InitBallSkin_Ct() {}
    void InitBattleSkin_Ct() {}
    void InitBgSkin_Ct();
    void SetGzSprite();

    // The tables.

    /// By ball skin, then colour.
    std::vector<SpriteTable> ballSkin;
    SpriteTable bottleSkin;
    SpriteTable bottleSkin_five;
    SpriteTable bottleSkin_three;
    SpriteTable bottleLightSkin;
    SpriteTable bottleLightSkin_five;
    SpriteTable bottleLightSkin_three;
    SpriteTable bgSkin;
    /// By overlay, then bottle skin.
    std::vector<SpriteTable> gzSkins;
    SpriteTable gzSkin;
    SpriteTable gzSkinNew;
    /// A ball whose colour is hidden.
    Sprite wh;
    SpriteTable coinSprites;
    Sprite coinBottleSprite;
    Sprite coinBottleHighLight;
    SpriteTable coinScoreSprites;
    SpriteTable waterSprites;
    /// Avatars.
    SpriteTable battle_txs;
    /// By tier less one.
    SpriteTable battleBtns;

private:
    void onEnable() override { instance = this; }
};

} // namespace vialmix
