/*
 * Checks what the game asks the desktop to do and passes it on to SDL, or logs or remembers it
 * when SDL video is not running. Web addresses must pass a strict syntax check, and folders must
 * lie inside the data root, before SDL sees them. Clipboard text and reachability are kept in
 * file-level variables, so they do not depend on an engine being alive, and the sleep setting goes
 * to the current Device as well as to SDL.
 */
#include "engine/platform/Application.h"

#include "engine/platform/Paths.h"

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/util/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The in-memory clipboard and the reachability setting outlive engines, like the device facts.
std::string gClipboard;
bool gReachable = false;

// Asked anew on each call, so the behaviour follows SDL video as it starts and stops.
bool windowExists() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool isUrlCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // isalnum depends on the locale and may accept bytes above 0x7F; the bound keeps this to
    // ASCII.
    if (std::isalnum(u) != 0) {
        return u < 0x80;
    }
    // RFC 3986 unreserved and reserved characters; '%' is checked on its own.
    return std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool isHostCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x80 && std::isalnum(u) != 0) || c == '-' || c == '.';
}

// Takes the part of an address between "//" and the path. For "example.com:8080" the last colon
// splits off the port "8080" and leaves "example.com" to check. An empty authority has no colon,
// so front() is not reached on it.
bool validHost(std::string_view authority) {
    std::string_view host = authority;
    // A bracketed IPv6 literal has colons of its own, so it skips this split and has its port
    // checked further down.
    if (const auto colon = authority.rfind(':');
        colon != std::string_view::npos && authority.front() != '[') {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        host = authority.substr(0, colon);
    }
    if (host.empty()) {
        return false;
    }
    if (host.front() == '[') {
        // IPv6 literal, with an optional port after the bracket.
        const auto close = host.find(']');
        // The closing bracket must be at index 2 or later, which refuses "[]". In "[::1]:80" it is
        // at 4, giving "::1" inside and ":80" after.
        if (close == std::string_view::npos || close < 2) {
            return false;
        }
        const std::string_view inside = host.substr(1, close - 1);
        const std::string_view after = host.substr(close + 1);
        const bool hexAndColons = std::all_of(inside.begin(), inside.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
        });
        // Six characters are the colon and at most five digits, the same limit as for a plain
        // host.
        const bool portOk = after.empty() || (after.front() == ':' && after.size() > 1 && after.size() <= 6 &&
                                              std::all_of(after.begin() + 1, after.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; }));
        return hexAndColons && portOk;
    }
    return host.front() != '.' && host.front() != '-' &&
           std::all_of(host.begin(), host.end(), isHostCharacter);
}

} // namespace

bool Application::isOpenableUrl(std::string_view address) {
    // Checked first, so the scan below has a bounded length.
    if (address.size() > kMaxUrlLength) {
        return false;
    }
    std::string_view rest;
    if (startsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (startsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%') {
            // Both hex digits must be inside the text: in "a%2" the '%' is at 1 and 1 + 2 reaches
            // the size 3, so it is refused. The digits need no skipping, as they pass
            // isUrlCharacter on their own turns.
            if (i + 2 >= rest.size() || std::isxdigit(static_cast<unsigned char>(rest[i + 1])) == 0 ||
                std::isxdigit(static_cast<unsigned char>(rest[i + 2])) == 0) {
                return false;
            }
        } else if (!isUrlCharacter(rest[i])) {
            return false;
        }
    }
    // With no '/', '?' or '#' the search gives npos and substr takes the whole rest. An '@' after
    // the authority, as in "example.com/@name", is therefore allowed.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A user part ("trusted.com@elsewhere") only serves to disguise where the link goes.
    return authority.find('@') == std::string_view::npos && validHost(authority);
}

bool Application::openUrl(std::string_view address) {
    if (!isOpenableUrl(address)) {
        // The text may be anything; keep the log line printable and short.
        std::string shown;
        // substr stops at the end of a shorter text. A line break becomes '?', so the refused text
        // cannot start a log line of its own.
        for (char c : address.substr(0, 200)) {
            const auto u = static_cast<unsigned char>(c);
            shown += u >= 0x20 && u < 0x7f ? c : '?';
        }
        Log::error("Refused to open '" + shown + "': only http and https addresses are opened");
        return false;
    }
    // A string_view need not end in a null character, which SDL's C interface requires.
    const std::string url(address);
    if (!windowExists()) {
        Log::info("Open address (headless, not opened): " + url);
        return true;
    }
    // A failed launch is logged but still returns true, because the result tells whether the
    // address was accepted.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::error("Could not open " + url + ": " + SDL_GetError());
    }
    return true;
}

bool Application::openFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // Resolving links and ".." on both paths makes the comparison below about real locations, so
    // "root/../other" does not pass as a folder inside the root.
    const auto root = std::filesystem::weakly_canonical(Paths::current().root(), ec);
    const auto target = std::filesystem::weakly_canonical(folder, ec);
    // Paths compare by component, not by character: with the root "/data/game", "/data/game/saves"
    // uses up the whole root and passes, while "/data/game2" differs at the last component. The
    // root itself passes too.
    const auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (ec || rootEnd != root.end() || !std::filesystem::is_directory(target, ec)) {
        Log::error("Refused to open the folder '" + folder.string() +
                   "': only folders of the game's data are opened");
        return false;
    }
    // Every byte but the unreserved ones and the separators is escaped, so the address stays one path.
    std::string url = "file://";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : target.string()) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += c;
        } else {
            url += '%';
            // High half first, then low: a space, 0x20, becomes "%20".
            url += kHex[u >> 4];
            url += kHex[u & 0xF];
        }
    }
    if (!windowExists()) {
        Log::info("Open folder (headless, not opened): " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::error("Could not open " + url + ": " + SDL_GetError());
    }
    return true;
}

void Application::setClipboardText(const std::string& text) {
    if (windowExists()) {
        // When SDL refuses the text, control falls through to the in-memory copy, so the text is
        // not lost.
        if (SDL_SetClipboardText(text.c_str()) == 0) {
            return;
        }
        Log::error(std::string("Clipboard unavailable: ") + SDL_GetError());
    }
    gClipboard = text;
}

std::string Application::clipboardText() {
    // When SDL reports no text, the in-memory copy answers, which is also where a failed SDL write
    // left its text.
    if (windowExists() && SDL_HasClipboardText() == SDL_TRUE) {
        char* text = SDL_GetClipboardText();
        std::string copy = text != nullptr ? text : "";
        // SDL hands over memory the caller must release with SDL_free, so the text is copied
        // first.
        SDL_free(text);
        return copy;
    }
    return gClipboard;
}

void Application::quit() {
    Engine::current().requestQuit();
}

bool Application::internetReachable() {
    return gReachable;
}

void Application::setInternetReachable(bool reachable) {
    gReachable = reachable;
}

void Application::setSleepTimeout(int seconds) {
    Device::current().setSleepTimeout(seconds);
    if (!windowExists()) {
        return;
    }
    if (seconds == Device::kSleepNever) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace engine
