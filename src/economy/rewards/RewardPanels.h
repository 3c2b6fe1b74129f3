#pragma once

#include "core/localisation/Phrase.h"
#include "engine/scene/Node.h"

namespace vialmix {

class CanvasGroup;
class Image;
class Sprite;
struct BackgroundData;
struct PipeSkinData;

/// The prizes of an end screen, as cards of which at most one shows. Each of the four prize
/// operations grants its prize at once and shows its card.
class RewardPanels : public Behaviour {
public:
    /// Adds the cards around `position`, none of them shown. Scale `node()` to bring them in.
    static RewardPanels& add(Node& parent, Vec2 position);

    /// Into the forms' wallet.
    void payCoins(int count);
    void payTwoPipes();
    /// The item also becomes the current one.
    void unlock(PipeSkinData& skin);
    void unlock(BackgroundData& background);

    void hideAll();
    /// A twin of the shown card under `parent`, at the same place on the screen.
    Node& copyShown(Node& parent) const;

private:
    struct Card {
        CanvasGroup* group = nullptr;
        Image* picture = nullptr;
        Text* caption = nullptr;

        static Card build(Node& node);
        void fill(const Sprite& sprite, const Phrase& words) const;
    };

    void show(const Card& card, const Sprite& sprite, const Phrase& words);

    Card Reward_NewPipeSkin;
    Card Reward_Coins;
    Card Reward_AddPipeX2;
    Card Reward_NewBackgournd;
    const Card* shown_ = &Reward_Coins;
    Phrase shownWords_;
};

} // namespace vialmix
