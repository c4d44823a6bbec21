/*
 * Takes copies from a store of idle ones, records who borrowed them, and puts them back on request
 * or when a sweep finds them inactive. Every way back goes through takeBack, which drops the
 * record and restocks the copy.
 */
#include "run/pools/AnimatorPool.h"

#include <algorithm>

engine::Object* AnimatorPool::NextAnimator(const engine::Object* animator, engine::Object& parent) {
    AnimatorPool* pool = instance();
    if (!pool || !animator) {
        return nullptr;
    }
    engine::Object& copy = pool->idle.take(*animator, pool->object());
    copy.setParent(&parent, engine::Keep::Local);
    copy.setLocalPosition(engine::Vec3(0));
    // Recorded before activation, so code that runs when the copy wakes already finds it on loan.
    pool->loans.push_back({copy, parent, animator->name()});
    copy.setActive(true);
    return &copy;
}

void AnimatorPool::ReturnAnimator(engine::Object* item) {
    if (const Loan* loan = loanOf(item)) {
        instance()->takeBack(loan - instance()->loans.data());
    }
}

void AnimatorPool::reset() {
    AnimatorPool* pool = instance();
    while (pool && !pool->loans.empty()) {
        pool->takeBack(pool->loans.size() - 1);
    }
}

bool AnimatorPool::isOnLoan(const engine::Object* item) {
    return loanOf(item) != nullptr;
}

bool AnimatorPool::isLentTo(const engine::Object* item, const engine::Object& borrower) {
    const Loan* loan = loanOf(item);
    return loan && loan->borrower == &borrower;
}

void AnimatorPool::onFrame() {
    if (loans.empty()) {
        return;
    }
    // Starts again from the end: three loans are looked at as 2, 1, 0, then 2. Going backwards, an
    // erased loan shifts only those already seen.
    if (sweepPosition == 0 || sweepPosition > loans.size()) {
        sweepPosition = loans.size();
    }
    const engine::Object* copy = loans[--sweepPosition].copy;
    if (!copy || !copy->isActive()) {
        takeBack(sweepPosition);
    }
}

const AnimatorPool::Loan* AnimatorPool::loanOf(const engine::Object* item) {
    const AnimatorPool* pool = item ? instance() : nullptr;
    if (!pool) {
        return nullptr;
    }
    const auto loan = std::ranges::find(pool->loans, item, [](const Loan& each) { return each.copy.get(); });
    return loan == pool->loans.end() ? nullptr : &*loan;
}

void AnimatorPool::takeBack(std::size_t loanIndex) {
    // Moved out first, as erasing destroys the entry. A copy that no longer exists loses its
    // record and is not restocked.
    const Loan loan = std::move(loans[loanIndex]);
    loans.erase(loans.begin() + static_cast<std::ptrdiff_t>(loanIndex));
    if (loan.copy) {
        idle.putBack(*loan.copy, loan.name, object());
    }
}
