/*
 * Answers what each kind of skin costs, how many there are and which of them the player owns. The
 * fixed facts come from one table, looked up by kind, and ownership from one flag per item in the
 * plain store. Nothing is cached here, so a grant counts the next time missingSkins, isSoldOut or
 * nextSkinPrice is asked.
 */
#include "economy/shop/SkinOwnership.h"

#include <string>

#include "platform/Preferences.h"

namespace vialmix {

namespace {

constexpr int kNone = -1;

struct Stock {
    int count;
    int price;
    int special;
    const char* flagPrefix;
    const char* counterKey;
    int counterLimit;
};

const Stock& stockOf(SkinKind kind) {
    // The rows must keep the order of `SkinKind`, whose value is the index.
    static constexpr std::array<Stock, kSkinKinds.size()> kStocks{{
        {8, 300, kNone, SkinKeys::ball_key_new, SkinKeys::ball_key, 6},
        {6, 300, kNone, SkinKeys::bottle_key_new, SkinKeys::bottle_key, 4},
        {7, 800, kBattleBackground, SkinKeys::bg_key_new, SkinKeys::bg_key, 4},
        {8, 500, kSpecialOverlay, SkinKeys::gz_key_new, nullptr, 0},
    }};
    return kStocks.at(static_cast<std::size_t>(kind));
}

std::string flagKey(SkinKind kind, int id) {
    return stockOf(kind).flagPrefix + std::to_string(id);
}

} // namespace

int skinCount(SkinKind kind) {
    return stockOf(kind).count;
}

int skinPrice(SkinKind kind) {
    return stockOf(kind).price;
}

bool ownsSkin(SkinKind kind, int id) {
    return id == 0 || plainStore().getInt(flagKey(kind, id)) == 1;
}

void grantSkin(SkinKind kind, int id) {
    plainStore().setInt(flagKey(kind, id), 1);
}

bool isOrdinarySkin(SkinKind kind, int id) {
    return id != stockOf(kind).special;
}

std::vector<int> missingSkins(SkinKind kind) {
    std::vector<int> missing;
    // At most this finds ids 1 to 7 for balls but 1 to 5 for backgrounds, where 0 is owned and 6
    // is special.
    for (int id = 0; id < skinCount(kind); ++id) {
        if (isOrdinarySkin(kind, id) && !ownsSkin(kind, id)) {
            missing.push_back(id);
        }
    }
    return missing;
}

bool isSoldOut(SkinKind kind) {
    const Stock& stock = stockOf(kind);
    // With a limit of 6, a stored 7 closes the sale of balls whatever the flags say. Overlays have
    // no counter key, hence the null test first.
    const bool counted =
        stock.counterKey && plainStore().getInt(stock.counterKey) > stock.counterLimit;
    return counted || missingSkins(kind).empty();
}

int nextSkinPrice() {
    for (const SkinKind kind : {SkinKind::Ball, SkinKind::Bottle, SkinKind::Background}) {
        if (!isSoldOut(kind)) {
            return skinPrice(kind);
        }
    }
    return 0;
}

} // namespace vialmix
