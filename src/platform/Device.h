#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PixelSize.h"

namespace vialmix {

class Settings;

/// What a phone would offer the game, supplied by the desktop.
class Device {
public:
    Device(const Settings& settings, bool headless);
    ~Device();

    /// Whether an interface other than loopback is connected, unless the setting "network" decides.
    bool connected() const;

    /// "de" for the locale de_DE; empty when the locale names no language.
    std::string language() const;
    /// "DE" for the locale de_DE; empty when the locale names no country.
    std::string country() const;

    std::string operatingSystem() const;
    std::string model() const;
    /// The game's window is its screen.
    PixelSize screenSize() const { return screenSize_; }
    void setScreenSize(PixelSize size) { screenSize_ = size; }

    /// Whether a desktop entry of that id exists. Any text is safe to ask about.
    bool isInstalled(std::string_view appId) const;

    /// Hands an http, https or mailto address to the system's opener. False when it was not taken.
    bool openUrl(const std::string& url);
    /// Opens a prepared mail; subject and body are plain text.
    bool openMail(const std::string& address, std::string_view subject, std::string_view body);
    /// Puts the text on the clipboard, which the caller tells the player. False when that failed.
    bool share(const std::string& text);
    /// Rumbles a haptic device, when there is one.
    void vibrate(int milliseconds);

    /// Asks the frame loop to end as if the window had been closed.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// What a headless device kept to itself.
    struct Record {
        std::vector<std::string> urls;
        std::vector<std::string> shares;
        int vibrations = 0;
    };

    const Record& record() const { return record_; }

private:
    class Rumble;

    std::vector<std::string> localeCodes() const;

    const Settings& settings_;
    bool headless_;
    bool quitRequested_ = false;
    PixelSize screenSize_;
    Record record_;
    std::unique_ptr<Rumble> rumble_;
};

Device& device();

} // namespace vialmix
