#pragma once

#include <array>
#include <string_view>

#include "platform/EnumTable.h"

namespace vialmix {

/// One id for each form class. A form class names its own as `kId`.
enum class UIFormEnum {
    GameUIForm,
    EndScreenUIForm,
    SettingsUIForm,
    LanguageUIForm,
    ShopUIForm,
    ClaimRewardUIForm,
    ReviewUIForm,
    QuitConfirmUIForm,
    DailyChallengeCalendarUIForm,
    DailyChallengeEndScreenUIForm,
    DailyChallengeLoseUIForm,
    DailyChallengeReviveUIForm,
};

enum class UIFormTypeEnum {
    Default, ///< Fills the screen: showing it hides every other form.
    PopUp,
};

enum class UIRootEnum { SafeArea, Background, FullScreenArea };

/// A form's name and the way in which the game shows it.
struct FormInfo {
    UIFormEnum id;
    std::string_view name;
    UIFormTypeEnum type = UIFormTypeEnum::PopUp;
    UIRootEnum root = UIRootEnum::SafeArea;
};

inline constexpr std::size_t kFormCount =
    static_cast<std::size_t>(UIFormEnum::DailyChallengeReviveUIForm) + 1;

/// In the order of `UIFormEnum`.
inline constexpr std::array<FormInfo, kFormCount> kForms{{
    {UIFormEnum::GameUIForm, "GameUIForm", UIFormTypeEnum::Default},
    {UIFormEnum::EndScreenUIForm, "EndScreenUIForm", UIFormTypeEnum::PopUp,
     UIRootEnum::FullScreenArea},
    {UIFormEnum::SettingsUIForm, "SettingsUIForm"},
    {UIFormEnum::LanguageUIForm, "LanguageUIForm"},
    {UIFormEnum::ShopUIForm, "ShopUIForm", UIFormTypeEnum::Default},
    {UIFormEnum::ClaimRewardUIForm, "ClaimRewardUIForm", UIFormTypeEnum::Default,
     UIRootEnum::FullScreenArea},
    {UIFormEnum::ReviewUIForm, "ReviewUIForm"},
    {UIFormEnum::QuitConfirmUIForm, "QuitConfirmUIForm"},
    {UIFormEnum::DailyChallengeCalendarUIForm, "DailyChallengeCalendarUIForm",
     UIFormTypeEnum::Default},
    {UIFormEnum::DailyChallengeEndScreenUIForm, "DailyChallengeEndScreenUIForm",
     UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea},
    {UIFormEnum::DailyChallengeLoseUIForm, "DailyChallengeLoseUIForm"},
    {UIFormEnum::DailyChallengeReviveUIForm, "DailyChallengeReviveUIForm"},
}};
static_assert(rowsFollowTheEnum(kForms, &FormInfo::id));

constexpr const FormInfo& formInfo(UIFormEnum id) {
    return kForms[static_cast<std::size_t>(id)];
}

} // namespace vialmix
