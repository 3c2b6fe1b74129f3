/*
 * Builds the node tree of the ball board once and wires the pointers that Bottle, Ball and
 * SpecialBottle work with. Bottles go into the nodes that the board's places provide, while balls,
 * their lower layers and the completion decorations live in shared layers beside them. Because of
 * that split, a ball is no child of its bottle and is moved by world position to the bottle's
 * point nodes. The order in which the layers are added decides what covers what.
 */
#include "ballsort/board/BoardView.h"

#include "ballsort/board/BallBoard.h"
#include "ballsort/board/SpecialBottle.h"
#include "ballsort/effects/FullDecoration.h"
#include "ballsort/effects/actBottleTool.h"
#include "core/audio/AudioSource.h"
#include "core/skins/SkinItem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "ui/motion/Shake.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Pictures.h"

namespace vialmix {
namespace {

/// The rows' heights count from here.
constexpr Vec2 kBoardOrigin{0, -306};
constexpr float kSecondRowY = -126;
/// At this share of their drawn size, two rows and their lifted balls fit between the HUD's rows.
constexpr float kFit = 0.95f;

// A bottle's own measures, from the middle of its picture.
constexpr Vec2 kGlassSize{180, 540};
/// At the smallest scale this is still as wide as a finger.
constexpr Vec2 kTapSize{188, 600};
constexpr float kBottomBallY = -184;
// Measured before kFit, like the other heights here: the places lie at -184, -76, 32 and so on up.
constexpr float kBallPitch = 108;
constexpr float kLiftedY = 320;
constexpr float kMouthY = 262;
// The halo's centre lies 50 above the mouth, at 312.
constexpr Slot kLidHalo{{0, kMouthY + 50}, {230, 230}};

// Balls are not under a bottle's fitted body, so the fit is multiplied in here: 96 * 0.95 = 91.2.
constexpr Vec2 kBallSize{96 * kFit, 96 * kFit};

ParticleStyle landingBurst(int colour) {
    // The ball's type counts from 0, while gameColor is asked for one more.
    return {.sprites = {Sprite("ui/circle")},
            .colors = {mix(palette::gameColor(colour + 1), kWhite, 0.45f), kWhite},
            .burst = 7,
            .life = {0.22f, 0.38f},
            .size = {7, 13},
            .speed = {150, 280},
            .direction = {0, 180},
            .gravity = 900,
            .endScale = 0.3f};
}

Image& addLayer(Node& parent, std::string name, Vec2 size) {
    return parent.add(std::move(name)).setSize(size).attach<Image>();
}

// The index must be the ball's place in AllBalls, because its colour is derived from it. Ball and
// lower layer both start inactive; the question mark is a child of the lower layer and so
// disappears with it.
Ball& addBall(Node& parent, Node& lowerLayers, int index) {
    Node& node = parent.add("Ball" + std::to_string(index)).setSize(kBallSize).setActive(false);
    Ball& ball = node.attach<Ball>(index);

    // Divided by the scale that the layer gets back later: 91.2 / 1.75 is about 52.1, which at
    // 1.75 covers the same 91.2 as the ball.
    const Vec2 lowerSize = kBallSize / Ball::kLowerLayerScale;
    ball.img_bottom = &addLayer(lowerLayers, "img_bottom", lowerSize);
    ball.img_bottom->node().setActive(false);
    ball.img_wh = &addLayer(ball.img_bottom->node(), "img_wh", lowerSize);
    ball.img_wh->setSprite(Sprite(skinPictures::kHiddenBall));
    ball.img_bottom_withtop = &addLayer(node, "img_bottom_withtop", kBallSize);
    ball.img_top = &addLayer(node, "img_top", kBallSize);

    Node& foot = node.add("particle_down").setPosition({0, -kBallSize.y * 0.42f});
    ball.particle_down =
        &foot.setSize({kBallSize.x / 2, 0}).attach<Particles>(landingBurst(ball.type()));
    ball.sound_downOver = &node.attach<AudioSource>("ball_land");
    return ball;
}

// No sprite is set here; the picture is left to the SkinItem of the given type.
Node& addSkinnedPicture(Node& parent, std::string name, SkinType type) {
    Node& picture = addLayer(parent, std::move(name), kGlassSize).node();
    picture.attach<SkinItem>(type);
    return picture;
}

/// Under the plain cork the glass lights up; a lid that the player chose gets a halo instead.
void addCompletionGlow(Node& decoration) {
    auto& glow = decoration.attach<actBottleTool>();
    glow.img = addSkinnedPicture(decoration, "light", SkinType::bottleLight).get<Image>();
    glow.img2 = &theme::glow(decoration, kLidHalo, palette::kSunlight).node();
}

Bottle& addBottle(Node& node, Node& fullActParent, int place) {
    Bottle& bottle = node.attach<Bottle>(place);
    node.attach<Button>().markAsContainer();
    Node& body = node.add("body").setScale(kFit);
    bottle.highLightObj =
        &addSkinnedPicture(body, "highLightObj", SkinType::bottleLight).setActive(false);
    Shake& shake = addSkinnedPicture(body, "glass", SkinType::bottle).attach<Shake>();
    // The glass shakes sideways only.
    shake.shakeRate.y = 0;
    shake.shakeTime = 0.25f;
    shake.shakeDertaTime = 0.03f;
    bottle.special = &node.attach<SpecialBottle>(bottle, shake);

    bottle.mask = &node.add("mask").stretch();
    // The mask is active while the bottle is full. A tap then lands on it instead of the bottle's
    // button and is answered with a shake.
    bottle.mask->attach<Button>().markAsContainer().clicked.connect(&shake, &Shake::ShakeAct);

    float y = kBottomBallY;
    // Filled from the bottom up, since Bottle uses a ball's position in its stack as the index of
    // its point.
    for (Node*& point : bottle.points_ball) {
        point = &body.add("point").setPosition({0, y});
        y += kBallPitch;
    }
    bottle.point_up = &body.add("point_up").setPosition({0, kLiftedY});
    bottle.fullActs =
        &body.add("fullActs").setPosition({0, kMouthY}).attach<Particles>(completionBurst());
    // Runs at each spawn of a decoration, not now. The decoration hangs under fullActParent and
    // gets the scale and position of the bottle's node, not of its body, so it needs a fitted body
    // of its own to match the glass.
    bottle.fullAct_new = [](Node& decoration) {
        Node& fitted = decoration.add("body").setScale(kFit);
        addCompletionGlow(fitted);
        buildFullDecoration(fitted, kMouthY);
    };
    bottle.fullActParent = &fullActParent;
    return bottle;
}

} // namespace

BallBoard& addBallBoard(Node& parent) {
    Node& node = parent.add("bottlesObj_four").setPosition(kBoardOrigin);
    BallBoard& board = node.attach<BallBoard>();
    board.group = &node.attach<CanvasGroup>();

    // Balls and lids lie behind the glass; only a ball that is outside comes in front of it.
    Node& lowerLayers = node.add("AllLmBottomParent");
    Node& fullActParent = node.add("fullActParent");
    // Must stay between the layers above and the balls below: earlier, the lids would cover the
    // glass; later, the glass would cover a ball that is outside.
    board.places.build(node, kTapSize, kSecondRowY);
    Node& balls = node.add("AllBalls");

    for (int place = 0; place < kMaxTubes; ++place) {
        board.bottles[place] = &addBottle(board.places.node(place), fullActParent, place);
    }
    for (int index = 0; index < std::ssize(board.AllBalls); ++index) {
        board.AllBalls[index] = &addBall(balls, lowerLayers, index);
    }
    return board;
}

} // namespace vialmix
