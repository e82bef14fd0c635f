#include "game/autopilot/ScreenCrawler.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/SceneManage.h"
#include "game/menu/IntroductoryVideo.h"
#include "game/menu/M_MenuController.h"

#include <algorithm>
#include <deque>

namespace game {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A screen has settled once what a finger can reach has stayed the same this long, and not before the
// menu's deferred switches (half a second) and the rating prompt's answer to a star (its thanks after a
// second, its note closing the prompt after two) have run.
constexpr int kSettledFrames = 18;
constexpr int kMinSettleFrames = 130;
// Splash, loading bars and the intro take a while before anything can be tapped.
constexpr int kMaxSettleFrames = 60 * 20;
// The first start's fly-through plays on its own with nothing to tap; it is waited out, up to this long.
constexpr int kMaxCutsceneFrames = 60 * 30;
constexpr int kFinger = 7;
// Pixels two buttons may share at their edges before they count as overlapping.
constexpr float kOverlap = 0.5f;
// Frames the scripted finger takes to go down and up again.
constexpr int kTapFrames = 3;
// Screens a route may pass that were not on it when it was first taken.
constexpr std::size_t kDetours = 4;
constexpr int kReturningCoins = 20000;
constexpr int kReturningDiamonds = 200;
constexpr const char* kLoading = "Loading";
constexpr const char* kAdClose = "HouseAdScreen/HouseAdClose";
constexpr const char* kBanner = "HouseAdBanner";
constexpr const char* kBannerPath = "HouseAdBanner/";
constexpr const char* kQuit = "Quit";
constexpr const char* kSceneMark = "scene:";

std::string pathOf(const engine::Entity& o) {
    std::string path = o.name();
    for (const engine::Entity* p = o.parent(); p && p->parent(); p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

// The object under a root canvas that holds `o`, and the full-screen part of it that does when there
// is one (the level screen's mode cards and level row are two such parts).
std::string holderOf(const engine::Entity& o) {
    std::vector<const engine::Entity*> chain;
    for (const engine::Entity* p = &o; p; p = p->parent()) {
        chain.push_back(p);
    }
    std::reverse(chain.begin(), chain.end());
    if (chain.size() < 2) {
        return o.name();
    }
    std::string name = chain[1]->name();
    if (chain.size() > 3) {
        const auto* part = chain[2]->getComponent<engine::UiRect>();
        if (part && part->anchorMin() == engine::Vector2{0, 0} &&
            part->anchorMax() == engine::Vector2{1, 1}) {
            name += "/" + chain[2]->name();
        }
    }
    return name;
}

bool onScreen(engine::Vector2 at) {
    const engine::Device& d = engine::Device::current();
    return at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(d.screenWidth()) &&
           at.y <= static_cast<float>(d.screenHeight());
}

// Inside every clip around it: a button scrolled out of its list's window is not on the screen.
bool insideItsClips(const engine::Entity& o, engine::Vector2 at) {
    for (const engine::Entity* p = &o; p; p = p->parent()) {
        if (const auto* clip = p->getComponent<engine::ClipRect>(); clip && clip->isActiveAndEnabled()) {
            const engine::Rect r = clip->screenRect();
            if (at.x < r.x || at.x > r.xMax() || at.y < r.y || at.y > r.yMax()) {
                return false;
            }
        }
    }
    return true;
}

// Where a text's letters are drawn on the screen, in pixels; false when it draws none.
bool inkOf(const engine::Text& text, engine::Rect& out) {
    if (!text.isActiveAndEnabled() || text.text().empty() || text.color.a <= 0.0f) {
        return false;
    }
    const auto& glyphs = text.layout().glyphs;
    if (glyphs.empty()) {
        return false;
    }
    float x0 = glyphs.front().box.x;
    float y0 = glyphs.front().box.y;
    float x1 = glyphs.front().box.xMax();
    float y1 = glyphs.front().box.yMax();
    for (const engine::LaidGlyph& g : glyphs) {
        x0 = std::min(x0, g.box.x);
        y0 = std::min(y0, g.box.y);
        x1 = std::max(x1, g.box.xMax());
        y1 = std::max(y1, g.box.yMax());
    }
    const engine::Vector2 a = text.uiRect().localToScreenPoint({x0, y0});
    const engine::Vector2 b = text.uiRect().localToScreenPoint({x1, y1});
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // A pixel of antialiasing either way is no overlap a player sees.
    constexpr float kSlack = 1.0f;
    return a.x + kSlack < b.xMax() && b.x + kSlack < a.xMax() && a.y + kSlack < b.yMax() &&
           b.y + kSlack < a.yMax();
}

bool holds(const engine::Entity& outer, const engine::Entity& inner) {
    for (const engine::Entity* p = inner.parent(); p; p = p->parent()) {
        if (p == &outer) {
            return true;
        }
    }
    return false;
}

void returningPlayer(engine::Preferences& p) {
    for (const char* key : {"showConsent", "setConsent", "GameTutorial", "Level1", "Level2", "ProfileSaved",
                            IntroductoryVideo::kCutsceneShow}) {
        p.setInt(key, 1);
    }
    p.setInt(M_StaticPrefStrings::RaceMode_Unlocked, 1);
    p.setInt(M_StaticPrefStrings::ChallengeMode_Unlocked, 1);
    p.setInt(M_StaticPrefStrings::No_of_Coins, kReturningCoins);
    p.setInt(M_StaticPrefStrings::No_Of_Diamond, kReturningDiamonds);
}

// Every level of every mode done, the first half of the cars owned and the first one driven.
void returningEconomy(GameEconomy& e) {
    const auto completeAll = [](auto& levels) {
        for (auto& record : levels) {
            record.completed = true;
        }
    };
    completeAll(e.level_details);
    completeAll(e.level_details_For_Racing);
    completeAll(e.level_details_For_Challenge);
    for (std::size_t i = 0; i < e.vehicles.size(); ++i) {
        e.vehicles[i].unlocked = i < (e.vehicles.size() + 1) / 2;
        e.vehicles[i].equipped = i == 0;
    }
}

} // namespace

nlohmann::json ScreenCrawler::Result::toJson() const {
    nlohmann::json out;
    out["start"] = start == Start::FreshInstall ? "fresh-install" : "returning-save";
    out["ok"] = ok();
    out["taps"] = taps;
    out["ads_closed"] = adsClosed;
    out["simulated_seconds"] = simulatedSeconds;
    nlohmann::json screens = nlohmann::json::object();
    for (const auto& [name, buttons] : nodes) {
        screens[name] = buttons;
    }
    out["screens"] = screens;
    nlohmann::json links = nlohmann::json::array();
    for (const Edge& e : edges) {
        links.push_back({{"from", e.from}, {"button", e.button}, {"to", e.to}});
    }
    out["edges"] = links;
    out["problems"] = problems;
    out["not_revisited"] = notRevisited;
    return out;
}

ScreenCrawler::ScreenCrawler(engine::Engine& eng, Start start)
    : eng_(eng), start_(start), savedEconomy_(GameEconomy::shared()) {
    result_.start = start;
}

ScreenCrawler::~ScreenCrawler() {
    GameEconomy::shared() = savedEconomy_;
    if (layoutHeight_ > 0) {
        engine::Device::current().setScreenSize(savedWidth_, savedHeight_);
    }
    if (&engine::Preferences::current() == &prefs_) {
        engine::Preferences::setCurrent(nullptr);
    }
}

void ScreenCrawler::frames(int n) {
    for (int i = 0; i < n; ++i) {
        eng_.frame(kFrame);
    }
}

void ScreenCrawler::prepare() {
    engine::Preferences::setCurrent(&prefs_);
    if (layoutHeight_ > 0) {
        engine::Device& device = engine::Device::current();
        savedWidth_ = device.screenWidth();
        savedHeight_ = device.screenHeight();
        device.setScreenSize(layoutWidth_, layoutHeight_);
    }
    if (start_ == Start::ReturningSave) {
        returningPlayer(prefs_);
    }
    startPrefs_ = prefs_;
    startEconomy_ = GameEconomy::shared();
    if (start_ == Start::ReturningSave) {
        returningEconomy(startEconomy_);
    }
}

// Starts as the app does, with nothing left of the last go: what the start-up scene keeps for the
// whole run (the chest panel, the ad screens) would otherwise stay as the last go left it.
void ScreenCrawler::reset() {
    prefs_ = startPrefs_;
    GameEconomy::shared() = startEconomy_;
    std::vector<engine::Ref<engine::Entity>> kept;
    for (const auto& root : eng_.scenes().persistentScene().roots()) {
        kept.emplace_back(root.get());
    }
    for (const engine::Ref<engine::Entity>& root : kept) {
        engine::destroy(root.get());
    }
    eng_.scenes().loadNow(SceneManage::kStartUpScene);
    if (start_ == Start::ReturningSave) {
        // The start-up scene's first frame makes what lives for the whole run; the menu follows at once,
        // as a player coming back from a level finds it, with their levels and cars.
        frames(1);
        GameEconomy::shared() = startEconomy_;
        eng_.scenes().loadNow(SceneManage::kMenuScene);
    }
    settle();
}

void ScreenCrawler::settle() {
    std::vector<std::string> last;
    int same = 0;
    int since = 0;
    int cutscene = 0;
    for (int i = 0; i < kMaxSettleFrames; ++i, ++since) {
        frames(1);
        if (cutsceneRuns() && cutscene++ < kMaxCutsceneFrames) {
            i = 0;
            since = 0;
            continue;
        }
        if (eng_.quitRequested() || leavesTheMenus(node())) {
            return;
        }
        std::vector<std::string> now;
        for (const Target& t : reachable()) {
            // A full-screen ad is the network's, not a screen of the game: it is closed as a player
            // closes it, and the tap leads to what shows under it.
            if (t.path == kAdClose) {
                ScreenTouch::tap(t.button, kFinger);
                frames(kTapFrames);
                ++result_.adsClosed;
                // What the ad held still runs on once it is gone.
                since = 0;
                now.clear();
                break;
            }
            now.push_back(t.path);
        }
        same = now == last ? same + 1 : 0;
        last = std::move(now);
        if (since >= kMinSettleFrames && same >= kSettledFrames && !last.empty()) {
            return;
        }
    }
}

bool ScreenCrawler::cutsceneRuns() {
    const auto* video = engine::findObjectOfType<IntroductoryVideo>();
    return video && video->isActiveAndEnabled();
}

std::vector<ScreenCrawler::Target> ScreenCrawler::reachable() const {
    std::vector<Target> out;
    const engine::EventSystem& events = engine::UiSystem::current().events();
    for (engine::Canvas* canvas : engine::Canvas::rootCanvases()) {
        for (const engine::Button* b : canvas->entity().getComponentsInChildren<engine::Button>()) {
            engine::Vector2 at;
            if (!b->interactable || !ScreenTouch::centreOf(&b->entity(), at) || !onScreen(at)) {
                continue;
            }
            // The banner is an ad, not a way through the game's screens.
            if (pathOf(b->entity()).rfind(kBannerPath, 0) == 0) {
                continue;
            }
            // Only what is drawn on top at the button's centre takes the finger.
            if (events.pressTargetAt(at) == &b->entity()) {
                out.push_back({pathOf(b->entity()), b});
            }
        }
    }
    return out;
}

std::string ScreenCrawler::node() const {
    const std::string& scene = eng_.scenes().activeSceneName();
    if (eng_.scenes().activeScene() &&
        eng_.scenes().activeScene()->buildIndex() == SceneManage::kGameplayScene) {
        return kSceneMark + scene;
    }
    if (const engine::Entity* loading = engine::Entity::find("LoadingPanel2"); loading) {
        return kLoading;
    }
    std::set<std::string> holders;
    for (const Target& t : reachable()) {
        holders.insert(holderOf(t.button->entity()));
    }
    std::string name;
    for (const std::string& h : holders) {
        name += (name.empty() ? "" : "+") + h;
    }
    return name.empty() ? scene + ":nothing to tap" : name;
}

bool ScreenCrawler::leavesTheMenus(const std::string& node) {
    return node == kLoading || node == kQuit || node.rfind(kSceneMark, 0) == 0;
}

bool ScreenCrawler::canTap(const std::string& path) const {
    const std::vector<Target> now = reachable();
    return std::any_of(now.begin(), now.end(), [&](const Target& t) { return t.path == path; });
}

bool ScreenCrawler::tapPath(const std::string& path) {
    for (const Target& t : reachable()) {
        if (t.path == path) {
            ScreenTouch::tap(t.button, kFinger);
            ++result_.taps;
            settle();
            return true;
        }
    }
    return false;
}

bool ScreenCrawler::replay(const std::vector<Step>& steps, const std::string& goal) {
    reset();
    // The steps in order; an ad or a popup the network or a timer brings up now and not before is
    // closed by a way already known.
    std::size_t next = 0;
    for (std::size_t hop = 0; hop < steps.size() + kDetours; ++hop) {
        const std::string at = node();
        if (next == steps.size()) {
            return at == goal;
        }
        std::string button;
        for (std::size_t i = next; i < steps.size() && button.empty(); ++i) {
            if (steps[i].from == at) {
                button = steps[i].button;
                next = i + 1;
            }
        }
        for (const Edge& e : result_.edges) {
            if (!button.empty()) {
                break;
            }
            const bool onRoute =
                e.to == goal || std::any_of(steps.begin() + static_cast<std::ptrdiff_t>(next), steps.end(),
                                            [&](const Step& s) { return s.from == e.to; });
            if (e.from == at && e.to != at && onRoute) {
                button = e.button;
            }
        }
        if (button.empty() || !tapPath(button)) {
            return false;
        }
    }
    return next == steps.size() && node() == goal;
}

void ScreenCrawler::checkScreens(const std::string& at, const std::string& button) {
    const M_MenuController* menu = M_MenuController::_instance.get();
    if (!menu || eng_.scenes().activeSceneName() != "MainMenu") {
        return;
    }
    int shown = 0;
    for (const auto* panel : {&menu->_MenuPanel, &menu->_VehicalSelectionPanel, &menu->_ShopPanel,
                              &menu->_lvlPanel, &menu->_CharacterSelectionPanel}) {
        shown += *panel && (*panel)->activeInHierarchy() ? 1 : 0;
    }
    if (shown > 1) {
        result_.problems.push_back(std::to_string(shown) + " screens show at once after " + button + " on " +
                                   at);
    }
}

void ScreenCrawler::checkLayoutAt(int width, int height) {
    layoutWidth_ = width;
    layoutHeight_ = height;
}

void ScreenCrawler::checkLayout(const std::string& at) {
    const std::string size = " at " + std::to_string(layoutWidth_) + "x" + std::to_string(layoutHeight_);
    const std::vector<Target> targets = reachable();
    std::set<std::string> holders;
    for (const Target& t : targets) {
        holders.insert(holderOf(t.button->entity()));
    }
    // Every button of the screens on top is hit at its centre, not something drawn over it.
    const engine::EventSystem& events = engine::UiSystem::current().events();
    for (engine::Canvas* canvas : engine::Canvas::rootCanvases()) {
        for (const engine::Button* b : canvas->entity().getComponentsInChildren<engine::Button>()) {
            engine::Vector2 centre;
            if (!b->interactable || !ScreenTouch::centreOf(&b->entity(), centre) || !onScreen(centre) ||
                !holders.count(holderOf(b->entity())) || !insideItsClips(b->entity(), centre)) {
                continue;
            }
            const engine::Entity* hit = events.pressTargetAt(centre);
            if (hit != &b->entity()) {
                result_.problems.push_back(
                    pathOf(b->entity()) + " is covered by " +
                    (hit ? pathOf(*hit) : std::string("something that takes no taps")) + " on " + at + size);
            }
        }
    }
    // Every text of the screens on top fits its box and crosses no other.
    std::vector<std::pair<std::string, engine::Rect>> inks;
    for (engine::Canvas* canvas : engine::Canvas::rootCanvases()) {
        for (const engine::Text* text : canvas->entity().getComponentsInChildren<engine::Text>()) {
            engine::Rect ink;
            if (!holders.count(holderOf(text->entity())) || !inkOf(*text, ink)) {
                continue;
            }
            const std::string where = pathOf(text->entity());
            if (!text->layout().fits) {
                result_.problems.push_back("text " + where + " is cut off by its box on " + at + size);
            }
            for (const auto& [other, otherInk] : inks) {
                if (overlap(ink, otherInk)) {
                    result_.problems.push_back("text " + where + " overlaps " + other + " on " + at + size);
                }
            }
            inks.emplace_back(where, ink);
        }
    }
    // No two buttons a finger can reach overlap, unless one holds the other.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const engine::Entity& a = targets[i].button->entity();
            const engine::Entity& b = targets[j].button->entity();
            engine::Rect ra;
            engine::Rect rb;
            if (holds(a, b) || holds(b, a) || !ScreenTouch::screenRect(&a, ra) ||
                !ScreenTouch::screenRect(&b, rb)) {
                continue;
            }
            const float w = std::min(ra.xMax(), rb.xMax()) - std::max(ra.x, rb.x);
            const float h = std::min(ra.yMax(), rb.yMax()) - std::max(ra.y, rb.y);
            if (w > kOverlap && h > kOverlap) {
                result_.problems.push_back(targets[i].path + " overlaps " + targets[j].path + " on " + at +
                                           size);
            }
        }
    }
    // Nothing to tap in the banner's strip.
    engine::Rect banner;
    if (!ScreenTouch::screenRect(engine::Entity::find(kBanner), banner)) {
        return;
    }
    const float stripTop = banner.yMax();
    for (const Target& t : targets) {
        engine::Rect r;
        if (ScreenTouch::screenRect(&t.button->entity(), r) && r.y < stripTop - 0.5f) {
            result_.problems.push_back(t.path + " reaches into the banner's strip on " + at + size);
        }
    }
}

