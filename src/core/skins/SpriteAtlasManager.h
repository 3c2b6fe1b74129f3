#pragma once

#include <string>
#include <string_view>

#include "core/state/MonoSingleton.h"
#include "engine/render/Sprite.h"

namespace vialmix {

/// The pictures whose names start alike, looked up by the rest of the name.
struct SpriteAtlas {
    std::string prefix;

    Sprite GetSprite(std::string_view name) const { return Sprite(prefix + std::string(name)); }
};

/// Hands out the picture sets of the water scene.
class SpriteAtlasManager : public MonoSingleton<SpriteAtlasManager> {
public:
    /// "img_tube_" or "img_mask_", then the pipe skin's id.
    SpriteAtlas Pipe_Mask_SA{"pipes/"};
    /// The name of a `LanguageEnum` value.
    SpriteAtlas Flags_SA{"flags/"};
    /// The pipe skin's id.
    SpriteAtlas Pipe_x3_SA{"pipes/preview_"};
    /// "bg_cover_", then the background's id.
    SpriteAtlas Bg_Cover_SA{"backgrounds/"};
};

} // namespace vialmix
