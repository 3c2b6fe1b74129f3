/*
 * Builds buttons in layers: makeButton() gives a node its tap area, wobble and sound, bareButton()
 * adds a ButtonFace that remembers the parts, and platedButton() adds a coloured plate. The
 * builders then add the icon first, the words next and the colour last, because the words are laid
 * out against the icon and painting reaches only parts that exist. Later changes of tone, width or
 * caption find the parts again through the ButtonFace on the button's node.
 */
#include "ui/theme/Buttons.h"

#include <array>

#include <glm/common.hpp>

#include "core/audio/ButtonSound.h"
#include "engine/widgets/Mirroring.h"
#include "engine/widgets/TextNeighbours.h"
#include "ui/motion/ButtonClickAnim.h"
#include "ui/theme/Theme.h"

namespace vialmix::theme {
namespace {

/// The lip along a plate's bottom puts the middle of its face this far above the plate's middle.
constexpr float kFaceLift = 8;

// Indexed by Tone, so the order must match the enum: Tone::Grey is 6 and gives "ui/button_grey".
// The assertion below checks only the count.
constexpr std::array kPlateOfTone{"purple", "indigo", "green", "gold",
                                  "red",    "blue",   "grey",  "pale"};
static_assert(kPlateOfTone.size() == static_cast<std::size_t>(Tone::Pale) + 1,
              "a tone without its plate");

/// Knows the parts of a button, and keeps the icon next to words of any length.
class ButtonFace : public Behaviour {
public:
    // Null on link and close buttons, which must not be given to setTone().
    Image* plate = nullptr;
    Image* icon = nullptr;
    Text* words = nullptr;
    bool iconGivesWay = true;

    void addIcon(Node& parent, const std::string& name, float side, float lift) {
        icon = &picture(parent, name, {{0, lift}, Vec2(side)});
    }

    /// The words take the room that the icon leaves, so that the two together are centred.
    void addWords(Node& parent, const Phrase& phrase, Vec2 room, float fontSize) {
        room_ = room;
        words = &label(parent, phrase, {{0, icon->node().position().y}, room}, fontSize);
        makeRoom();
    }

    /// The words keep their margins inside a button that was made wider or narrower.
    void setWidth(Node& node, float width) {
        // The room changes by the same amount as the button: a 380 wide button with 324 for its
        // words, made 620 wide, leaves them 564.
        room_.x += width - node.size().x;
        node.setSize({width, node.size().y});
        makeRoom();
    }

    void paint(Color ink) const {
        if (icon) {
            // Line icons take the ink of the words; other pictures keep their own colours under
            // white.
            icon->setColor(isLineIcon(icon->sprite().name()) ? ink : kWhite);
        }
        if (words) {
            const bool casts = plate && ink == kWhite;
            // The shadow is set to clear instead of left alone, so that a button going from purple
            // to gold loses the one it had.
            words->setColor(ink).setShadow(casts ? palette::kTextShadow : kWhite.withAlpha(0),
                                           {0, -3});
        }
    }

private:
    static constexpr float kGap = 18;

    /// Words that would have to shrink far beside the icon take its room as well, so that a long
    /// translation is not shown much smaller than the buttons beside it. An ad's mark stays.
    void makeRoom() {
        // Text and language together mark what this layout was made for; onUpdate() compares them,
        // because the caption may be set from outside.
        madeFor_ = words->text() + textLanguage();
        const float beside = icon->sprite() ? icon->node().size().x + kGap : 0;
        Node& place = words->node();
        const float y = place.position().y;
        // The words give up the icon's width plus the gap and shift by half of that: beside an 82
        // wide icon in a room of 564, they get 464 and move 50 off the middle.
        place.setSize({room_.x - beside, room_.y}).setPosition({wordsSide() * beside / 2, y});
        const float share = words->shownFontSize() / words->fontSize();
        const bool crowded = iconGivesWay && share < kLeastShareOfNeighbour;
        if (crowded) {
            place.setSize(room_).setPosition({0, y});
        }
        icon->node().setActive(!crowded);
    }

    /// The icon leads the words, so they lie on the side where reading ends.
    static float wordsSide() { return readsRightToLeft() ? -1 : 1; }

    void onUpdate(float) override {
        // Buttons with only an icon have nothing to keep in step, so their updates stop after the
        // first.
        if (!words) {
            return setEnabled(false);
        }
        if (madeFor_ != words->text() + textLanguage()) {
            makeRoom();
        }
        const Vec2 middle = words->node().position();
        // Half of both widths plus the gap is the distance between the two middles. Words 200 wide
        // centred at 50 put an 82 wide icon at -109, so the pair runs from -150 to 150.
        const float reach = (words->shownBounds().width() + icon->node().size().x) / 2 + kGap;
        const float x = middle.x - wordsSide() * reach;
        icon->node().setPosition({words->text().empty() ? 0 : x, middle.y});
    }