void ScreenCrawler::checkWayHome() {
    std::set<std::string> home;
    std::deque<std::string> todo;
    for (const auto& [name, buttons] : result_.nodes) {
        if (name == kMainMenu) {
            home.insert(name);
            todo.push_back(name);
        }
    }
    while (!todo.empty()) {
        const std::string at = todo.front();
        todo.pop_front();
        for (const Edge& e : result_.edges) {
            if (e.to == at && home.insert(e.from).second) {
                todo.push_back(e.from);
            }
        }
    }
    for (const auto& [name, buttons] : result_.nodes) {
        if (leavesTheMenus(name)) {
            continue;
        }
        if (!expanded_.count(name)) {
            result_.notRevisited.push_back(name);
            continue;
        }
        if (buttons.empty()) {
            result_.problems.push_back("dead end: nothing to tap on " + name);
        } else if (start_ == Start::ReturningSave && !home.count(name)) {
            result_.problems.push_back("no way back to the main menu from " + name);
        }
    }
}

ScreenCrawler::Result ScreenCrawler::run() {
    const double startTime = eng_.time().time();
    prepare();
    reset();
    struct Pending {
        std::string node;
        std::vector<Step> steps;
    };
    std::deque<Pending> todo{{node(), {}}};
    result_.nodes[todo.front().node];
    std::string current = todo.front().node;
    while (!todo.empty()) {
        const Pending at = todo.front();
        todo.pop_front();
        if (leavesTheMenus(at.node) || (current != at.node && !replay(at.steps, at.node))) {
            current = node();
            continue;
        }
        current = at.node;
        expanded_.insert(at.node);
        if (layoutHeight_ > 0) {
            checkLayout(at.node);
        }
        std::vector<std::string> buttons;
        for (const Target& t : reachable()) {
            buttons.push_back(t.path);
        }
        // Buttons that a tap on the same screen brought up (the buy buttons of a locked car), and that
        // tap, to repeat after starting again.
        std::map<std::string, std::string> shownAfter;
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            const std::string button = buttons[k];
            if (current != at.node && !replay(at.steps, at.node)) {
                current = node();
                break;
            }
            current = at.node;
            if (const auto before = shownAfter.find(button); before != shownAfter.end() && !canTap(button)) {
                tapPath(before->second);
            }
            const bool quitBefore = eng_.quitRequested();
            if (!tapPath(button)) {
                current = node();
                continue;
            }
            std::string to = node();
            if (!quitBefore && eng_.quitRequested()) {
                to = kQuit;
                eng_.cancelQuit();
            }
            checkScreens(at.node, button);
            result_.edges.push_back({at.node, button, to});
            if (to == at.node) {
                for (const Target& t : reachable()) {
                    if (std::find(buttons.begin(), buttons.end(), t.path) == buttons.end()) {
                        buttons.push_back(t.path);
                        shownAfter[t.path] = button;
                    }
                }
            } else if (!result_.nodes.count(to)) {
                result_.nodes[to];
                std::vector<Step> steps = at.steps;
                if (const auto before = shownAfter.find(button); before != shownAfter.end()) {
                    steps.push_back({at.node, before->second});
                }
                steps.push_back({at.node, button});
                todo.push_back({to, std::move(steps)});
            }
            current = to;
        }
        result_.nodes[at.node] = buttons;
    }
    checkWayHome();
    result_.simulatedSeconds = eng_.time().time() - startTime;
    return result_;
}

} // namespace game
