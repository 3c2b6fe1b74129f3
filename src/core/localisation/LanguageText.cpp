/*
 * Fills labels from LanguageService and adds a level number or a rank numeral where the caption's
 * flags ask for one. The bind functions go through bindText to get a clean LanguageText on the
 * label, then set its key and flags. From there LanguageCtr_changeEvent does the writing, on
 * enabling, on a language change or when an owner calls it.
 */
#include "core/localisation/LanguageText.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/localisation/LanguageCtr.h"
#include "core/localisation/Phrase.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace vialmix {
namespace {

/// The numerals count down: a tier's first division shows the highest.
constexpr std::array ranks_4{"Ⅳ", "Ⅲ", "Ⅱ", "Ⅰ"};
constexpr std::array ranks_3{"Ⅲ", "Ⅱ", "Ⅰ"};
constexpr int kFirstTierOfFourDivisions = 3;

std::string numeralOf(BattleRank rank) {
    using Numerals = std::span<const char* const>;
    // Tiers 1 and 2 have three divisions, later tiers four. Division 1 is thus "Ⅲ" in tier 2 but
    // "Ⅳ" in tier 3.
    const Numerals ranks = rank.tier < kFirstTierOfFourDivisions ? Numerals(ranks_3) : ranks_4;
    // The clamp keeps the index inside the array: division 0 reads as 1, and division 5 in a tier
    // of four reads as 4, which gives "Ⅰ".
    return ranks[std::clamp(rank.division, 1, static_cast<int>(ranks.size())) - 1];
}

LanguageText& captionOf(Text& label) {
    // Binding an empty view phrase attaches the LanguageText if there is none, clears the key of a
    // LocalizedText and resets both caption flags. The dereference below relies on the first;
    // callers must set key and flags afterwards, or this would wipe them.
    bindText(label, viewText(""));
    return *label.node().get<LanguageText>();
}

} // namespace

void LanguageText::onEnable() {
    // A level caption waits for its level, unless the language changed while it was hidden.
    const bool missedChange =
        !shownLanguage_.empty() && shownLanguage_ != LanguageService::Instance().Language().Name;
    if (!isLevel || missedChange) {
        LanguageCtr_changeEvent();
    }
    LanguageCtr::changeEvent.connect(this, &LanguageText::LanguageCtr_changeEvent);
}

void LanguageText::onDisable() {
    LanguageCtr::changeEvent.disconnect(this);
}

void LanguageText::LanguageCtr_changeEvent() {
    Text* label = node().get<Text>();
    if (!label || Key.empty()) {
        return;
    }
    const LanguageService& service = LanguageService::Instance();
    // Recorded after the check for a key, so a caption that has no key yet does not count as
    // having shown a language.
    shownLanguage_ = service.Language().Name;
    const std::string word = fillArguments(service.textOrEnglish(File, Key, ""), args);
    if (word.empty()) {
        return;
    }
    // Texts are kept in reading order. In Arabic the text engine draws the number to the left of
    // the word, so the two are not swapped here.
    if (isLevel) {
        // Without a number the label keeps its present text; the word is not written alone.
        if (const auto level = levelNumber()) {
            label->setText(word + ' ' + std::to_string(*level));
        }
    } else if (isRank && rankOf) {
        label->setText(word + ' ' + numeralOf(rankOf(isRank_IsAi)));
    } else {
        label->setText(word);
    }
}

std::optional<int> LanguageText::levelNumber() const {
    if (withBallController) {
        return GameState::chosenLevel();
    }
    // The order decides when several of these groups hold: the water button's group takes the
    // water level before the other two can choose the ordinary one.
    if (ContrastTestCtr::V33IsWaterBtn()) {
        return GameState::chosenLevel_Water();
    }
    if (ContrastTestCtr::V33IsWaterAll() || ContrastTestCtr::V33IsWaterIn()) {
        return GameState::chosenLevel();
    }
    return std::nullopt;
}

LanguageText& bindLevelCaption(Text& label) {
    LanguageText& caption = captionOf(label);
    caption.Key = "level";
    caption.isLevel = true;
    return caption;
}

LanguageText& bindRankCaption(Text& label, std::string key, bool isAi,
                              std::function<BattleRank(bool isAi)> rankOf) {
    LanguageText& caption = captionOf(label);
    caption.Key = std::move(key);
    caption.isRank = true;
    caption.isRank_IsAi = isAi;
    caption.rankOf = std::move(rankOf);
    // bindText has just written an empty text, so a caption that already runs is refreshed here.
    // One that does not run yet fills itself in onEnable, which holds back level captions but not
    // rank captions.
    if (caption.isRunning()) {
        caption.LanguageCtr_changeEvent();
    }
    return caption;
}

} // namespace vialmix
