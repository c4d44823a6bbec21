#pragma once

#include "engine/contacts/Body.h"
#include "engine/types/Event.h"

/// A fixed number of copies of a short-lived object, such as an effect or a trap. A copy is idle while it is
/// inactive, so whatever deactivates it returns it to the pool.
class AmazingPooler : public engine::Component {
public:
    static void describe(engine::Type<AmazingPooler>& type);

    /// Spawns a copy at `position`, which becomes the spawn point. Null when none could be spawned.
    engine::Ref<engine::Object> CallObject(engine::Ref<engine::Object> position);
    /// Spawns several at the spawn point, but never more than the pool holds.
    void CallObject(int timesToCall);

    void ChangeSpawnLocation(engine::Ref<engine::Object> position) { SpawnPosition = position; }
    /// These two move the pool's own object, and make that the spawn point.
    void ChangeSpawnLocation(engine::Vec3 position, engine::Vec3 rotation, engine::Vec3 scale);
    void SetPosition(engine::Vec2 position);

private:
    struct Copy {
        engine::Ref<engine::Object> object;
        engine::RoutineHandle countdown;
    };

    void onCreate() override;

    void CreatePool();
    Copy* firstCopy(bool active) const;
    void recycleFirst() const;
    void warnOfExcess() const;
    /// False when the pool ran dry first.
    bool spawnIdle(int count);
    bool canSpawn() const;
    void spawn(Copy& copy);
    void place(engine::Object& copy) const;
    void push(const engine::Object& copy) const;
    void startCountdown(Copy& copy);

    engine::Ref<engine::Object> SpawnableObject;
    int PoolSize = 5;
    /// Game seconds until a spawned copy is deactivated again; 0 for never.
    float LifeTime = 0;
    bool RecycleOldObjects = false;
    /// Lends its copies and its `LifeTime`.
    engine::Ref<AmazingPooler> SharedPool;
    bool ShowExcessionWarnings = false;
    engine::Ref<engine::Object> SpawnPosition;
    bool ApplyPosition = true;
    engine::Vec3 PositionOffsets{0};
    bool ApplyRotation = false;
    bool LocalRotation = false;
    bool ApplyScale = false;
    bool ApplyForceOnSpawn = false;
    engine::Vec2 Force{0};
    engine::PushMode ForceMode = engine::PushMode::Force;
    bool BurstForce = false;
    engine::Event EventOnCall;

    std::vector<std::shared_ptr<Copy>> PoolContents;
    bool PoolCreated = false;
};
