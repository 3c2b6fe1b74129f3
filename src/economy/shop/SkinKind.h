#pragma once

#include <array>

namespace vialmix {

/// What the skin shop sells, in the order of its tabs.
enum class SkinKind { Ball, Bottle, Background, Overlay };

inline constexpr std::array kSkinKinds{SkinKind::Ball, SkinKind::Bottle, SkinKind::Background,
                                       SkinKind::Overlay};

} // namespace vialmix
