/*
 * Builds the JSON text that the client hands to the configuration centre at start-up. Each
 * placement holds a list of networks in order of priority, and each network takes its unit id from
 * the settings. The ordered JSON type keeps keys as inserted, so the text has a stable layout.
 */
#include <nlohmann/json.hpp>

#include "core/services/ads/ConfigUtilityClient.h"
#include "platform/Settings.h"

namespace vialmix::ConfigUtility {
namespace {

using Json = nlohmann::ordered_json;

/// The settings that hold the second network's unit ids.
constexpr std::string_view maxbanner = "ad_unit_max_banner";
constexpr std::string_view maxinter = "ad_unit_max_interstitial";
constexpr std::string_view maxreward = "ad_unit_max_rewarded";

constexpr int kBannerValidity = 30;
constexpr double kFirstBannerBid = 0.6;
constexpr double kSecondBannerBid = 0.3;

// Each inner pair starts with a string, so the JSON library reads the braces as an object and not
// as an array of arrays.
Json network(std::string_view type, std::string_view unitSetting) {
    return {{"type", type}, {"id", settings().text(unitSetting)}};
}

Json banner(std::string_view type, std::string_view unitSetting) {
    Json entry = network(type, unitSetting);
    entry["valid"] = kBannerValidity;
    return entry;
}

// Adds to what banner made: the first bidding banner has type "google", its id, valid 30 and bid
// 0.6, in that order.
Json biddingBanner(std::string_view unitSetting, double bid) {
    Json entry = banner("google", unitSetting);
    entry["bid"] = bid;
    return entry;
}

// The list's order is the priority, so callers put the preferred network first. Taking a vector
// keeps a single network, as for "inter", an array of one.
Json inOrderOfPriority(const std::vector<Json>& networks) {
    return {{"type", "priority"}, {"ad", networks}};
}

} // namespace

std::string ConfigUtilityClient::getLocalConfig() {
    Json config;
    // Refers into config, so adding another top-level key while it is in use could move the
    // element and leave it dangling.
    Json& placements = config["ad"];
    placements["banner"] = inOrderOfPriority({banner("max", maxbanner),
                                              biddingBanner("ad_unit_banner_1", kFirstBannerBid),
                                              biddingBanner("ad_unit_banner_2", kSecondBannerBid)});
    placements["inter"] = inOrderOfPriority({network("max", maxinter)});
    placements["_rewarded"] =
        inOrderOfPriority({network("max", maxreward), network("google", "ad_unit_rewarded")});
    // Written compactly on one line. Invalid UTF-8 in a unit id is replaced, where the default
    // handler would throw.
    return config.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vialmix::ConfigUtility
