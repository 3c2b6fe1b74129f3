#pragma once

#include <string>

#include "core/services/device/MySystemLanguage.h"

namespace vialmix {

/// Bridges to the device's mail app, its way of sharing and its language.
struct AndroidUtils {
    static void FeedBack(const std::string& email, const std::string& sub,
                         const std::string& content);
    /// On the desktop the text goes to the clipboard, and the player is told so.
    static void NativeShare(const std::string& text);
    /// The address of the game's page in the store.
    static std::string storePage();
    static MySystemLanguage SystemLanguange();
};

} // namespace vialmix
