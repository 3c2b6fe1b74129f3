#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "platform/Clock.h"

namespace vialmix {

class Text;

/// Shows the wheel's button with the countdown to the next free spin, opens the wheel once a day
/// when that spin is due, and keeps the wheel's counters. All its keys are in the encrypted store.
class SpinTimeCtr : public Behaviour {
public:
    static inline Handle<SpinTimeCtr> instance;

    static constexpr std::string_view getSpinTime = "get_spin_time_key";
    static constexpr std::string_view getSpinDayTime = "get_spin_day_time_key";
    static constexpr std::string_view getSpinCount = "get_spin_count_key";
    static constexpr std::string_view getGiftCount = "get_gift_count_key";

    /// At the latest this spin after a gift box gives the next one.
    static constexpr int kSureGiftSpin = 7;

    Node* spinBtn = nullptr;
    Text* txt = nullptr;
    /// The plate of `txt`, and the dot that takes its turn while a free spin is due.
    Node* countdown = nullptr;
    Node* freeMark = nullptr;
    /// Whole days between two automatic openings.
    int dayInterval = 1;

    /// That of the last free spin; a stored text that is no time reads as a day long past, and
    /// spins that lay ahead of the clock count as the next ones due (see `datedBehind`).
    static LocalTime LastSpinTime();
    static void SetLastSpinTime(const LocalTime& time);
    static bool isFreeSpinDue() { return secondsToFreeSpin() <= 0; }

    /// Spins since the last gift box, 0 to 6.
    static int GetSpinCount();
    static void SetSpinCount(int count);
    /// Decides which kind of gift the next box tries first.
    static int GetGiftCount();
    static void SetGiftCount(int count);

    static double GetCurrentTimeInDays();
    bool CheckNewDay() const;
    void SetTimeText() const;

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override { offerDailySpin(); }
    void onUpdate(float) override { SetTimeText(); }

    void offerDailySpin() const;
    static std::int64_t secondsToFreeSpin();
};

} // namespace vialmix
