#include "ui/theme/Pictures.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/skins/SkinItem.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Bleed.h"
#include "engine/widgets/Image.h"
#include "ui/motion/UIZhuanQuanTool.h"
#include "ui/theme/Boxes.h"
#include "ui/theme/Palette.h"

namespace vialmix::theme {
namespace {

constexpr Vec2 kBackgroundSize{540, 1200};

// Grey by brightness, darkened and cooled towards the violet of the cards, so that it reads as not
// yet earned, not as silver, and the coloured part stands out.
constexpr const char* kGreyedSource = R"(
vec4 shade(vec4 color, vec2 place, vec2 uv1) {
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(grey * vec3(0.52, 0.52, 0.66), color.a);
}
)";

/// How the plates whose names start with `prefix` are sliced.
struct Slicing {
    std::string_view prefix;
    /// Pixels that are not stretched at the sides, and at the top and the bottom.
    Vec2 border;
    /// The ends grow with the height, as those of a capsule must.
    bool scalesWithHeight = false;
};

constexpr std::array kSlicings{
    Slicing{"ui/button", {56, 56}},        Slicing{"ui/panel_shadow", {120, 120}},
    Slicing{"ui/panel", {88, 88}},         Slicing{"ui/toast", {52, 52}},
    Slicing{"ui/ribbon", {100, 80}, true}, Slicing{"ui/pill", {40, 40}, true},
    Slicing{"ui/badge", {32, 32}, true},   Slicing{"ui/progress", {28, 28}, true},
};

Slicing slicingOf(std::string_view name) {
    for (const Slicing& slicing : kSlicings) {
        if (name.starts_with(slicing.prefix)) {
            return slicing;
        }
    }
    return {name, {44, 44}};
}

/// Keeps a background just large enough to cover its node. A landscape covers only the canvas, and
/// beside the canvas of a wide window it goes on mirrored, so that its land reaches the window's
/// sides: widened to the window's shape, it would show nothing but sky.
class Cover : public Behaviour {
public:
    explicit Cover(Image& picture, std::vector<Image*> sides = {})
        : picture_(picture), sides_(std::move(sides)) {}

private:
    void onEnable() override {
        onRectChanged();
        onUpdate(0);
    }
    // The player's background may change at any time.
    void onUpdate(float) override {
        for (Image* side : sides_) {
            side->setSprite(picture_.sprite()).setColor(picture_.color());
        }
    }
    void onRectChanged() override {
        const Vec2 frame = node().rect().size();
        const float covered = sides_.empty() ? frame.x : std::min(frame.x, kCanvasSize.x);
        const Vec2 scale = Vec2(covered, frame.y) / kBackgroundSize;
        const Vec2 size = kBackgroundSize * std::max(scale.x, scale.y);
        picture_.node().setSize(size);
        const float width = std::max(frame.x - size.x, 0.0f) / 2;
        for (std::size_t side = 0; side < sides_.size(); ++side) {
            const float direction = side == 0 ? -1.0f : 1.0f;
            sides_[side]
                ->node()
                .setSize({width, size.y})
                .setPosition({direction * (size.x + width) / 2, 0})
                .setActive(width > 0);
        }
    }

    Image& picture_;
    /// The left and the right one of a landscape.
    std::vector<Image*> sides_;
};

Image& mirroredSide(Node& frame, std::string name) {
    Image& side = frame.add(std::move(name)).attach<Image>();
    side.node().setScale({-1, 1});
    return side;
}

} // namespace

Image& picture(Node& parent, const std::string& name, const Slot& slot, Color tint) {
    Node& node =
        pointsAlongTheLine(name) ? mirrorImage(parent, name, slot) : box(parent, name, slot);
    return node.attach<Image>(Sprite(name)).setKeepAspect(true).setColor(tint);
}

bool pointsAlongTheLine(const std::string& name) {
    static const std::set<std::string, std::less<>> kPointing{
        "icons/back", "icons/forward", "icons/next", "icons/previous",
        "icons/skip", "icons/undo",    "icons/quit"};
    return kPointing.contains(name);
}

Image& greyed(Image& picture) {
    static const auto material = std::make_shared<Material>(kGreyedSource);
    return picture.setMaterial(material);
}

bool isLineIcon(const std::string& name) {
    return name.starts_with("icons/");
}

Image& plate(Node& parent, const std::string& name, const Slot& slot, Color tint) {
    return setPlate(box(parent, name, slot).attach<Image>(), name).setColor(tint);
}

Image& setPlate(Image& image, const std::string& name) {
    // An image shrinks its borders until they fit, so too large a scale gives exactly its height.
    constexpr float kAsLargeAsFits = 100;
    const Slicing slicing = slicingOf(name);
    const Vec2 border = slicing.border;
    return image.setSprite(Sprite(name))
        .setSliced({border.x, border.y, border.x, border.y})
        .setBorderScale(slicing.scalesWithHeight ? kAsLargeAsFits : 1);
}

Image& background(Node& parent) {
    Image& image = background(parent, {});
    image.node().attach<SkinItem>(SkinType::bg);
    return image;
}

Image& background(Node& parent, const std::string& name) {
    Node& frame = sheet(parent, "Background");
    frame.attach<Bleed>();
    Image& image = frame.add("Picture").attach<Image>(Sprite(name));
    // Only the landscapes, the player's backgrounds among them, have land to carry on.
    if (name.empty() || name.starts_with("backgrounds/")) {
        frame.attach<Cover>(image, std::vector{&mirroredSide(frame, "LeftSide"),
                                               &mirroredSide(frame, "RightSide")});
    } else {
        frame.attach<Cover>(image);
    }
    return image;
}

Node& medallion(Node& parent, const std::string& icon, Vec2 position, float diameter) {
    constexpr float kIconShare = 0.5f;
    Node& disc = picture(parent, "ui/medallion", {position, Vec2(diameter)}).node();
    picture(disc, icon, {{0, diameter * 0.02f}, Vec2(diameter * kIconShare)});
    return disc;
}

Image& rays(Node& parent, Vec2 position, float diameter) {
    constexpr float kSecondsPerTurn = 24;
    Image& beams =
        picture(parent, "ui/rays", {position, Vec2(diameter)}, palette::kGold.withAlpha(0.9f));
    beams.node().attach<UIZhuanQuanTool>().perSecond = -1 / kSecondsPerTurn;
    return spillIfWide(beams);
}

Image& spillIfWide(Image& art) {
    // Each change between what bleeds and what does not ends a draw call.
    if (art.node().size().x > kCanvasSize.x) {
        art.node().attach<Bleed>(Bleed::Size::Own);
    }
    return art;
}

Image& glow(Node& parent, const Slot& slot, Color tint) {
    return spillIfWide(picture(parent, "ui/glow", slot, tint));
}

Node& noticeDot(Node& parent, std::string name) {
    const Slot corner{{-12, -12}, {44, 44}, Anchor::TopRight};
    return picture(parent, "ui/notice_dot", corner).node().setName(std::move(name));
}

Node& hand(Node& parent, std::string name, Vec2 fingertip) {
    constexpr Vec2 kTipInPicture{0.37f, 0.96f};
    Node& glove = picture(parent, "ui/hand", {fingertip, {168, 208}}).node();
    return glove.setName(std::move(name)).setPivot(kTipInPicture);
}

} // namespace vialmix::theme
