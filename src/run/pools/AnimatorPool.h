#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "run/pools/IdleCopies.h"

/// Lends copies of animated templates to tiles and rows. It reclaims by itself any that has become inactive,
/// so a borrower must ask `isLentTo` before it counts a copy as its own.
///
/// The static functions do nothing, and answer null or false, while there is no pool.
class AnimatorPool : public SingletonBehaviour<AnimatorPool> {
public:
    /// An active copy of `animator` under `parent`, at its position. Null without a template.
    static engine::Object* NextAnimator(const engine::Object* animator, engine::Object& parent);
    /// Leaves alone anything that is not on loan.
    static void ReturnAnimator(engine::Object* item);
    static void reset();

    static bool isOnLoan(const engine::Object* item);
    /// Whether `item` is still on the loan that was made to `borrower`, wherever it has gone since.
    static bool isLentTo(const engine::Object* item, const engine::Object& borrower);

private:
    struct Loan {
        engine::Ref<engine::Object> copy;
        engine::Ref<engine::Object> borrower;
        std::string name;
    };

    /// Looks at one loan a frame.
    void onFrame() override;

    static const Loan* loanOf(const engine::Object* item);
    void takeBack(std::size_t loanIndex);

    IdleCopies idle;
    std::vector<Loan> loans;
    std::size_t sweepPosition = 0;
};
