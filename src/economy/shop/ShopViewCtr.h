#pragma once

#include <vector>

#include "economy/shop/SkinOwnership.h"
#include "engine/scene/Behaviour.h"
#include "ui/theme/Palette.h"

namespace vialmix {

class Image;
class ScrollView;
class ShopItem;

/// The skin shop. It sells a random skin of each kind for coins of `GameState::coin`, and lets the
/// player choose among those that they own.
class ShopViewCtr : public Behaviour, public SkinKeys {
public:
    /// The one that opened last.
    static inline Handle<ShopViewCtr> instance;

    /// The pages. A shop without overlays has no `gz`, and nothing else of that kind.
    Node* ball = nullptr;
    Node* bottle = nullptr;
    Node* bg = nullptr;
    Node* gz = nullptr;
    /// The tabs' highlights and plates, and the pages' sold-out covers, by `SkinKind`.
    std::vector<Image*> selects;
    std::vector<Image*> btns;
    std::vector<Node*> soldOutMarks;
    Color color_dark = palette::kLavender;
    Color color_light = kWhite;
    /// The cells, by skin id.
    std::vector<ShopItem*> balls;
    std::vector<ShopItem*> bottles;
    std::vector<ShopItem*> bgs;
    std::vector<ShopItem*> gzs;
    ScrollView* bgScrollRect = nullptr;
    ScrollView* scrollRect = nullptr;
    ScrollView* scrollRect_gz = nullptr;
    /// The marks of each price: as they look within the player's means, and beyond them.
    std::vector<Node*> coin300Show;
    std::vector<Node*> coin300Hide;
    std::vector<Node*> coin800Show;
    std::vector<Node*> coin800Hide;
    std::vector<Node*> coin500Show;
    std::vector<Node*> coin500Hide;

    /// The fields above that belong to one kind.
    struct Page {
        Node*& root;
        std::vector<ShopItem*>& cells;
        std::vector<Node*>& affordable;
        std::vector<Node*>& unaffordable;
    };
    Page pageOf(SkinKind kind);

    /// Buys one of the missing skins, at random, and puts it to use.
    void BuyBall() { buy(SkinKind::Ball); }
    void BuyBottle() { buy(SkinKind::Bottle); }
    void BuyBg() { buy(SkinKind::Background); }
    void BuyGz() { buy(SkinKind::Overlay); }

    /// These do not ask who owns the skin: it is a locked cell that takes no taps.
    void SelectBall(int index) { choose(SkinKind::Ball, index); }
    void SelectBottle(int index) { choose(SkinKind::Bottle, index); }
    void SelectBg(int index) { choose(SkinKind::Background, index); }
    void SelectGz(int index) { choose(SkinKind::Overlay, index); }

    void Ball() { showPage(SkinKind::Ball); }
    void Bottle() { showPage(SkinKind::Bottle); }
    void Bg() { showPage(SkinKind::Background); }
    void Gz() { showPage(SkinKind::Overlay); }

    void WatchAd();
    void AdToAddCoin();

private:
    void onEnable() override;
    void onUpdate(float) override { showPrices(); }

    void buy(SkinKind kind);
    void choose(SkinKind kind, int id);
    void showPage(SkinKind shown);
    void refresh(SkinKind kind);
    void showPrices();
    void showBattleItems(bool shown);
    void reveal(SkinKind kind, int id);
};

} // namespace vialmix
