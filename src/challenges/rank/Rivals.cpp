/*
 * Keeps one picture and one name for each place in the plain store, drawn on first request and
 * returned unchanged until SetItemInfo replaces them. An empty stored name counts as missing.
 */
#include "challenges/rank/Rivals.h"

#include "platform/Preferences.h"
#include "platform/Random.h"

namespace vialmix {
namespace {

// Lies outside the valid indices 0 to 20, since 0 is itself a picture.
constexpr int kNoPicture = -1;

} // namespace

int Rivals::GetCtr(int i) {
    const std::string key = ctyKey + std::to_string(i);
    if (plainStore().getInt(key, kNoPicture) == kNoPicture) {
        plainStore().setInt(key, chance().range(0, kPictureCount));
    }
    return plainStore().getInt(key);
}

std::string Rivals::GetName(int i) {
    const std::string key = nameKey + std::to_string(i);
    if (plainStore().getText(key).empty()) {
        plainStore().setText(key, GenerateRandom());
    }
    return plainStore().getText(key);
}

void Rivals::SetItemInfo(const std::string& rk, int ctr, const std::string& name) {
    plainStore().setText(nameKey + rk, name);
    plainStore().setInt(ctyKey + rk, ctr);
}

} // namespace vialmix
