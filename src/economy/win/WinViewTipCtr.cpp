/*
 * Compares the player's coins with the price of the next skin and shows the difference as a
 * translated line, or hides the line when the coins suffice. `onEnable` makes this tip the current
 * `instance` and draws it; `WinViewCtr::pay` calls `Set` again through that handle once the coins
 * are paid.
 */
#include "economy/win/WinViewTipCtr.h"

#include "core/localisation/LanguageRows.h"
#include "core/state/GameState.h"
#include "economy/shop/SkinOwnership.h"
#include "engine/widgets/Text.h"

namespace vialmix {

namespace {

// English has two forms and stands apart from `kTips`, whose rows have one form each for any
// number.
constexpr std::string_view kEnglishOne = "{0} coin left to unlock new Skin";
constexpr std::string_view kEnglishMany = "{0} coins left to unlock new Skin";

// `{0}` marks the place of the number, which the word order puts at the start, in the middle or at
// the end, so each row has to contain it.
constexpr LanguageRow kTips[]{
    {"Danish", "{0} mønter tilbage for at låse op for nyt skin"},
    {"German", "{0} Münzen übrig, um neue Skins freizuschalten"},
    {"Vietnamese", "{0} xu còn lại để mở khóa Skin mới"},
    {"Czech", "K odemknutí nového vzhledu zbývá mincí {0}"},
    {"Russian", "Осталось {0} монеты, чтобы разблокировать новый скин"},
    {"Swedish", "{0} mynt kvar för att låsa upp nytt skinn"},
    {"Thai", "เหลือ {0} เหรียญเพื่อปลดล็อกสกินใหม่"},
    {"French", "{0} pièces restantes pour débloquer un nouveau skin"},
    {"Hungarian", "{0} érme maradt az új Skin feloldásához"},
    {"Japanese", "新しいスキンのロックを解除するために残\nっている{0}枚のコイン"},
    {"Hindi", "नई त्वचा को अनलॉक करने के लिए {0} सिक्के शेष"},
    {"Norwegian", "{0} mynter igjen for å låse opp nytt skinn\t"},
    {"Polish", "Pozostały {0} monety, aby odblokować nową skórkę"},
    {"Korean", "새 스킨을 잠금 해제하려면 {0}개의 코인이 남습니다."},
    {"Dutch", "{0} munten over om een nieuwe skin te ontgrendelen"},
    {"Spanish", "Quedan {0} monedas para desbloquear un nuevo aspecto"},
    {"Indonesian", "{0} koin tersisa untuk membuka kunci Skin baru"},
    {"Arabic", "{0} قطعة نقدية متبقية لفتح مظهر جديد"},
    {"Portuguesa", "{0} moedas restantes para desbloquear nova Skin"},
    {"Italian", "Rimangono {0} monete per sbloccare una nuova skin"},
    {"Turkeish", "Yeni Görünümün kilidini açmak için {0} jeton kaldı"},
    {"Romanian", "Monede până la noul aspect: {0}"},
    {"Finnish", "Kolikoita uuteen ulkoasuun: {0}"},
    {"Bulgarian", "Монети до нов облик: {0}"},
    {"Croatian", "Novčića do novog izgleda: {0}"},
    {"Estonian", "Münte uue välimuseni: {0}"},
    {"Greek", "Νομίσματα ως τη νέα εμφάνιση: {0}"},
    {"Icelandic", "Peningar fram að nýju útliti: {0}"},
    {"Latvian", "Monētas līdz jaunam izskatam: {0}"},
    {"Lithuanian", "Monetų iki naujos išvaizdos: {0}"},
    {"Luxembourgish", "Mënze bis zum neie Skin: {0}"},
    {"SerboCroatian", "Новчића до новог изгледа: {0}"},
    {"Slovak", "Mince do nového vzhľadu: {0}"},
    {"Slovenian", "Kovancev do novega videza: {0}"},
    {"Ukrainian", "Монет до нового скіна: {0}"},
    {"ChineseSimplified", "还差{0}金币即可解锁新皮肤"},
    {"ChineseTW", "還差{0}金幣即可解鎖新造型"},
    {"Malay", "{0} syiling lagi untuk membuka skin baharu"},
};

} // namespace

void WinViewTipCtr::onEnable() {
    instance = this;
    Set();
}

void WinViewTipCtr::Set() const {
    // A negative coin count is taken as 0, so the line never asks for more than the price: at a
    // price of 500, 380 coins leave 120 missing and -20 coins leave 500.
    const int missing = nextSkinPrice() - std::max(GameState::coin.GetValue(), 0);
    // `g` is the node of the text, below the row that holds this behaviour, so hiding it does not
    // disable the tip.
    g->setActive(missing > 0);
    if (missing > 0) {
        jdTxt->setText(textFromRows(kTips, missing == 1 ? kEnglishOne : kEnglishMany, missing));
    }
}

} // namespace vialmix
