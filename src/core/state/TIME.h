#pragma once

#include "platform/Clock.h"

namespace vialmix {

/// A local date and time as the stamina clock stores it, field by field.
struct TIME {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static TIME of(const LocalTime& time) {
        return {time.date.year, time.date.month, time.date.day,
                time.hour,      time.minute,     time.second};
    }
};

} // namespace vialmix
