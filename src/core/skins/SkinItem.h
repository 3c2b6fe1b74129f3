#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

class Image;
class SkinCtr;

enum class SkinType {
    ball,
    bottle,
    bg,
    color,
    other,
    bottleLight,
    gz,
    bottle_five,
    bottleLight_five,
    gz_five,
    bottle_three,
    bottleLight_three,
    bottleColor_water,
    bottleColor_water_fade,
};

/// Paints the image or the text of its node with the selected skin, for as long as it is enabled.
class SkinItem : public Behaviour {
public:
    /// What a ball item asks of its ball.
    struct BallLook {
        int colour = 0;
        bool hidden = false;
    };

    explicit SkinItem(SkinType type) : skinType(type) {}
    /// A `ball` item.
    explicit SkinItem(std::function<BallLook()> look)
        : skinType(SkinType::ball), ballLook(std::move(look)) {}
    /// A `color` item.
    SkinItem(Color onDark, Color onLight)
        : skinType(SkinType::color), color_dark(onDark), color_light(onLight) {}
    /// An `other` item.
    SkinItem(Sprite onDark, Sprite onLight)
        : skinType(SkinType::other),
          sprite_dark(std::move(onDark)),
          sprite_light(std::move(onLight)) {}

    SkinType skinType;
    int ballIndex = 0;
    std::function<BallLook()> ballLook;
    Color color_dark;
    Color color_light;
    Sprite sprite_dark;
    Sprite sprite_light;
    /// Seconds of each half of the fade of `WhChange`.
    float whActTime = 0.2f;

    void UpdateAll();
    /// Repaints a ball that was hidden or revealed.
    void WhChange(bool isNeedAct);

private:
    void onEnable() override;
    void onDisable() override;

    std::vector<Signal<>*> eventsOf(SkinCtr& skins) const;
    void paintPicture(const SkinCtr& skins);
    void paintColour(const SkinCtr& skins);
    /// No picture for the kinds that only colour.
    Sprite picture(const SkinCtr& skins, bool bonusLevel) const;

    Image* img = nullptr;
};

} // namespace vialmix
