/*
 * Answers questions about the machine from its network interfaces, uname, sysfs, desktop entries
 * and locale, and passes requests for links, sharing and vibration to SDL. A headless device
 * writes those requests into its record instead, but still answers the questions from the real
 * machine. The settings are held by reference and read at each call, so they must outlive the
 * device, and a changed network or locale setting takes effect at once.
 */
#include "platform/Device.h"

#include <algorithm>
#include <filesystem>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Owned.h"
#include "platform/Settings.h"
#include "platform/Strings.h"
#include "platform/Xdg.h"

namespace vialmix {

namespace {

// getifaddrs lists an interface once for each address, so one that is up and running counts only
// through an entry with an IPv4 or IPv6 address.
bool isConnected(const ifaddrs& interface) {
    const unsigned flags = interface.ifa_flags;
    // An entry may have no address at all, and its pointer is then null.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) &&
           (family == AF_INET || family == AF_INET6);
}

bool anyInterfaceConnected() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        logError("cannot list the network interfaces");
        return false;
    }
    // Frees the whole list on either way out of the loop. It holds the first entry, so the loop
    // walks with a pointer of its own.
    const Owned<ifaddrs, freeifaddrs> list(first);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (isConnected(*interface)) {
            return true;
        }
    }
    return false;
}

utsname kernel() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

/// The first haptic device, looked for once, at the first vibration.
class Device::Rumble {
public:
    Rumble() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_.reset(SDL_HapticOpen(0));
        }
        // A device that cannot rumble is dropped here, so that play needs to test only the
        // pointer.
        if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) {
            haptic_.reset();
        }
    }

    ~Rumble() {
        // Members are destroyed after this body, so the device is closed by hand before its
        // subsystem shuts down.
        haptic_.reset();
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void play(int milliseconds) {
        constexpr float kStrength = 0.6f;
        if (haptic_) {
            SDL_HapticRumblePlay(haptic_.get(), kStrength, static_cast<Uint32>(milliseconds));
        }
    }

private:
    Owned<SDL_Haptic, SDL_HapticClose> haptic_;
};

Device::Device(const Settings& settings, bool headless)
    : settings_(settings), headless_(headless) {}

// Defined here because the unique_ptr needs the complete Rumble to delete it, and the header only
// declares that class.
Device::~Device() = default;

bool Device::connected() const {
    const std::string& network = settings_.text("network");
    // "auto" asks the system and "online" means connected; whatever else the setting holds means
    // offline.
    return network == "auto" ? anyInterfaceConnected() : network == "online";
}

std::string Device::language() const {
    return localeCodes()[0];
}

std::string Device::country() const {
    return localeCodes()[1];
}

std::string Device::operatingSystem() const {
    const utsname names = kernel();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::model() const {
    const std::string product = readFile("/sys/class/dmi/id/product_name").value_or("");
    // Keeps the first line only, as sysfs ends the name with a newline. A missing or empty name
    // gives way to the processor type, as in "x86_64 computer".
    const std::string name = product.substr(0, product.find('\n'));
    return name.empty() ? fmt::format("{} computer", kernel().machine) : name;
}

bool Device::isInstalled(std::string_view appId) const {
    // The id may come from a server, so it is compared with names and never made into a path.
    const std::string entryName = std::string(appId) + ".desktop";
    for (const std::string& folder : allDataFolders()) {
        std::error_code ignored;
        // With the error code, a data folder that has no "applications" gives an empty range
        // instead of an exception, and the search goes on with the next folder.
        const std::filesystem::directory_iterator entries(folder + "/applications", ignored);
        for (const auto& entry : entries) {
            if (entry.path().filename().native() == entryName) {
                return true;
            }
        }
    }
    return false;
}

bool Device::openUrl(const std::string& url) {
    // Refuses other schemes, such as file:, before the headless branch, so the record holds
    // accepted addresses only. The prefixes must be in lower case.
    if (!url.starts_with("https://") && !url.starts_with("http://") &&
        !url.starts_with("mailto:")) {
        logError(fmt::format("not a web or mail address: {}", url));
        return false;
    }
    if (headless_) {
        record_.urls.push_back(url);
        return true;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

bool Device::openMail(const std::string& address, std::string_view subject, std::string_view body) {
    // Subject and body are encoded because a bare '&' in either would begin a new field of the
    // address.
    return openUrl(
        fmt::format("mailto:{}?subject={}&body={}", address, urlEncode(subject), urlEncode(body)));
}

bool Device::share(const std::string& text) {
    if (headless_) {
        record_.shares.push_back(text);
        return true;
    }
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void Device::vibrate(int milliseconds) {
    if (headless_) {
        ++record_.vibrations;
        return;
    }
    if (!rumble_) {
        rumble_ = std::make_unique<Rumble>();
    }
    rumble_->play(milliseconds);
}

std::vector<std::string> Device::localeCodes() const {
    std::string locale = settings_.text("locale");
    // The setting comes first, then the variables in the order that POSIX gives them for messages.
    // The first value that is not empty stays.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = locale.empty() ? environmentOr(variable, "") : locale;
    }
    // "de_DE.UTF-8" is cut to "de_DE" and later split into "de" and "DE". A "de-DE" ends the same
    // way, once its hyphen is replaced.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(locale, '-', '_');
    auto codes = splitText(locale == "C" || locale == "POSIX" ? "" : locale, '_');
    // Callers index both places without a check, so there must be exactly two: "de" alone gets an
    // empty country.
    codes.resize(2);
    return codes;
}

} // namespace vialmix
