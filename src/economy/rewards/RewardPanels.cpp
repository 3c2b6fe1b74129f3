/*
 * Grants a prize and shows it as a card in one step: the paying and unlocking calls change the
 * player's stored state first and then go through `show`, which hides the four cards, fills one
 * and remembers it with its words. `copyShown` builds a second card from that memory. Cards are
 * hidden by alpha alone, so their nodes stay active.
 */
#include "economy/rewards/RewardPanels.h"

#include "core/skins/SpriteAtlasManager.h"
#include "core/state/DataManager.h"
#include "economy/coins/FormWallet.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr int kPipesInPrize = 2;
constexpr Vec2 kCardSize{420, 600};

Phrase times(int count) {
    return plainText("x" + std::to_string(count));
}

} // namespace

RewardPanels::Card RewardPanels::Card::build(Node& node) {
    Node& plate = theme::plate(node, "ui/panel_dark", {{0, 0}, kCardSize}).node();
    theme::glow(plate, {{0, 60}, Vec2(kCardSize.x)}, palette::kPurple);
    // The frame measures 380 by 544 and is raised by 8, which leaves 20 units of plate at the
    // sides and the top and 36 at the bottom.
    theme::plate(plate, "ui/frame", {{0, 8}, kCardSize - Vec2(40, 56)}, palette::kGold);
    Image& picture = theme::box(node, "Picture", {{0, 56}}).attach<Image>();
    // 106 units above the card's lower edge: 106 - 600 / 2 = -194 from its centre.
    const float captionY = 106 - kCardSize.y / 2;
    Text& caption = theme::lightLabel(node, {}, {{0, captionY}, {370, 110}}, theme::kTitleFont);
    return {&node.attach<CanvasGroup>(), &picture, &caption.setColor(palette::kGold)};
}

void RewardPanels::Card::fill(const Sprite& sprite, const Phrase& words) const {
    // The native size is that of the sprite, so the sprite has to be set first.
    picture->setSprite(sprite).setNativeSize();
    bindText(*caption, words);
    group->setAlpha(1);
}

RewardPanels& RewardPanels::add(Node& parent, Vec2 position) {
    Node& node = theme::box(parent, "Rewards", {position});
    auto& panels = node.attach<RewardPanels>();
    panels.Reward_NewPipeSkin = Card::build(node.add("Reward_NewPipeSkin"));
    panels.Reward_Coins = Card::build(node.add("Reward_Coins"));
    panels.Reward_AddPipeX2 = Card::build(node.add("Reward_AddPipeX2"));
    panels.Reward_NewBackgournd = Card::build(node.add("Reward_NewBackgournd"));
    panels.hideAll();
    return panels;
}

void RewardPanels::payCoins(int count) {
    addToFormWallet(count);
    show(Reward_Coins, Sprite("ui/coin_pile"), times(count));
}

void RewardPanels::payTwoPipes() {
    UserData& player = dataManager().UserData;
    // One constant feeds both the stock and the caption: a count of 3 becomes 5, and the card
    // reads x2.
    player.SetAddPipe(player.AddPipe() + kPipesInPrize);
    show(Reward_AddPipeX2, Sprite("rewards/extra_pipe"), times(kPipesInPrize));
}

void RewardPanels::unlock(PipeSkinData& skin) {
    skin.unlocked = true;
    dataManager().ShopData.SetCurrentPipeSkin(skin.id);
    show(Reward_NewPipeSkin,
         SpriteAtlasManager::Instance()->Pipe_x3_SA.GetSprite(std::to_string(skin.id)),
         viewText("gift_tube"));
}

void RewardPanels::unlock(BackgroundData& background) {
    background.unlocked = true;
    UIManager::Instance()->ChangeBackground(background);
    dataManager().ShopData.CurrentBackground = background.id;
    show(Reward_NewBackgournd, Sprite(background.coverSprite), viewText("gift_background"));
}

void RewardPanels::hideAll() {
    for (const Card* card :
         {&Reward_NewPipeSkin, &Reward_Coins, &Reward_AddPipeX2, &Reward_NewBackgournd}) {
        card->group->setAlpha(0);
    }
}

void RewardPanels::show(const Card& card, const Sprite& sprite, const Phrase& words) {
    hideAll();
    card.fill(sprite, words);
    shown_ = &card;
    // Kept as a phrase so that `copyShown` can bind a new caption to it, not just copy the text on
    // the label.
    shownWords_ = words;
}

Node& RewardPanels::copyShown(Node& parent) const {
    // The twin has its own nodes, so a later `show` does not change it. Before the first prize it
    // would be a coin card without words, as `shown_` starts at `Reward_Coins`.
    return parent.spawn("RewardCopy", [this](Node& copy) {
        Card::build(copy).fill(shown_->picture->sprite(), shownWords_);
        copy.setWorldPosition(node().worldPosition());
    });
}

} // namespace vialmix
