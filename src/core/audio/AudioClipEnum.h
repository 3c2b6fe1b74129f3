#pragma once

#include <array>
#include <string_view>

namespace vialmix {

/// The effects of `AudioManager`.
enum class AudioClipEnum {
    sfx_button_click_1,
    sfx_pipe_completed_1,
    sfx_pour_1,
    sfx_pour_2,
    sfx_pour_3,
    sfx_victory_1,
    sfx_collect_coins_1,
    sfx_reward_1,
    sfx_dc_alarm,
    sfx_dc_beep,
    sfx_dc_failed,
};

/// The names of the values, in order; each is also the name of its sound file.
inline constexpr std::array<std::string_view, 11> kAudioClipNames{
    "sfx_button_click_1", "sfx_pipe_completed_1", "sfx_pour_1",          "sfx_pour_2",
    "sfx_pour_3",         "sfx_victory_1",        "sfx_collect_coins_1", "sfx_reward_1",
    "sfx_dc_alarm",       "sfx_dc_beep",          "sfx_dc_failed"};
static_assert(kAudioClipNames.size() == static_cast<std::size_t>(AudioClipEnum::sfx_dc_failed) + 1,
              "a clip without its name");

} // namespace vialmix
