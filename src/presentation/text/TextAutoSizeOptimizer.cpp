/*
 * Lets a label size itself until the end of the frame, then freezes the result until a fit is
 * asked for with a different text.
 */
#include "presentation/text/TextAutoSizeOptimizer.h"

#include "core/logging/ZDebug.h"
#include "engine/text/Label.h"

void TextAutoSizeOptimizer::describe(engine::Type<TextAutoSizeOptimizer>& type) {
    type.field("myTMP", &TextAutoSizeOptimizer::myTMP);
    type.method("RequestCallAutoSize", &TextAutoSizeOptimizer::RequestCallAutoSize);
}

void TextAutoSizeOptimizer::onEnable() {
    if (!myTMP) {
        ZDebug::Log("[TextAutoSizeOptimizer] No label is set on '{}'", object().name());
    }
    CallAutoSize();
}

void TextAutoSizeOptimizer::CallAutoSize() {
    if (myTMP && object().isActive() && prevText != myTMP->text()) {
        start(fit());
    }
}

engine::Routine TextAutoSizeOptimizer::fit() {
    myTMP->setAutoSize(true);
    // The wait gives the label time to find its size before that size is read.
    co_await engine::endOfFrame();
    DisableAutoSizing();
    prevText = myTMP->text();
}

void TextAutoSizeOptimizer::DisableAutoSizing() {
    // The fitted size is stored as the fixed one before fitting is switched off, which carries it
    // over.
    myTMP->setSize(myTMP->size());
    myTMP->setAutoSize(false);
}
