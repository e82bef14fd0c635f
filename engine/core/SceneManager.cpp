/*
 * Switches between registered scenes while one persistent scene stays loaded beside the active
 * one. Load requests are merely recorded; applyPending later carries one out through loadNow,
 * which unloads the old scene, builds the new one and activates its roots. An asynchronous load
 * counts frames in updateAsync and becomes eligible once enough have passed and its operation
 * allows it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Lifecycle.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
// Gives activeSceneName something lasting to return by reference when no scene is active.
const std::string kNoName;
}

SceneManager::SceneManager(Lifecycle& lifecycle)
    : lifecycle_(lifecycle), persistent_(std::make_unique<Scene>("Persistent", -1)) {
    // Loaded from the start, so roots moved here can be active at once.
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(int buildIndex, std::string name, Builder builder) {
    builders_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::loadScene(int buildIndex) {
    if (!hasScene(buildIndex)) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    // A later request before applyPending replaces this one.
    pending_ = buildIndex;
}

void SceneManager::loadScene(std::string_view name) {
    if (auto i = indexOf(name)) {
        loadScene(*i);
    } else {
        Log::error("Scene '" + std::string(name) + "' is not registered");
    }
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!hasScene(buildIndex)) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        // The caller gets a cancelled operation rather than null, and a load already under way is
        // left alone.
        op->cancelled_ = true;
        return op;
    }
    // One asynchronous load runs at a time; a new one cancels the one before.
    if (async_) {
        async_->cancelled_ = true;
    }
    op->buildIndex_ = buildIndex;
    async_ = op;
    asyncFrames_ = 0;
    return op;
}

const std::string& SceneManager::activeSceneName() const {
    return active_ ? active_->name() : kNoName;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    if (active_) {
        out.push_back(active_.get());
    }
    out.push_back(persistent_.get());
    return out;
}

void SceneManager::moveToPersistent(Entity& root) {
    if (root.scene_ == persistent_.get()) {
        return;
    }
    std::unique_ptr<Entity> owned = root.detach();
    if (!owned) {
        return;
    }
    persistent_->adopt(std::move(owned));
}

void SceneManager::loadNow(int buildIndex) {
    auto it = builders_.find(buildIndex);
    if (it == builders_.end()) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    if (active_) {
        if (onUnloading) {
            onUnloading(*active_);
        }
        // The old scene is torn down before the new one is built, so the two never coexist.
        lifecycle_.unloadScene(*active_);
    }
    active_ = std::make_unique<Scene>(it->second.name, buildIndex);
    // Build with the scene not yet loaded, so every object exists before the first Awake runs.
    it->second.builder(*active_);
    active_->loaded_ = true;
    // A root's Awake may move it to the persistent scene, which shifts the roots after it: walk a copy.
    std::vector<Ref<Entity>> roots;
    roots.reserve(active_->roots_.size());
    for (const auto& root : active_->roots_) {
        roots.emplace_back(root.get());
    }
    // A root destroyed by an earlier root's Awake reads null and is skipped.
    for (const Ref<Entity>& root : roots) {
        if (Entity* r = root.get()) {
            Lifecycle::refresh(*r);
        }
    }
    if (onLoaded) {
        onLoaded(*active_);
    }
}

void SceneManager::updateAsync() {
    if (!async_ || async_->cancelled_) {
        async_.reset();
        return;
    }
    if (asyncFrames_ < kAsyncLoadFrames) {
        ++asyncFrames_;
    }
    // Waiting takes progress no further than 0.9, with 0.45 at half the frames; applyPending sets
    // 1.0 after the load.
    async_->progress_ = 0.9f * static_cast<float>(asyncFrames_) / kAsyncLoadFrames;
}

void SceneManager::applyPending() {
    std::optional<int> target = pending_;
    // Cleared before loading, so a request made by the new scene's Awake is kept for the next
    // call.
    pending_.reset();
    std::shared_ptr<AsyncOperation> finishing;
    // A direct request goes first; the asynchronous one stays waiting for a later call.
    if (!target && async_ && !async_->cancelled_ && asyncFrames_ >= kAsyncLoadFrames && async_->allow_) {
        finishing = async_;
        target = async_->buildIndex_;
        async_.reset();
    }
    if (!target) {
        return;
    }
    loadNow(*target);
    // Marked done after loadNow, so whoever watches the operation finds the scene already active.
    if (finishing) {
        finishing->progress_ = 1.0f;
        finishing->done_ = true;
    }
}

void SceneManager::unloadAll() {
    if (active_) {
        lifecycle_.unloadScene(*active_);
        active_.reset();
    }
    // Empties the persistent scene last but keeps the scene object itself.
    lifecycle_.unloadScene(*persistent_);
}

std::optional<int> SceneManager::indexOf(std::string_view name) const {
    for (const auto& [index, entry] : builders_) {
        if (entry.name == name) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace engine
