#pragma once

#include <string>

#include <pango/pango.h>

namespace vialmix {

inline constexpr const char* kMainFontFamily = "M PLUS 2";

/// Attributes that give each script which the main font lacks a matching Noto face, and Chinese,
/// Japanese and Korean their own glyph forms. The caller owns the list.
PangoAttrList* chooseFonts(const std::string& text, const std::string& language);

} // namespace vialmix
