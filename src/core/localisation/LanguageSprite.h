#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix::Language {

/// The pictures that every language has.
inline constexpr int kFlagPicture = 0;
inline constexpr int kSloganPicture = 1;

/// Gives the image of its node the picture "Localization/<language>/<imageType>", when it is
/// enabled and on a language change. A language without its own picture shares the English one.
class LanguageSprite : public Behaviour {
public:
    explicit LanguageSprite(int type) : imageType(type) {}

    int imageType;

    virtual void LanguageCtr_changeEvent();

private:
    void onEnable() override;
    void onDisable() override;
};

/// As `LanguageSprite`, and the node takes the size of the picture.
class LanguageImage : public LanguageSprite {
public:
    using LanguageSprite::LanguageSprite;

    void LanguageCtr_changeEvent() override;
};

} // namespace vialmix::Language

namespace vialmix {

using Language::LanguageImage;
using Language::LanguageSprite;

} // namespace vialmix
