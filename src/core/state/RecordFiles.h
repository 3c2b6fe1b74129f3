#pragma once

#include <string>
#include <typeinfo>

#include "core/state/MonoSingleton.h"

namespace vialmix {

struct DailyChallengeData;
struct SettingsData;
struct ShopData;
class UserData;

/// A record's file, and its key inside the file, are named after its class.
template <class Record>
std::string recordName() {
    return className(typeid(Record));
}

/// A new record when its file is missing or damaged. It exists for the six records above.
template <class Record>
Record loadRecord();

void saveRecord(const SettingsData& record);
void saveRecord(const ShopData& record);
void saveRecord(const DailyChallengeData& record);
/// As the wallet, it reaches the disk after all else that the frame changed.
void saveRecord(const UserData& record);

} // namespace vialmix
