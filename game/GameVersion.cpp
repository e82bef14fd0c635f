namespace game {
const char* gameName() { return "Stunt Car"; }
} // namespace game
