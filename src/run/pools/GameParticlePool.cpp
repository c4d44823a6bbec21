/*
 * Stocks idle copies of the effect templates once, then lends them out and watches every loan with
 * tweens until it is over. NextParticle records the loan, activates the copy and attaches the
 * follower and the poller; takeBack kills those tweens and restocks the copy. Loans are found
 * again by serial, because indices and pointers into the list change whenever a loan is added or
 * returned.
 */
#include "run/pools/GameParticlePool.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "presentation/tweens/TweenExtensions.h"

#include <algorithm>

namespace {

constexpr int defaultInitSize = 5;
/// Game seconds between looks at whether an effect is over.
constexpr float autoDisablingTicks = 0.95f;
/// Real seconds after which it counts as over.
constexpr float autoDisablingTimer = 5;

/// Whether an effect that was not told when to end has played out. The count starts with the call.
GameParticlePool::Condition hasPlayedOut(const engine::Ref<engine::Object>& copy) {
    // Does not check `copy` itself; the poller tests that before asking. An effect without a
    // particle system ends by going inactive or by the timer.
    return [copy, timeIsUp = TweenExtensions::CountTo(autoDisablingTimer, true)] {
        const auto* particles = copy->findInChildren<engine::ParticleSystem>();
        return !copy->isActive() || (particles && particles->isStopped()) || timeIsUp();
    };
}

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
    // A loan can be asked for before the pool's first frame, and until the stock is made no
    // template is known.
    pool->warmUp();
    if (!pool->idle.knows(particle->name())) {
        return nullptr;
    }

    engine::Object& copy = pool->idle.take(*particle, pool->object());
    // The offset is added in world axes, without the parent's rotation or scale: a parent at (2,
    // 0, 5) and a template at (0, 1, 0) give (2, 1, 5).
    copy.setPosition(parent->position() + particle->localPosition());
    const std::uint64_t serial = ++pool->lastSerial;
    pool->loans.push_back({.copy = copy, .name = particle->name(), .serial = serial});
    copy.setActive(true);
    // Looked up afresh, since activating the copy may run code that returns it or borrows others,
    // which would leave an earlier pointer dangling.
    if (Loan* loan = pool->loanBySerial(serial); loan && keepFollowingParent) {
        pool->follow(*loan, *parent, particle->localPosition());
    }
    pool->returnWhenOver(serial, std::move(disablingCondition));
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
    // Searches from the start each time, because taking one back shifts the rest of the list.
    while (takeBackFirst(isChild)) {
    }
}

void GameParticlePool::reset() {
    GameParticlePool* pool = instance();
    while (pool && !pool->loans.empty()) {
        pool->takeBack(pool->loans.size() - 1);
    }
}

// The listed size applies even when it is 0; the default of 5 is for templates that are not
// listed.
int GameParticlePool::GetInitSize(const engine::Object* prefab) const {
    const auto entry = std::ranges::find_if(initSizePrefabs,
                                            [prefab](const InitSize& each) { return each.prefab == prefab; });
    return entry == initSizePrefabs.end() ? defaultInitSize : entry->initSize;
}

void GameParticlePool::warmUp() {
    // The flag is set before the work, so a second call, even one made during stocking, returns at
    // once.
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

void GameParticlePool::follow(Loan& loan, engine::Object& parent, engine::Vec3 offset) {
    // Held as a Ref, so that the tweens can notice when the parent is gone.
    const engine::Ref<engine::Object> leader = parent;
    const engine::Tween following = TweenExtensions::KeepDoing([copy = loan.copy, leader, offset] {
                                        if (copy && leader) {
                                            copy->setPosition(leader->position() + offset);
                                        }
                                    }).ownedBy(*this);
    // Once the leader is gone the follower is stopped, but the copy stays where it was and plays
    // on until its loan is over.
    const engine::Tween watcher =
        TweenExtensions::ScheduleCallback([leader] { return !leader; }, [following] { following.kill(); })
            .ownedBy(*this);
    // Both belong to the loan, so returning the copy early ends the following as well.
    loan.tweens.push_back(following);
    loan.tweens.push_back(watcher);
}

void GameParticlePool::returnWhenOver(std::uint64_t serial, Condition disablingCondition) {
    const Loan* loan = loanBySerial(serial);
    if (!loan) {
        return;
    }
    // Has to be read before the next line moves the condition away.
    const bool isTold = static_cast<bool>(disablingCondition);
    Condition isOver = isTold ? std::move(disablingCondition) : hasPlayedOut(loan->copy);
    // A given condition is polled at interval 0, the default one every 0.95 seconds. With the game
    // at real speed, an effect that reaches the five-second limit therefore goes back at the sixth
    // look, at about 5.7 seconds.
    const engine::Tween poller =
        TweenExtensions::ScheduleCallback([copy = loan->copy, isOver] { return !copy || isOver(); },
                                          [this, serial] {
                                              // By now the copy may have gone back and been lent
                                              // again. The serial then finds nothing, and the new
                                              // borrower keeps it.
                                              if (const Loan* lent = loanBySerial(serial)) {
                                                  takeBack(static_cast<std::size_t>(lent - loans.data()));
                                              }
                                          },
                                          false, isTold ? 0 : autoDisablingTicks)
            .ownedBy(*this);
    // The copy may have gone back already, inside the call.
    if (Loan* lent = loanBySerial(serial)) {
        lent->tweens.push_back(poller);
    }
}

GameParticlePool::Loan* GameParticlePool::loanBySerial(std::uint64_t serial) {
    const auto loan = std::ranges::find(loans, serial, &Loan::serial);
    return loan == loans.end() ? nullptr : &*loan;
}

void GameParticlePool::takeBack(std::size_t loanIndex) {
    // The loan leaves the list before its tweens are killed and the copy is put back, so code
    // called from there no longer finds it.
    const Loan loan = std::move(loans[loanIndex]);
    loans.erase(loans.begin() + static_cast<std::ptrdiff_t>(loanIndex));
    for (const engine::Tween& tween : loan.tweens) {
        tween.kill();
    }
    if (loan.copy) {
        idle.putBack(*loan.copy, loan.name, object());
    }
}

bool GameParticlePool::takeBackFirst(const std::function<bool(const Loan&)>& matches) {
    GameParticlePool* pool = instance();
    if (!pool) {
        return false;
    }
    // New loans go to the back and erasing keeps the order, so the first match is the oldest.
    const auto loan = std::ranges::find_if(pool->loans, matches);
    if (loan == pool->loans.end()) {
        return false;
    }
    pool->takeBack(loan - pool->loans.begin());
    return true;
}
