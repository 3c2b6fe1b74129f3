#pragma once

#include "core/state/SceneNumber.h"
#include "engine/scene/Node.h"
#include "platform/PerLaunch.h"

namespace vialmix {

class CanvasGroup;

/// The cover under which one game scene gives way to the other: it fades in with the logo of the
/// scene to come, and that scene's own cover fades out again.
class LoadNewSceneActTool : public Behaviour {
public:
    enum class LoadType { none, emojiToWater, waterToEmoji };

    static inline Handle<LoadNewSceneActTool> instance;
    /// The pending switch, which outlives the scene.
    static inline PerLaunch<LoadType> loadType{LoadType::none};

    /// True in the ball scene.
    bool isEmojiScene = true;
    /// The cover, which holds both logos.
    CanvasGroup* bg = nullptr;
    Node* logo_emoji = nullptr;
    Node* logo_water = nullptr;
    /// Seconds of each fade.
    float time = 0.5f;

    /// Starts that switch, unless this scene is already being left.
    void request(LoadType type);
    /// Plays this scene's half of the pending switch, or clears the cover.
    void CheckAct();

private:
    void onEnable() override;

    void EmojiToWater_Out() { leave(logo_water, kWaterScene); }
    void EmojiToWater_In() { arrive(logo_water); }
    void WaterToEmoji_Out() { leave(logo_emoji, kBallScene); }
    void WaterToEmoji_In() { arrive(logo_emoji); }
    void leave(const Node* logo, int scene);
    void arrive(const Node* logo);
    void cover(const Node* logo, float alpha) const;
    void Clear() const;

    bool leaving_ = false;
};

} // namespace vialmix
