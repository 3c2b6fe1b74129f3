/*
 * Keeps one node's picture and tint in step with the skin registry. Enabling finds the image,
 * paints at once and connects `UpdateAll` to the signals that matter to the item's kind; each
 * signal then repaints both from the registry's current state, and disabling disconnects them. The
 * registry must be enabled before its items, because enabling an item uses `SkinCtr::instance`
 * without a check.
 */
#include "core/skins/SkinItem.h"

#include <array>

#include "core/skins/SkinCtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {
namespace {

/// The glass of the pouring bottles, by background.
constexpr std::array<Color, skinPictures::kBackgroundCount> colors{
    Color::hex(0x8d8fa7), Color::hex(0xa881bc), Color::hex(0xf0cbcf), Color::hex(0x8ab8c7),
    Color::hex(0x97e8f7), Color::hex(0xbcfdfc), Color::hex(0xfff3d1)};

constexpr float kBottleAlphaOnDark = 0.8f;

bool isHighlight(SkinType type) {
    return type == SkinType::bottleLight || type == SkinType::bottleLight_five ||
           type == SkinType::bottleLight_three;
}

} // namespace

void SkinItem::onEnable() {
    img = node().get<Image>();
    if (ballLook) {
        // The colour is taken only on enabling, while `hidden` is asked anew at each repaint.
        ballIndex = ballLook().colour;
    }
    UpdateAll();
    for (Signal<>* event : eventsOf(*SkinCtr::instance)) {
        event->connect(this, &SkinItem::UpdateAll);
    }
}

void SkinItem::onDisable() {
    SkinCtr* skins = SkinCtr::instance.get();
    // The registry may be gone before its items when a scene is torn down; there is then nothing
    // to disconnect from.
    if (!skins) {
        return;
    }
    if (img && isHighlight(skinType)) {
        // Passing false puts back the highlight of the selected skin, so that a `bottleLight` item
        // does not keep its bonus picture while disabled.
        img->setSprite(picture(*skins, false));
    }
    for (Signal<>* event : eventsOf(*skins)) {
        event->disconnect(this);
    }
}

std::vector<Signal<>*> SkinItem::eventsOf(SkinCtr& skins) const {
    switch (skinType) {
    case SkinType::ball:
        return {&skins.ChangeBallSkin};
    case SkinType::bottle:
    case SkinType::bottle_five:
    case SkinType::bottle_three:
        // Bottles follow the background as well, because their opacity depends on whether it is
        // light.
        return {&skins.ChangeBottleSkin, &skins.ChangeBgSkin};
    case SkinType::bottleLight:
    case SkinType::bottleLight_five:
    case SkinType::bottleLight_three:
        return {&skins.ChangeBottleSkin};
    case SkinType::gz:
        return {&skins.ChangeBottleSkin, &skins.ChangeGzSkin};
    case SkinType::bg:
    case SkinType::color:
    case SkinType::other:
    case SkinType::bottleColor_water:
    case SkinType::bottleColor_water_fade:
        return {&skins.ChangeBgSkin};
    default:
        return {};
    }
}

void SkinItem::UpdateAll() {
    paintPicture(*SkinCtr::instance);
    paintColour(*SkinCtr::instance);
}

void SkinItem::paintPicture(const SkinCtr& skins) {
    const Sprite sprite = picture(skins, skins.isBonusLevel);
    // An empty sprite marks a kind that is only coloured, so its image keeps the picture it has.
    // `img` is null on a node without an image, such as one with only text.
    if (!img || !sprite) {
        return;
    }
    img->setSprite(sprite);
    if (skinType == SkinType::gz) {
        // Overlay pictures may differ in size, so the image takes the size of the new one.
        img->setNativeSize();
    }
}

// `bonusLevel` is a parameter rather than read from `skins`, so that `onDisable` can ask for the
// ordinary picture during a bonus level. In a bonus level a ball shows its coin even when it is
// hidden.
Sprite SkinItem::picture(const SkinCtr& skins, bool bonusLevel) const {
    switch (skinType) {
    case SkinType::ball:
        if (bonusLevel) {
            return skins.coinSprites[ballIndex];
        }
        return ballLook && ballLook().hidden ? skins.wh : skins.GetBallSkin(ballIndex);
    case SkinType::bottle:
        return bonusLevel ? skins.coinBottleSprite : skins.getBottleSkin();
    case SkinType::bottle_five:
        return skins.getBottleSkin_five();
    case SkinType::bottle_three:
        return skins.getBottleSkin_three();
    case SkinType::bottleLight:
        return bonusLevel ? skins.coinBottleHighLight : skins.getBottleLightSkin();
    case SkinType::bottleLight_five:
        return skins.getBottleLightSkin_five();
    case SkinType::bottleLight_three:
        return skins.getBottleLightSkin_three();
    case SkinType::gz:
        return skins.getGzSkin();
    case SkinType::bg:
        return skins.getBgSkin();
    case SkinType::other:
        return skins.ColorID() == 1 ? sprite_light : sprite_dark;
    default:
        return {};
    }
}

void SkinItem::paintColour(const SkinCtr& skins) {
    const bool onLight = skins.ColorID() == 1;
    const auto tint = [](auto* graphic, Color colour) {
        if (graphic) {
            graphic->setColor(colour);
        }
    };
    switch (skinType) {
    case SkinType::bottle:
        if (skins.isBonusLevel) {
            // The bonus bottle has a picture of its own and keeps the colour its image already
            // has.
            break;
        }
        [[fallthrough]];
    case SkinType::bottle_five:
    case SkinType::bottle_three:
        // On background 3 `ColorID` is 0 and the bottle is drawn at 0.8; on background 4 it is 1
        // and the bottle is opaque.
        tint(img, kWhite.withAlpha(onLight ? 1 : kBottleAlphaOnDark));
        break;
    case SkinType::color:
        tint(img, onLight ? color_light : color_dark);
        tint(node().get<Text>(), onLight ? color_light : color_dark);
        break;
    case SkinType::bottleColor_water:
        // The unchecked index is within bounds because `BgSkinID` gives 0 to 6 and `colors` has an
        // entry for each background.
        tint(img, colors[skins.BgSkinID()]);
        break;
    case SkinType::bottleColor_water_fade:
        tint(img, colors[skins.BgSkinID()].withAlpha(0));
        break;
    default:
        break;
    }
}

// The ball's look must have changed before the call, since an immediate repaint asks for it at
// once. With the fade, the picture is swapped while the image is fully transparent, so the change
// itself is not seen; at 0.2 seconds a half, the whole takes 0.4.
void SkinItem::WhChange(bool isNeedAct) {
    if (!img || SkinCtr::instance->isBonusLevel) {
        return;
    }
    if (!isNeedAct) {
        paintPicture(*SkinCtr::instance);
        return;
    }
    sequence()
        .then(fadeTo(img, 0, whActTime).ease(Ease::Linear))
        .call(this, [this] { paintPicture(*SkinCtr::instance); })
        .then(fadeTo(img, 1, whActTime).ease(Ease::Linear));
}

} // namespace vialmix
