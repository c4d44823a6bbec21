#include "run/pools/GameParticlePool.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"

#include <algorithm>

namespace {

constexpr int defaultInitSize = 5;
/// Game seconds between looks at whether an effect is over.
constexpr double autoDisablingTicks = 0.95;
/// Real seconds after which it counts as over.
constexpr double autoDisablingTimer = 5;

} // namespace

void GameParticlePool::InitSize::describe(engine::Type<InitSize>& type) {
    type.field("prefab", &InitSize::prefab);
    type.field("initSize", &InitSize::initSize);
}

void GameParticlePool::describe(engine::Type<GameParticlePool>& type) {
    type.field("folder", &GameParticlePool::folder);
    type.field("particlePrefabs", &GameParticlePool::particlePrefabs);
    type.field("initSizePrefabs", &GameParticlePool::initSizePrefabs);
}

engine::Object* GameParticlePool::NextParticle(const engine::Object* particle, engine::Object* parent,
                                               bool keepFollowingParent, Condition disablingCondition) {
    GameParticlePool* pool = instance();
    if (!pool || !particle || !parent) {
        return nullptr;
    }
    pool->warmUp();
    if (!pool->idle.knows(particle->name())) {
        return nullptr;
    }

    engine::Object& copy = pool->idle.take(*particle, pool->object());
    copy.setPosition(parent->position() + particle->localPosition());
    pool->loans.push_back({.copy = copy,
                           .name = particle->name(),
                           .followed = keepFollowingParent ? parent : nullptr,
                           .offset = particle->localPosition(),
                           .isOver = disablingCondition,
                           .nextCheck = engine::time::now() + autoDisablingTicks,
                           .deadline = engine::time::realNow() + autoDisablingTimer});
    copy.setActive(true);
    if (disablingCondition && disablingCondition()) {
        ReturnParticle(&copy);
    }
    return &copy;
}

void GameParticlePool::ReturnParticle(engine::Object* item) {
    takeBackFirst([item](const Loan& loan) { return loan.copy == item; });
}

void GameParticlePool::ReturnParticleByPrefab(const engine::Object* prefab) {
    takeBackFirst([prefab](const Loan& loan) { return prefab && loan.name == prefab->name(); });
}

void GameParticlePool::ReturnParticleChildren(const engine::Object* item) {
    const auto isChild = [item](const Loan& loan) {
        return item && loan.copy && loan.copy->parent() == item;
    };
    while (takeBackFirst(isChild)) {
    }
}

void GameParticlePool::reset() {
    GameParticlePool* pool = instance();
    while (pool && !pool->loans.empty()) {
        pool->takeBack(pool->loans.size() - 1);
    }
}

int GameParticlePool::GetInitSize(const engine::Object* prefab) const {
    const auto entry = std::ranges::find_if(initSizePrefabs,
                                            [prefab](const InitSize& each) { return each.prefab == prefab; });
    return entry == initSizePrefabs.end() ? defaultInitSize : entry->initSize;
}

void GameParticlePool::onLateFrame() {
    for (std::size_t index = 0; index < loans.size();) {
        Loan& loan = loans[index];
        if (hasEnded(loan)) {
            takeBack(index);
            continue;
        }
        if (loan.followed) {
            loan.copy->setPosition(loan.followed->position() + loan.offset);
        }
        ++index;
    }
}

void GameParticlePool::warmUp() {
    if (std::exchange(isWarm, true)) {
        return;
    }
    if (!folder.empty()) {
        for (const std::string& path : engine::resources::list(folder, ".xml")) {
            particlePrefabs.emplace_back(engine::loadTemplate(path));
        }
    }
    for (const engine::Object* prefab : particlePrefabs) {
        if (prefab) {
            idle.stock(*prefab, GetInitSize(prefab), object());
        }
    }
}

bool GameParticlePool::hasEnded(Loan& loan) {
    if (!loan.copy) {
        return true;
    }
    if (loan.isOver) {
        return loan.isOver();
    }
    if (engine::time::hasReached(engine::time::realNow(), loan.deadline)) {
        return true;
    }
    if (!engine::time::hasReached(engine::time::now(), loan.nextCheck)) {
        return false;
    }
    loan.nextCheck = engine::time::now() + autoDisablingTicks;
    const auto* particles = loan.copy->findInChildren<engine::ParticleSystem>();
    return !loan.copy->isActive() || (particles && particles->isStopped());
}

void GameParticlePool::takeBack(std::size_t loanIndex) {
    const Loan loan = std::move(loans[loanIndex]);
    loans.erase(loans.begin() + static_cast<std::ptrdiff_t>(loanIndex));
    if (loan.copy) {
        idle.putBack(*loan.copy, loan.name, object());
    }
}

bool GameParticlePool::takeBackFirst(const std::function<bool(const Loan&)>& matches) {
    GameParticlePool* pool = instance();
    if (!pool) {
        return false;
    }
    const auto loan = std::ranges::find_if(pool->loans, matches);
    if (loan == pool->loans.end()) {
        return false;
    }
    pool->takeBack(loan - pool->loans.begin());
    return true;
}
