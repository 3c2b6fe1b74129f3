/*
 * Fills the list with one row per language when it wakes and marks the current one. A tap changes
 * the language, moves the mark and returns to the game.
 */
#include "ui/settingsform/LanguageSVCtrl.h"

#include "core/localisation/LocalizationManager.h"
#include "core/state/DataManager.h"
#include "engine/widgets/Button.h"
#include "ui/forms/UIManager.h"
#include "ui/settingsform/LanguageItem.h"

namespace vialmix {

namespace {

// In the language form's grid, twenty rows of 156 and nineteen gaps of 16 take 3424 of this.
constexpr float kContentHeight = 3450;

} // namespace

void LanguageSVCtrl::onWake() {
    Content->setSize({Content->size().x, kContentHeight});
    for (int id = 0; id < kLanguageCount; ++id) {
        addLanguage(static_cast<LanguageEnum>(id));
    }
}

void LanguageSVCtrl::addLanguage(LanguageEnum language) {
    // The records live in a member array of fixed size, so their addresses hold as long as the
    // list does.
    ItemData& record = records_.at(static_cast<std::size_t>(language));
    record = {.id = static_cast<int>(language), .unlocked = true};
    auto& row = static_cast<LanguageItem&>(addItem(std::string(languageName(language)), record));
    row.Init(language);
    if (language == dataManager().SettingsData.CurrentLanguage) {
        SelectItem(row);
    }
    row.Button->clicked.connect(this, [this, language] { choose(language); });
}

void LanguageSVCtrl::choose(LanguageEnum language) {
    LocalizationManager::Instance()->ChangeLang(language);
    // A language whose file is missing gives way to English, and so does its mark.
    const LanguageEnum current = dataManager().SettingsData.CurrentLanguage;
    // The language serves as the index because onWake adds the rows in the order of their ids.
    SelectItem(*Items.at(static_cast<std::size_t>(current)));
    UIManager::Instance()->BackToGame();
}

} // namespace vialmix
