/*
 * Builds the play screen's coin displays: the balance pill with its counter, two showers that stay
 * hidden until a gain and, where the scene has forms, a coin burst with a wallet pill of its own.
 * showCoinGain() joins the parts when coins come in: it plays the sound, starts the count on the
 * label that is on top, and restarts the given shower.
 */
#include "economy/coins/Coins.h"

#include "core/audio/ControlSound.h"
#include "economy/coins/CoinCountTool.h"
#include "economy/coins/CoinFlyCtr.h"
#include "economy/coins/CoinFlyItem.h"
#include "economy/coins/CoinHandler.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

constexpr const char* kCoinPicture = "ui/coin";
constexpr Vec2 kCoinSize{96, 96};
constexpr int kCoinsPerShower = 14;
/// Where the win view shows its coin, and where the prize views show theirs.
constexpr Vec2 kWinShowerStart{-130, 115};
constexpr Vec2 kPrizeShowerStart{0, 60};

CoinFlyCtr& addShower(Node& parent, std::string name, Vec2 start) {
    // Hidden from the start, because enabling this node is what sets off the shower.
    Node& root = theme::sheet(parent, std::move(name)).setActive(false);
    auto& shower = root.attach<CoinFlyCtr>();
    shower.coinObj = &root.add("coinObj").setPosition(start);
    // Home and start are one node, so a waiting coin does not jump when it is launched.
    shower.startObj = shower.coinObj;
    // Only a first guess at the place: the shower moves this node to the label's icon when it
    // starts.
    shower.endObj = &theme::box(root, "endObj", hud::kCoinPill);
    for (int i = 0; i < kCoinsPerShower; ++i) {
        Node& coin = theme::picture(root, kCoinPicture, {start, kCoinSize}).node();
        // The coins stay hidden until launchCoins() has put them in place.
        shower.coins.push_back(&coin.setActive(false));
    }
    return shower;
}

/// A larger coin that jumps up, and follows the others to the label.
void addLastCoin(CoinFlyCtr& shower) {
    constexpr Vec2 kJump{0, 170};
    Node& root = shower.node();
    auto& coin =
        theme::picture(root, kCoinPicture, {{0, 0}, kCoinSize * 1.4f}).node().attach<CoinFlyItem>();
    coin.oriP = shower.startObj;
    // The stop lies 170 units straight above the start, which makes the first leg a jump.
    coin.endP_1 = &root.add("endP_1").setPosition(shower.startObj->position() + kJump);
    // Shares the shower's end node, so the large coin heads for the same label as the others.
    coin.endP_2 = shower.endObj;
    coin.time_ori = 0.8f;
}

void addCoinBurst(UIManager& forms) {
    const auto wallet = FormWalletPill::build(*forms.TopLayer);
    wallet.root->setActive(false);
    auto& handler = theme::sheet(*forms.TopLayer, "CoinHandler").attach<CoinHandler>();
    // Sets only the size and picture; addCoin() gives each coin its place, tilt and scale.
    handler.CoinTemplate = [](Node& coin) {
        coin.setSize(kCoinSize).attach<Image>(Sprite(kCoinPicture));
    };
    handler.wallet = wallet;
    // The target has to sit in this pill, since the pill is what gets shown when a burst falls
    // back on CoinTarget.
    handler.CoinTarget = wallet.icon;
    forms.CoinHandler = &handler;
}

} // namespace

void addCoins(PlayScene& scene) {
    CoinCountTool& counter = addCoinCounter(scene.hud, hud::kCoinPill);
    counter.lift = &counter.node().attach<Canvas>(Layer::Messages, -1);
    // Off until a count runs; from then on the counter's onUpdate() switches it.
    counter.lift->setEnabled(false);

    scene.views.coinFlyObj = &addShower(scene.messages, "coinFlyObj", kWinShowerStart).node();
    CoinFlyCtr& prizeShower = addShower(scene.messages, "spinCoinFlyObj", kPrizeShowerStart);
    addLastCoin(prizeShower);
    scene.views.spinCoinFlyObj = &prizeShower.node();

    if (scene.forms) {
        addCoinBurst(*scene.forms);
    }
}

CoinCountTool& addCoinCounter(Node& parent, const Slot& slot) {
    const theme::Pill pill = theme::coinPill(parent, "Coins", slot);
    auto& counter = pill.root->attach<CoinCountTool>();
    counter.txt = pill.amount;
    counter.icon = &pill.icon->node();
    return counter;
}

void showCoinGain(Node& shower) {
    ControlSound::instance->PlayCoinGet();
    // The wallet has already been raised, so without a label only the count is left out.
    if (CoinCountTool::instance) {
        CoinCountTool::instance->DoCoinCountAct();
    }
    // The shower starts in onEnable(), so one that is still running has to be switched off first
    // to begin anew.
    shower.setActive(false).setActive(true);
}

} // namespace vialmix
