/*
 * Creates its copies once, then spawns by finding an inactive one, placing it, activating it and
 * starting its countdown. The active flag of each copy is the sole record of whether it is in use,
 * so there is no separate list of free copies to keep in step. A pooler with a shared pool creates
 * none and works on the other's copies. When no copy is idle, a call can take back active ones if
 * recycling is on.
 */
#include "core/objects/AmazingPooler.h"

#include "core/animation/AnimationHelper.h"
#include "engine/base/Random.h"

using engine::Object;
using engine::Ref;

void AmazingPooler::describe(engine::Type<AmazingPooler>& type) {
    type.field("SpawnableObject", &AmazingPooler::SpawnableObject);
    type.field("PoolSize", &AmazingPooler::PoolSize);
    type.field("LifeTime", &AmazingPooler::LifeTime);
    type.field("RecycleOldObjects", &AmazingPooler::RecycleOldObjects);
    type.field("SharedPool", &AmazingPooler::SharedPool);
    type.field("ShowExcessionWarnings", &AmazingPooler::ShowExcessionWarnings);
    type.field("SpawnPosition", &AmazingPooler::SpawnPosition);
    type.field("ApplyPosition", &AmazingPooler::ApplyPosition);
    type.field("PositionOffsets", &AmazingPooler::PositionOffsets);
    type.field("ApplyRotation", &AmazingPooler::ApplyRotation);
    type.field("LocalRotation", &AmazingPooler::LocalRotation);
    type.field("ApplyScale", &AmazingPooler::ApplyScale);
    type.field("ApplyForceOnSpawn", &AmazingPooler::ApplyForceOnSpawn);
    type.field("Force", &AmazingPooler::Force);
    type.field("ForceMode", &AmazingPooler::ForceMode);
    type.field("BurstForce", &AmazingPooler::BurstForce);
    type.field("EventOnCall", &AmazingPooler::EventOnCall);
    // CallObject and ChangeSpawnLocation are overloaded, so a lambda picks the version to expose.
    type.method("CallObject", [](AmazingPooler& pool, int times) { pool.CallObject(times); });
    type.method("ChangeSpawnLocation",
                [](AmazingPooler& pool, Ref<Object> position) { pool.ChangeSpawnLocation(position); });
    type.method("SetPosition", &AmazingPooler::SetPosition);
}

Ref<Object> AmazingPooler::CallObject(Ref<Object> position) {
    // The position stays in force for later calls that give none.
    SpawnPosition = position;
    if (!firstCopy(false)) {
        if (RecycleOldObjects) {
            recycleFirst();
        }
        warnOfExcess();
    }
    // Searches again, because recycling may just have freed a copy.
    Copy* copy = firstCopy(false);
    if (!copy || !canSpawn()) {
        return nullptr;
    }
    spawn(*copy);
    return copy->object;
}

// Uses idle copies first. If they run out and recycling is on, it deactivates up to the number
// asked for and spawns from those.
void AmazingPooler::CallObject(int timesToCall) {
    if (spawnIdle(timesToCall)) {
        return;
    }
    if (!RecycleOldObjects) {
        warnOfExcess();
        return;
    }
    // Stops early when no active copy is left, so asking for 8 from a pool of 5 recycles 5 at
    // most.
    for (int recycled = 0; recycled < timesToCall && firstCopy(true); ++recycled) {
        recycleFirst();
    }
    spawnIdle(timesToCall);
}

void AmazingPooler::ChangeSpawnLocation(engine::Vec3 position, engine::Vec3 rotation, engine::Vec3 scale) {
    SpawnPosition = object();
    object().setPosition(position);
    object().setRotation(rotation);
    // Sets the local scale because that is the one place() reads from the spawn point.
    object().setLocalScale(scale);
}

void AmazingPooler::SetPosition(engine::Vec2 position) {
    SpawnPosition = object();
    object().setPosition({position, 0});
}

void AmazingPooler::onCreate() {
    if (SharedPool) {
        // The other pooler may not have built its copies yet, and taking its list too early would
        // give an empty one. The list holds shared pointers, so both poolers then work on the same
        // copies and countdowns.
        AnimationHelper::playWhenTrue(
            this, [this] { return SharedPool->PoolCreated; },
            [this] { PoolContents = SharedPool->PoolContents; });
    } else {
        CreatePool();
    }
}

