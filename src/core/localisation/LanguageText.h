#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/localisation/LanguageService.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Text;

/// A place in the battle ranks; both numbers count from 1.
struct BattleRank {
    int tier = 1;
    int division = 1;
};

namespace Language {

/// Fills the text of its node from `LanguageService`, when it is enabled and on a language change.
class LanguageText : public Behaviour {
public:
    std::string File{kViewTextFile};
    std::string Key;
    /// For the "{0}" and "{1}" of the text.
    std::vector<std::string> args;

    /// A level caption: the word and the level's number. Its owner refreshes it at each level.
    bool isLevel = false;
    /// False for the level caption of the bottle game, whose number depends on its test group.
    bool withBallController = true;

    /// A rank caption: the word and the division as a Roman numeral.
    bool isRank = false;
    bool isRank_IsAi = false;
    /// The rank of the opponent when called with true, else of the player.
    std::function<BattleRank(bool isAi)> rankOf;

    /// Refreshes the label.
    void LanguageCtr_changeEvent();

private:
    void onEnable() override;
    void onDisable() override;

    std::optional<int> levelNumber() const;

    /// The language of the last refresh; empty before the first.
    std::string shownLanguage_;
};

} // namespace Language

using Language::LanguageText;

/// Makes the label a level caption, such as "Level 12".
LanguageText& bindLevelCaption(Text& label);

/// Makes the label a rank caption, such as "Gold Ⅲ", with the tier's name under `key`.
LanguageText& bindRankCaption(Text& label, std::string key, bool isAi,
                              std::function<BattleRank(bool isAi)> rankOf);

} // namespace vialmix
