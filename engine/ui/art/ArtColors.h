#pragma once

#include "engine/math/Color.h"

#include <array>
#include <string_view>

// The UI art's palette: saturated, friendly colours that read well on small screens.
namespace engine::art {

/// A named base colour panels and buttons come in.
struct NamedColor {
    std::string_view name;
    Color color;
};

/// Base colours, and the gold and ink the props share.
inline constexpr Color kBlue = Color::fromHex(0x2E8BFFFF);
inline constexpr Color kGreen = Color::fromHex(0x3DC43AFF);
inline constexpr Color kOrange = Color::fromHex(0xFF9418FF);
inline constexpr Color kRed = Color::fromHex(0xEC3F3AFF);
inline constexpr Color kPurple = Color::fromHex(0x9A4DFFFF);
inline constexpr Color kYellow = Color::fromHex(0xFFCC1AFF);
inline constexpr Color kNavy = Color::fromHex(0x1F2C4CFF);
inline constexpr Color kCream = Color::fromHex(0xFFF4DEFF);
inline constexpr Color kGold = Color::fromHex(0xFFC21FFF);
inline constexpr Color kGoldDeep = Color::fromHex(0xE58A0CFF);
inline constexpr Color kInk = Color::fromHex(0x1A1430FF);

/// The colours panels and buttons are painted in, with the names their sprites carry.
inline constexpr std::array<NamedColor, 8> kSkinColors{{{"blue", kBlue},
                                                        {"green", kGreen},
                                                        {"orange", kOrange},
                                                        {"red", kRed},
                                                        {"purple", kPurple},
                                                        {"yellow", kYellow},
                                                        {"navy", kNavy},
                                                        {"cream", kCream}}};

} // namespace engine::art