    Vec2 room_{0, 0};
    std::string madeFor_;
};

struct BareButton {
    Button& button;
    ButtonFace& face;
};

BareButton bareButton(Node& parent, std::string name, const Slot& slot) {
    Node& node = box(parent, std::move(name), slot);
    return {makeButton(node), node.attach<ButtonFace>()};
}

/// The plate keeps the slot's size even where the tap area had to grow beyond it.
BareButton platedButton(Node& parent, std::string name, const Slot& slot) {
    const BareButton parts = bareButton(parent, std::move(name), slot);
    Node& node = parts.button.node();
    // A slot of 380 by 100 gets a node 126 high, so the plate is inset by 13 at top and bottom and
    // stays 100 high.
    parts.face.plate = &sheet(node, "Plate", (node.size() - slot.size) / 2.0f).attach<Image>();
    return parts;
}

// Works only for buttons built by bareButton(); a node that went through makeButton() alone, such
// as a list row, has no ButtonFace.
ButtonFace& faceOf(Button& button) {
    return *Handle(button.node().get<ButtonFace>());
}

Node& badge(Node& parent, std::string name, const std::string& look) {
    const Slot corner{{-22, -6}, {88, 64}, Anchor::TopRight};
    return picture(parent, look, corner).node().setName(std::move(name));
}

} // namespace

Button& makeButton(Node& node) {
    // Only the shortage is added, per axis: 112 by 140 becomes 126 by 140.
    const Vec2 lacking = glm::max(kMinTapSize - node.rect().size(), Vec2(0));
    node.setSize(node.size() + lacking);
    // Looked up once: the same pointer is both tested and followed.
    Button* const found = node.get<Button>();
    Button& button = found ? *found : node.attach<Button>();
    node.attach<ButtonClickAnim>();
    node.attach<ButtonSound>();
    return button;
}

Button& iconButton(Node& parent, std::string name, const std::string& icon, const Slot& slot,
                   Tone tone) {
    const auto [button, face] = platedButton(parent, std::move(name), slot);
    face.addIcon(button.node(), icon, std::min(slot.size.x, slot.size.y) * 0.62f, kFaceLift);
    setTone(button, tone);
    return button;
}

Button& textButton(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                   const Slot& slot, Tone tone) {
    const auto [button, face] = platedButton(parent, std::move(name), slot);
    // Slots taller than kWideButton do not enlarge the icon or the words; lower ones scale both
    // down, so 148 high gives 148/156 of kButtonFont.
    const float height = std::min(slot.size.y, kWideButton.y);
    face.addIcon(button.node(), icon, height * 0.52f, kFaceLift);
    face.addWords(button.node(), phrase, slot.size - Vec2(56, 36),
                  kButtonFont * height / kWideButton.y);
    setTone(button, tone);
    return button;
}

Button& adButton(Node& parent, std::string name, const Phrase& phrase, const Slot& slot) {
    Button& button = textButton(parent, std::move(name), "icons/ad", phrase, slot, Tone::Green);
    faceOf(button).iconGivesWay = false;
    return button;
}

Button& linkButton(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                   const Slot& slot, Color color) {
    const auto [button, face] = bareButton(parent, std::move(name), slot);
    face.addIcon(button.node(), icon, kBodyFont, 0);
    face.addWords(button.node(), phrase, slot.size, kBodyFont);
    face.paint(color);
    return button;
}

Button& closeButton(Node& panel, std::string name) {
    const Slot corner{{-30, -24}, Vec2(kMinTapSize), Anchor::TopRight};
    const auto [button, face] = bareButton(panel, std::move(name), corner);
    picture(button.node(), "ui/button_round", {{0, 0}, {112, 112}});
    face.addIcon(button.node(), "icons/close", 60, 3);
    return button;
}

void ToolButton::showStock(int stock) const {
    count->setText(std::to_string(stock));
    countBadge->setActive(stock > 0);
    adBadge->setActive(stock <= 0);
}

ToolButton toolButton(Node& parent, std::string name, const std::string& icon, const Slot& slot) {
    Button& button = iconButton(parent, std::move(name), icon, slot, Tone::Purple);
    Node& countBadge = badge(button.node(), "CountBadge", "ui/badge_count");
    Text& count = label(countBadge, {}, {{0, 1}, {66, 52}}, 40).setWrap(false);
    return {&button, &countBadge, &count, &adBadge(button.node(), "AdBadge").setActive(false)};
}

Node& adBadge(Node& parent, std::string name) {
    return badge(parent, std::move(name), "ui/badge_ad");
}

Text& captionOf(Button& button) {
    return *Handle(faceOf(button).words);
}

Image& iconOf(Button& button) {
    return *Handle(faceOf(button).icon);
}

void setTextButtonWidth(Button& button, float width) {
    faceOf(button).setWidth(button.node(), width);
}

void setTone(Button& button, Tone tone) {
    const ButtonFace& face = faceOf(button);
    const std::string look = kPlateOfTone.at(static_cast<std::size_t>(tone));
    setPlate(*Handle(face.plate), "ui/button_" + look);
    // Gold and pale plates carry ink, which also drops the shadow of the words; the other tones
    // carry white.
    face.paint(tone == Tone::Gold || tone == Tone::Pale ? palette::kInk : kWhite);
}

} // namespace vialmix::theme
