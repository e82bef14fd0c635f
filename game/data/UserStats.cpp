/*
 * Updates a player statistic in memory and at once in the save file. Each setter hands its own
 * field and element name to store(), which does both steps.
 */
#include "game/data/UserStats.h"

#include "game/data/SaveFileNames.h"
#include "game/data/WriteThrough.h"

#include <string>

namespace game {

namespace {
// Takes the field by reference so one helper serves all seven setters. User_Coins(250) sets
// user_Coins to 250, then writes "250" to the value attribute of Coins under UserStats.
void store(int& field, int v, const char* element) {
    field = v;
    writeThroughByElement(SaveFileNames::UserStatsRoot, element, SaveFileNames::value, std::to_string(v));
}
} // namespace

void UserStats::User_Expericence(int v) {
    store(user_Expericence, v, SaveFileNames::Exp);
}
void UserStats::User_Level(int v) {
    store(user_Level, v, SaveFileNames::Level);
}
void UserStats::User_Coins(int v) {
    store(user_Coins, v, SaveFileNames::SoftCurrency);
}
void UserStats::User_Stars(int v) {
    store(user_Stars, v, SaveFileNames::Stars);
}
void UserStats::User_Gems(int v) {
    store(user_Gems, v, SaveFileNames::HardCurrency);
}
void UserStats::User_Current_Vehicle(int v) {
    store(user_Current_Vehicle, v, SaveFileNames::CurrentVehicle);
}
void UserStats::User_Current_Character(int v) {
    store(user_Current_Character, v, SaveFileNames::CurrentCharacter);
}

} // namespace game
