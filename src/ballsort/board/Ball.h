#pragma once

#include <array>

#include "core/skins/SkinPictures.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class AudioSource;
class Image;
class Particles;

enum class Lm_Move_Type { Stay, MoveUp, MoveDown };

/// One of the board's pooled balls. Its lower layer lies behind the glass of the bottles, under
/// the board's common layer, and follows it from there.
class Ball : public Behaviour {
public:
    static constexpr int kPerColour = 4;
    /// The lower layer's scale, for a ball of scale 1.
    static constexpr float kLowerLayerScale = 1.75f;

    explicit Ball(int poolIndex) : index(poolIndex) {}

    const int index;
    Image* img_bottom = nullptr;
    /// The whole ball in front of the glass, while it is outside a bottle.
    Image* img_bottom_withtop = nullptr;
    Image* img_top = nullptr;
    Image* img_wh = nullptr;
    Particles* particle_down = nullptr;
    AudioSource* sound_downOver = nullptr;

    /// The colour, from 0.
    int type() const { return index / kPerColour; }

    /// Whether a question mark hides the colour.
    bool IsWh() const;
    /// The first write of a level decides; after it the ball can only be revealed.
    void SetIsWh(bool hidden);
    /// Hides or reveals it at once.
    void SetIsWhFirst(bool hidden);

    Lm_Move_Type MoveType() const { return moveType; }
    /// Coming to rest after a fall bursts and sounds.
    void SetMoveType(Lm_Move_Type pose);
    void SetLmStay(bool isNeedBottomWithTop);
    /// Comes to rest without any effect.
    void InitLm_BeginPlay();

    /// A ball has one motion at a time: this ends the one before it.
    void startMotion(Tween motion);
    void finishMotion() const { motion_.complete(); }
    /// Ends its motion and rests at that world position.
    void putAt(Vec2 position);

    void PlaySound() const;
    /// Plays the motion frames until the ball comes to rest.
    void BeginAct();
    /// The idle act of a ball skin; none has one.
    void BallAct() {}

private:
    using Frames = std::array<Sprite, skinPictures::kMotionFrameCount>;

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;
    void onLayout() override;

    void takeSkin();
    void showFrame(int frame);
    void showMark(bool hidden);
    void land();
    Routine animate();

    bool isWh = false;
    bool isFirstSetWh = false;
    Lm_Move_Type moveType = Lm_Move_Type::Stay;
    bool upMove = true;
    int act_lm_i = 0;

    Frames lowerFrames_;
    Frames upperFrames_;
    Tween motion_;
    /// The share of its height that it has lost to the last landing.
    float squash_ = 0;
};

} // namespace vialmix
