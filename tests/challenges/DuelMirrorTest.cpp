/*
 * Plays the same duels in English and in Arabic and checks that each Arabic screen is the mirror
 * image of the English one. playDuels() drives a match through the versus view, a victory and a
 * defeat, and stores a Screen of named shapes at each stop. The test then pairs screens and parts
 * by name, so both runs must record the same names. Scenery is compared corner by corner, while
 * profile parts need only cover the mirrored place and keep clear of one another.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattlePlayer.h"
#include "challenges/battle/BattleViewCtr.h"
#include "challenges/battle/match/EndViewCtr.h"
#include "challenges/battle/match/VsViewCtr.h"
#include "challenges/battle/rank/HuiZhangObj.h"
#include "challenges/battle/rank/RankObj.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace vialmix {
namespace {

/// A part of a duel view as the screen shows it: the corners of each of its nodes, and the box
/// around them all.
struct Shape {
    // Four per node, in the order that shapeOf() adds them. offMirror() pairs corners by index, so
    // both runs must list the same nodes in the same order.
    std::vector<Vec2> corners;
    Rect bounds;
};

/// Named parts. Those of a profile must stand apart, each where the mirror puts its counterpart,
/// though the words on it still read as words. The scenery is drawn as in the mirror.
struct Screen {
    std::map<std::string, Shape> profile;
    std::map<std::string, Shape> scenery;
    // The world x of the view's centre, which is the axis of the mirror.
    float middle = 0;
};

// The list must not be empty, because the box starts from its first node. Corners go through
// toWorld() one by one, so a node that is flipped or turned keeps its corners in their own order.
Shape shapeOf(const std::vector<const Node*>& nodes) {
    Shape shape;
    shape.bounds = nodes.front()->worldBounds();
    for (const Node* node : nodes) {
        const Rect rect = node->rect();
        for (const Vec2 corner :
             {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            shape.corners.push_back(node->toWorld(corner));
        }
        shape.bounds = shape.bounds.including(node->worldBounds());
    }
    return shape;
}

const Node* shownTier(const std::vector<Node*>& badges) {
    for (const Node* badge : badges) {
        if (badge->active()) {
            return badge;
        }
    }
    return nullptr;
}

// The function returns void because ASSERT_NE needs that. A failure leaves only this function, and
// the side's badge and stars are then not recorded.
void addBadge(Screen& screen, const std::string& side, const std::vector<Node*>& badges) {
    const Node* badge = shownTier(badges);
    ASSERT_NE(badge, nullptr) << side;
    const HuiZhangObj& pieces = *badge->get<HuiZhangObj>();
    screen.profile[side + " badge"] = shapeOf({pieces.di, pieces.down});
    const std::vector<Node*>& stars = badge->get<RankObj>()->stars;
    screen.profile[side + " stars"] = shapeOf({stars.begin(), stars.end()});
}

void addProfile(Screen& screen, const std::string& side, const Image& avatar, const Text& name,
                const Text& matches, const Text& winRate) {
    // The avatar, the matches and the win rate are measured by their parent nodes, the name by its
    // own node.
    screen.profile[side + " avatar"] = shapeOf({avatar.node().parent()});
    screen.profile[side + " name"] = shapeOf({&name.node()});
    screen.profile[side + " matches"] = shapeOf({matches.node().parent()});
    screen.profile[side + " win rate"] = shapeOf({winRate.node().parent()});
}

// Kept apart from capture() so that the halves can be recorded while they are still sliding in,
// without the profiles.
Screen captureScenery(const DuelViewCtr& duel) {
    Screen screen;
    screen.middle = duel.node().worldBounds().centre().x;
    screen.scenery["player half"] = shapeOf({&duel.bg1->child(0)});
    screen.scenery["opponent half"] = shapeOf({&duel.bg2->child(0)});
    return screen;
}

Screen capture(const DuelViewCtr& duel) {
    Screen screen = captureScenery(duel);
    addProfile(screen, "player", *duel.tx, *duel.pn, *duel.totalCount, *duel.winRate);
    addProfile(screen, "opponent", *duel.tx_ai, *duel.pn_ai, *duel.totalCount_ai, *duel.winRate_ai);
    addBadge(screen, "player", duel.rankObjs);
    // The base class gives the player's badge alone. The opponent's badge and the seam are found
    // only in the versus view, the crown only in the result view.
    if (const auto* versus = dynamic_cast<const VsViewCtr*>(&duel)) {
        addBadge(screen, "opponent", versus->rankObjs_ai);
        screen.scenery["seam"] = shapeOf({versus->vsLine});
    }
    if (const auto* result = dynamic_cast<const EndViewCtr*>(&duel)) {
        // Whichever picture is in use is stored under one name, so a win and a loss go through the
        // same comparison.
        screen.scenery["crown"] = shapeOf({result->win2->active() ? result->win2 : result->lose2});
    }
    return screen;
}

/// The versus view once both sides are shown, and the result view after a win and after a loss.
std::map<std::string, Screen> playDuels(const char* scene, const char* locale) {
    BattlePlayer player({scene, locale});
    std::map<std::string, Screen> screens;
    player.bootToLobby();
    player.tap("OpenVsView");
    const VsViewCtr& versus = *BattleViewCtr::instance->vsView->get<VsViewCtr>();
    player.wait(0.25);
    screens["halves sliding in"] = captureScenery(versus);
    // Together with the quarter second before, this makes five seconds, after which both sides are
    // expected to stand in place.
    player.wait(4.75);
    screens["versus"] = capture(versus);
    player.waitUntil([&player] { return !player.isOpen("vsView"); }, "the race to start");
    player.wait(0.2);

    player.solveLevel();
    player.waitUntilOpen("endView");
    player.wait(1.5);
    const EndViewCtr& result = *BattleViewCtr::instance->endView->get<EndViewCtr>();
    screens["victory"] = capture(result);

    // The next race starts from the open result view. Its controller serves again for the defeat,
    // so the reference taken above stays in use.
    player.startRace();
    player.resign();
    player.waitUntilOpen("endView");
    player.wait(1.5);
    screens["defeat"] = capture(result);
    return screens;
}

// Reflects x about the axis: with middle = 400, a point at 100 goes to 700, and one at 400 stays
// where it is.
Vec2 mirror(Vec2 point, float middle) {
    return {2 * middle - point.x, point.y};
}

/// How far, at the worst, each corner of `mirrored` lies from the mirror image of the same corner
/// of `shape`.
float offMirror(const Shape& shape, const Shape& mirrored, float middle) {
    float worst = 0;
    for (std::size_t i = 0; i < mirrored.corners.size(); ++i) {
        // at() throws if the other shape has fewer corners, so a missing node cannot pass
        // unnoticed.
        const Vec2 gap = glm::abs(mirror(mirrored.corners[i], middle) - shape.corners.at(i));
        worst = std::max({worst, gap.x, gap.y});
    }
    return worst;
}

/// The same for the nearest corner of `shape`, whichever it is.
float offMirroredPlace(const Shape& shape, const Shape& mirrored, float middle) {
    float worst = 0;
    for (const Vec2 corner : mirrored.corners) {
        // A part that keeps its words readable moves without being flipped, so its left corners
        // land where the mirror puts the right ones. Taking the nearest corner accepts that, where
        // offMirror() would report the full width of the part.
        float nearest = INFINITY;
        for (const Vec2 original : shape.corners) {
            const Vec2 gap = glm::abs(mirror(corner, middle) - original);
            nearest = std::min(nearest, std::max(gap.x, gap.y));
        }
        worst = std::max(worst, nearest);
    }
    return worst;
}

void expectApart(const std::map<std::string, Shape>& parts) {
    for (auto one = parts.begin(); one != parts.end(); ++one) {
        // Starting after the first part compares each pair once and no part with itself. A screen
        // with scenery alone has an empty profile and passes.
        for (auto other = std::next(one); other != parts.end(); ++other) {
            EXPECT_FALSE(one->second.bounds.overlaps(other->second.bounds))
                << one->first << " lies on " << other->first;
        }
    }
}

class DuelInEachScene : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(, DuelInEachScene, testing::Values("version=2.0", kBallVersion),
                         [](const auto& scene) { return scene.index == 0 ? "Pipes" : "Balls"; });

TEST_P(DuelInEachScene, MirrorsAsAWholeWhereTheLabelsReadFromTheRight) {
    const std::map<std::string, Screen> english = playDuels(GetParam(), "locale=en_US");
    const std::map<std::string, Screen> arabic = playDuels(GetParam(), "locale=ar_SA");
    for (const auto& [name, screen] : arabic) {
        SCOPED_TRACE(name);
        const Screen& original = english.at(name);
        expectApart(original.profile);
        expectApart(screen.profile);
        for (const auto& [part, shape] : screen.profile) {
            // Less than one world unit may separate the two. The Arabic screen's axis serves for
            // both runs, which relies on views of the same size and place.
            EXPECT_LT(offMirroredPlace(original.profile.at(part), shape, screen.middle), 1) << part;
        }
        for (const auto& [part, shape] : screen.scenery) {
            EXPECT_LT(offMirror(original.scenery.at(part), shape, screen.middle), 1) << part;
        }
    }
}

} // namespace
} // namespace vialmix
