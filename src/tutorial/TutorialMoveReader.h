#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

#include <string_view>

/// Reads the moves that a player makes at a tutorial card: the touches that land on the overlay, read as the
/// run's own surface reads them, and the moving keys while the card holds the run's input. A move that the
/// card asks for closes it, and is then made in the run, so that the step which the card teaches is the
/// player's own hop.
class TutorialMoveReader : public engine::Component, public engine::PressHandler {
public:
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    void onFrame() override;
    void endTouch(engine::Vec2 screenPoint);
    static void offer(std::string_view move);

    bool touching = false;
    /// In fractions of the screen, as the run's surface keeps them.
    engine::Vec2 start{0};
};