// Needs SpawnableObject to be set. A pool of 3 for an object named Spark holds [POOLED]_Spark_0 to
// [POOLED]_Spark_2.
void AmazingPooler::CreatePool() {
    const Object& original = *SpawnableObject;
    Object& holder = Object::create("[POOLER]_" + original.name());
    for (int slot = 0; slot < PoolSize; ++slot) {
        Object& copy = engine::instantiate(original, &holder);
        copy.setActive(false);
        copy.setName(fmt::format("[POOLED]_{}_{}", original.name(), slot));
        PoolContents.push_back(std::make_shared<Copy>(Copy{copy, {}}));
    }
    PoolCreated = true;
}

// Goes by slot order and passes over copies that have been destroyed, so each destroyed copy
// leaves the pool one smaller. The test reads the copy's own flag, so an inactive parent doesn't
// make a copy idle.
AmazingPooler::Copy* AmazingPooler::firstCopy(bool active) const {
    const auto found = std::ranges::find_if(PoolContents, [active](const auto& copy) {
        return copy->object && copy->object->isActiveSelf() == active;
    });
    return found == PoolContents.end() ? nullptr : found->get();
}

// Takes the active copy in the lowest slot, which need not be the one that was spawned first.
void AmazingPooler::recycleFirst() const {
    if (const Copy* copy = firstCopy(true)) {
        copy->object->setActive(false);
    }
}

void AmazingPooler::warnOfExcess() const {
    if (ShowExcessionWarnings) {
        ZDebug::LogWarning(
            "Pooler calls exceeded the limit of the pool size. Either increase the pool size or "
            "make sure the objects disable themselves after a shorter lifetime.");
    }
}

bool AmazingPooler::spawnIdle(int count) {
    for (int spawned = 0; spawned < count; ++spawned) {
        Copy* copy = firstCopy(false);
        if (!copy) {
            return false;
        }
        if (!canSpawn()) {
            // Leaves the loop and returns true, since the pool did not run dry. The caller then
            // neither recycles copies nor warns about the pool size when the spawn settings are
            // what stopped it.
            break;
        }
        spawn(*copy);
    }
    return true;
}

bool AmazingPooler::canSpawn() const {
    if (!SpawnPosition) {
        ZDebug::LogWarning("Pooler was invoked to call an object, but there is no spawn position to do the "
                           "spawn the object into.");
        return false;
    }
    if (!ApplyPosition && !ApplyRotation && !ApplyScale) {
        ZDebug::LogError("A pooler was invoked to call an object, but all the position restraints are "
                         "inactive, please active at least one.");
        return false;
    }
    return true;
}

// Placing comes before activation, so that whatever starts with the copy finds it at the spawn
// point. The countdown comes last, after the event and the push.
void AmazingPooler::spawn(Copy& copy) {
    Object& spawned = *copy.object;
    place(spawned);
    spawned.setActive(true);
    EventOnCall.invoke();
    if (ApplyForceOnSpawn) {
        push(spawned);
    }
    startCountdown(copy);
}

// A property that isn't applied keeps the value left by the copy's previous use.
void AmazingPooler::place(Object& copy) const {
    if (ApplyPosition) {
        copy.setPosition(SpawnPosition->position() + PositionOffsets);
    }
    if (ApplyRotation) {
        copy.setRotation(LocalRotation ? SpawnPosition->localRotation() : SpawnPosition->rotation());
    }
    if (ApplyScale) {
        copy.setLocalScale(SpawnPosition->localScale());
    }
}

// The copy must have a Body. With BurstForce, a Force of (4, 10) gives a sideways push between -4
// and 4 and an upward one between 5 and 10.
void AmazingPooler::push(const Object& copy) const {
    using engine::random::range;
    const Ref<engine::Body> body = copy.get<engine::Body>();
    body->push(BurstForce ? engine::Vec2{range(-Force.x, Force.x), range(Force.y / 2, Force.y)} : Force,
               ForceMode);
}

void AmazingPooler::startCountdown(Copy& copy) {
    const float seconds = SharedPool ? SharedPool->LifeTime : LifeTime;
    if (seconds <= 0) {
        return;
    }
    // A copy can be reused before its old countdown ends. With a lifetime of 3 seconds and reuse
    // after 2, the old countdown would switch the copy off 1 second into its new life.
    copy.countdown.stop();
    copy.countdown = start([seconds, spawned = copy.object]() -> engine::Routine {
        co_await engine::seconds(seconds);
        // The copy may have been destroyed during the wait.
        if (spawned) {
            spawned->setActive(false);
        }
    });
}
