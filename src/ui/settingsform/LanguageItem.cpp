#include "ui/settingsform/LanguageItem.h"

#include <algorithm>

#include "core/skins/SpriteAtlasManager.h"
#include "core/state/DataManager.h"
#include "core/state/PublicPara.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace vialmix {

void LanguageItem::Init(LanguageEnum eLang) {
    const std::string_view key = languageName(eLang);
    const auto native =
        std::ranges::find(PublicPara::LocalizedLangName, key, &PublicPara::LanguageName::key);
    Image->setSprite(SpriteAtlasManager::Instance()->Flags_SA.GetSprite(key));
    Text->setText(std::string(native->name));
    // Each language costs a search of the installed fonts, and only these write their own names in
    // characters whose form depends on it.
    if (eLang == LanguageEnum::ChineseSimplified || eLang == LanguageEnum::ChineseTW ||
        eLang == LanguageEnum::Japanese) {
        Text->setLanguage(std::string(languageTag(languageFolder(eLang))));
    }
    Selected->setActive(eLang == dataManager().SettingsData.CurrentLanguage);
}

} // namespace vialmix
