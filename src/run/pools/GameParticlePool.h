#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/tween/Tween.h"
#include "run/pools/IdleCopies.h"

/// Lends out copies of effect templates, and takes each back by itself when it is over.
///
/// The static functions do nothing, and answer null, while there is no pool.
class GameParticlePool : public SingletonBehaviour<GameParticlePool> {
public:
    using Condition = std::function<bool()>;

    struct InitSize {
        static void describe(engine::Type<InitSize>& type);

        engine::Ref<engine::Object> prefab;
        int initSize = 0;
    };

    static void describe(engine::Type<GameParticlePool>& type);

    /// Shows the effect at `parent` plus the template's own position. Null without either, and for a template
    /// that the pool does not serve. The copy goes back when `disablingCondition` holds, which is asked at
    /// every update; without one, when it is inactive, its particles have stopped or five real seconds have
    /// passed, asked every 0.95 game seconds, so that nothing goes back while the game stands still.
    static engine::Object* NextParticle(const engine::Object* particle, engine::Object* parent,
                                        bool keepFollowingParent = false, Condition disablingCondition = {});

    /// Leaves alone anything that is not on loan.
    static void ReturnParticle(engine::Object* item);
    /// Returns the oldest copy of that template.
    static void ReturnParticleByPrefab(const engine::Object* prefab);
    /// Returns the effects that are direct children of `item`.
    static void ReturnParticleChildren(const engine::Object* item);
    static void reset();

    int GetInitSize(const engine::Object* prefab) const;

private:
    struct Loan {
        engine::Ref<engine::Object> copy;
        std::string name;
        /// Tells this loan from a later one of the same copy.
        std::uint64_t serial = 0;
        /// Killed with the loan, so that none of them touches the copy once it is lent again.
        std::vector<engine::Tween> tweens;
    };

    void onFirstFrame() override { warmUp(); }

    void warmUp();
    void follow(Loan& loan, engine::Object& parent, engine::Vec3 offset);
    void returnWhenOver(std::uint64_t serial, Condition disablingCondition);
    Loan* loanBySerial(std::uint64_t serial);
    void takeBack(std::size_t loanIndex);
    /// Of the oldest loan that `matches`; false when there is none.
    static bool takeBackFirst(const std::function<bool(const Loan&)>& matches);

    /// Every template below it is served, beside those of `particlePrefabs`.
    std::string folder;
    std::vector<engine::Ref<engine::Object>> particlePrefabs;
    std::vector<InitSize> initSizePrefabs;

    IdleCopies idle;
    std::vector<Loan> loans;
    std::uint64_t lastSerial = 0;
    bool isWarm = false;
};
