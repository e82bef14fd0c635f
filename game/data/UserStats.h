#pragma once

namespace game {

/// Player statistics kept in the save file. The balances the screens spend live in the preferences.
class UserStats {
public:
    int user_Expericence = 0;
    int user_Level = 0;
    int user_Coins = 0;
    int user_Stars = 0;
    int user_Gems = 0;
    int user_Current_Vehicle = 0;
    int user_Current_Character = 0;

    /// Each setter writes the field, then the save file.
    int User_Expericence() const { return user_Expericence; }
    void User_Expericence(int v);
    int User_Level() const { return user_Level; }
    void User_Level(int v);
    int User_Coins() const { return user_Coins; }
    void User_Coins(int v);
    int User_Stars() const { return user_Stars; }
    void User_Stars(int v);
    int User_Gems() const { return user_Gems; }
    void User_Gems(int v);
    int User_Current_Vehicle() const { return user_Current_Vehicle; }
    void User_Current_Vehicle(int v);
    int User_Current_Character() const { return user_Current_Character; }
    void User_Current_Character(int v);
};

} // namespace game
