/*
 * Keeps the Image of a node on the picture of the current language. Enabling draws first and then
 * subscribes, because a change during the disabled time was not heard. The handler is virtual, so
 * the direct call and the signal both reach the override in LanguageImage, which sets the native
 * size after the new sprite is in place.
 */
#include "core/localisation/LanguageSprite.h"

#include <fmt/core.h>

#include "core/localisation/LanguageCtr.h"
#include "core/localisation/LanguageService.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace vialmix::Language {

void LanguageSprite::onEnable() {
    LanguageCtr_changeEvent();
    LanguageCtr::changeEvent.connect(this, &LanguageSprite::LanguageCtr_changeEvent);
}

void LanguageSprite::onDisable() {
    LanguageCtr::changeEvent.disconnect(this);
}

void LanguageSprite::LanguageCtr_changeEvent() {
    const auto nameIn = [this](const LanguageInfo& language) {
        return fmt::format("Localization/{}/{}", language.Name, imageType);
    };
    const std::string own = nameIn(LanguageService::Instance().Language());
    if (auto* image = node().get<Image>()) {
        image->setSprite(Sprite(Sprite::exists(own) ? own : nameIn(LanguageInfo::English)));
    }
}

void LanguageImage::LanguageCtr_changeEvent() {
    LanguageSprite::LanguageCtr_changeEvent();
    if (auto* image = node().get<Image>()) {
        image->setNativeSize();
    }
}

} // namespace vialmix::Language
