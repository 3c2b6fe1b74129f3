/*
 * Checks that choosing a skin raises the right events, stores the id and repaints the items on
 * screen. SkinCtr holds the selection and sends the signals; a SkinItem sits beside an Image on
 * one node and paints it. An item that is hidden misses the change and catches up when it is
 * shown.
 */
#include <gtest/gtest.h>

#include "core/skins/SkinCtr.h"
#include "core/skins/SkinItem.h"
#include "engine/widgets/Image.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "support/ServiceScenes.h"

namespace vialmix {
namespace {

template <class... Args>
Image& skinned(Args... args) {
    Node& node = engine().scene().add("Item");
    // The image goes on before the SkinItem, so the item finds it there from the start.
    Image& image = node.attach<Image>();
    node.attach<SkinItem>(args...);
    return image;
}

TEST(Skins, EachSetterRaisesItsEventsInOrder) {
    ServiceScenes game;
    SkinCtr& skins = *SkinCtr::instance;
    std::string heard;
    const auto listen = [&](Signal<>& event, const char* name) {
        // The name is copied because the parameter is gone by the time the event is raised.
        event.connect(&skins, [&heard, name] { heard += name; });
    };
    // Connected in another order than the expected one, so the string shows the order in which the
    // events are raised.
    listen(skins.AfterChangeBallSkin, "after ");
    listen(skins.ChangeBallSkin, "ball ");
    listen(skins.BeforeChangeBallSkin, "before ");
    listen(skins.afterChangeBottleSkin, "redraw ");
    listen(skins.ChangeGzSkin, "overlay ");
    listen(skins.ChangeBottleSkin, "bottle ");
    skins.applyPipeSkin.connect(&skins, [&](int id) { heard += std::to_string(id) + ' '; });

    skins.SetBallSkinID(1);
    skins.SetBottleSkinID(2);
    skins.SetGzSkinID(3);
    // The bottle's setter gives "2 bottle overlay redraw": the pipe skin first, and the overlay's
    // event before the redraw. The last "overlay" comes from SetGzSkinID.
    EXPECT_EQ(heard, "before ball after 2 bottle overlay redraw overlay ");
    EXPECT_EQ(plainStore().getInt("bottl_skin_id"), 2);
}

TEST(Skins, ItemsFollowTheSelectionWhileShownAndCatchUpAfterwards) {
    ServiceScenes game;
    SkinCtr& skins = *SkinCtr::instance;
    Image& bottle = skinned(SkinType::bottle);
    Image& glass = skinned(SkinType::bottleColor_water_fade);
    // Has one colour for each kind of background; background 5 calls for the second, black.
    Image& ink = skinned(kWhite, kBlack);
    EXPECT_EQ(bottle.color().a, 0.8f);

    ink.node().setActive(false);
    skins.SetBgSkinID(5);
    skins.SetBottleSkinID(3);
    EXPECT_EQ(bottle.sprite().name(), skinPictures::bottle(3, "four"));
    EXPECT_EQ(bottle.color().a, 1);
    EXPECT_EQ(glass.color(), Color::hex(0xbcfdfc, 0));
    EXPECT_EQ(ink.color(), kWhite);
    ink.node().setActive(true);
    EXPECT_EQ(ink.color(), kBlack);
}

TEST(Skins, ABallIsRevealedHalfWayThroughItsFadeAndIsACoinOnABonusLevel) {
    ServiceScenes game;
    SkinItem::BallLook look{.colour = 4, .hidden = true};
    // Captures the look by reference, so the test can change it later and the item sees the
    // change.
    Image& ball = skinned(std::function([&look] { return look; }));
    SkinItem& item = *ball.node().get<SkinItem>();
    look.hidden = false;
    item.WhChange(true);
    // At 0.1 seconds the fade is still in its first half and the old picture stays. By 0.5 seconds
    // the ball is revealed and opaque again.
    game.run(0.1);
    EXPECT_EQ(ball.sprite().name(), skinPictures::kHiddenBall);
    game.run(0.4);
    EXPECT_EQ(ball.sprite().name(), skinPictures::ball(0, 4));
    EXPECT_EQ(ball.color().a, 1);

    SkinCtr::instance->isBonusLevel = true;
    item.UpdateAll();
    EXPECT_EQ(ball.sprite().name(), skinPictures::coinBall(4));
}

TEST(Skins, EveryStoredIdHasItsPicturesAbsurdOnesToo) {
    ServiceScenes game;
    for (int id = -1; id <= 9; ++id) {
        for (const char* key : {"ball_skin_id", "bottl_skin_id", "bg_skin_id", "gz_skin_id"}) {
            // Written straight to the store, past the setters, as an odd value left there would
            // be.
            plainStore().setInt(key, id);
        }
        // Ends at bottleColor_water_fade, so a type added after it would not be tried.
        for (int type = 0; type <= static_cast<int>(SkinType::bottleColor_water_fade); ++type) {
            skinned(static_cast<SkinType>(type));
        }
        // Backgrounds 4 to 6 use the second colour; ids outside the range, such as -1, fall back
        // to the first.
        EXPECT_EQ(SkinCtr::instance->ColorID(), id >= 4 && id <= 6 ? 1 : 0) << id;
    }
    // Asked once at the end: a single missing picture for any id and type would show here.
    EXPECT_EQ(faultCount(), 0);
}

} // namespace
} // namespace vialmix
