/*
 * Stages the scene in which two waiting team members float up and fly to their icons, and looks
 * after the shadow and depth of the player's figure. `CreateVisage` places the figures and arms
 * `visageReadyToFly`; `PlayVisageCutscene` uses that flag up and gives each figure one timed
 * sequence through `flyAway`, which reports progress by notifications. `ChangeShadowMaterial`
 * fills `shadowObjects`, which `activeShadow` searches, and each entry keeps its own running tween
 * and the scale to return to.
 */
#include "core/math/MathfE.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/render/VectorImage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "presentation/animator/SimpleAnimator.h"
#include "presentation/glue/FinderTag.h"
#include "presentation/sound/SoundController.h"
#include "presentation/tweens/TweenExtensions.h"
#include "run/control/GameplayControl.h"
#include "run/pools/GameParticlePool.h"
#include "run/roster/PlayerCharacter.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/pieces/GamePieceAnimator.h"

#include <cmath>

namespace tween = engine::tween;
using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr float floatHeight = 4;
constexpr float floatSeconds = 1;
constexpr float fadeSeconds = 0.1f;
constexpr float trailSeconds = 0.5f;
/// The strip reacts this far into the flight.
constexpr float arrivalShare = 0.45f;

constexpr float shrunkShadowScale = 0.45f;
constexpr float figureDepth = -0.2f;

/// What differs between the two waiting members.
struct VisageRole {
    std::size_t teamSlot;
    int column;
    float delay;
    std::string_view iconTag;
    std::string_view arrival;
};

constexpr VisageRole visageRoles[] = {{1, -1, 0, "GameplayCharStatusIcon2", "visageUIAnim1"},
                                      {2, 1, 0.1f, "GameplayCharStatusIcon3", "visageUIAnim2"}};

Ref<Object> firstOf(const std::vector<Ref<Object>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

/// The picture on or under one child of `part`.
engine::VectorImage* pictureIn(const Object& part, std::size_t child) {
    return child < part.children().size() ? part.children()[child]->findInChildren<engine::VectorImage>()
                                          : nullptr;
}

// Without a picture it returns a plain timer of the same length, so the caller can insert the
// result either way.
engine::Tween fadeAway(engine::VectorImage* picture) {
    return picture ? TweenExtensionMethods::FadeTween(*picture, 0, fadeSeconds).ease(Ease::Linear)
                   : tween::timer(fadeSeconds);
}

// Rises to a local height of 4, wherever the part started. Its x and z are read when this is
// called, so place the part first.
engine::Tween floatUp(Object& part) {
    const Vec3 from = part.localPosition();
    return tween::moveLocal(part, {from.x, floatHeight, from.z}, floatSeconds).ease(Ease::InSine);
}

// The halves meet in the middle, as 16 * 0.5^5 = 0.5. At 0.45 of the time the value is still only
// about 0.3.
float easeInOutQuint(float time) {
    return time < 0.5f ? 16 * std::pow(time, 5.0f) : 1 - 16 * std::pow(1 - time, 5.0f);
}

/// Aims afresh in every frame, since the field and the camera move under the icon.
void flyToIcon(Object& trail, const Object& icon) {
    const auto aim = [&trail, icon = Ref<const Object>(icon), from = trail.position()](float time) {
        if (icon) {
            const Vec3 over = MathfE::StayZ(MathfE::ConvertUIToViewportToWorldSpace(*icon), trail);
            trail.setPosition(engine::mix(from, over, easeInOutQuint(time)));
        }
    };
    // Linear, because `aim` already bends the time and a second ease would distort that curve.
    tween::value(0.0f, 1.0f, trailSeconds, aim).ease(Ease::Linear).ownedBy(trail);
}

/// The figure floats up, fades, and flies as a spark to its place in the team strip.
void flyAway(Object& visage, const VisageRole& role, const Object* effectTemplate, bool isLast) {
    const auto* animator = visage.findInChildren<SimpleAnimator>();
    const Ref<Object> body = animator ? animator->object() : visage;
    const Ref<Object> icon = firstOf(TagFinder::GetWithFinderTag(role.iconTag));

    const engine::Sequence flight = tween::sequence();
    const Object* effect = GameParticlePool::NextParticle(effectTemplate, &visage, true,
                                                          [flight] { return !flight.isActive(); });
    const Ref<Object> trail = effect ? firstOf(TagFinder::GetLocalTags(*effect, "VisageTrail")) : nullptr;

    flight.insert(role.delay, fadeAway(pictureIn(*body, 1)));
    flight.insert(role.delay, floatUp(*body));
    if (trail) {
        // A pooled effect can come back with its trail where `flyToIcon` left it. Zero it before
        // `floatUp`, which reads x and z at once.
        trail->setLocalPosition(Vec3(0));
        flight.insert(role.delay, floatUp(*trail));
    }
    // For the second role, with its delay of 0.1, the rise runs from 0.1 to 1.1, the last fade
    // starts at 1.0, the strip is told at 1.1 + 0.5 * 0.45 = 1.325, and the sequence ends at 1.6.
    // The first role runs 0.1 seconds ahead throughout.
    const float takeOff = role.delay + floatSeconds;
    flight.insert(takeOff - fadeSeconds, fadeAway(pictureIn(*body, 0)));
    // Captured by value, since this runs after `flyAway` has returned. A missing trail or icon
    // drops only the spark; the figure is still hidden and the sound still plays.
    flight.callAt(takeOff, [body, trail, icon] {
        body->setActive(false);
        if (trail && icon) {
            flyToIcon(*trail, *icon);
        }
        SoundController::playSoundEvent("CHR_VisageGo");
    });
    flight.callAt(takeOff + trailSeconds * arrivalShare, [arrival = role.arrival, isLast] {
        NotificationServer::postNotification(arrival);
        if (isLast) {
            NotificationServer::postNotification("visageFinished");
        }
    });
    // The effect goes back to its pool when the sequence ends.
    flight.insert(takeOff, tween::timer(trailSeconds));
    flight.ownedBy(visage);
}

} // namespace

void GameplayControl::CreateVisage() {
    const auto replace = [this](Ref<Object>& visage, const VisageRole& role) {
        // The old figure goes first, and its reference is cleared so that a missing tile or a
        // short team leaves it empty, which `PlayVisageCutscene` tests.
        if (visage) {
            visage->destroy();
            visage = nullptr;
        }
        const TerrainTile* tile = terrain->tileAt(role.column, 0);
        if (tile && role.teamSlot < _playCharList.size()) {
            visage = engine::instantiate(*_playCharList[role.teamSlot]->prefab,
                                         &terrain->sliceAtIndex(0)->object(), tile->object().position());
            visage->send("PlayAnim", "victory");
        }
    };
    replace(visage1, visageRoles[0]);
    replace(visage2, visageRoles[1]);
    // Set even when no figure was made, so that the cutscene still posts `visageFinished` for a
    // team of one.
    visageReadyToFly = true;
}

void GameplayControl::PlayVisageCutscene() {
    // Reads and clears the flag in one step, so a second call before the next `CreateVisage` does
    // nothing and posts nothing.
    if (!std::exchange(visageReadyToFly, false)) {
        return;
    }
    if (!visage1) {
        // A team of one has nobody to wait for.
        NotificationServer::postNotification("visageFinished");
        return;
    }
    flyAway(*visage1, visageRoles[0], visageParticle, !visage2);
    if (visage2) {
        flyAway(*visage2, visageRoles[1], visageParticle, true);
    }
    SoundController::playSoundEvent("CHR_VisageBegin");
}

void GameplayControl::ChangeShadowMaterial() {
    const Object* figure = GetPlayerCharacterObject();
    if (!figure) {
        return;
    }
    // Looks exactly two levels down. The scale recorded here is the one every later punch returns
    // to, so the shadows must be at their normal size by now.
    for (const auto& animation : figure->children()) {
        for (const auto& part : animation->children()) {
            auto* renderer = part->get<engine::Renderer>();
            if (renderer && text::contains(part->name(), "shadow")) {
                renderer->setMaterial(shadowInstance);
                shadowObjects.push_back({.shadow = *part, .scale = part->localScale()});
            }
        }
    }
    NotificationServer::postNotification("VictoryPlayed");
}

// Puts each child at a depth of -0.2 unless the animator ties it to a call with "right" in it.
// Without an animator nothing is exempt, so every child moves.
void GameplayControl::FixDepth() {
    const Object* figure = GetPlayerCharacterObject();
    if (!figure) {
        return;
    }
    const auto* animator = figure->get<GamePieceAnimator>();
    const auto facesRight = [animator](const Object& child) {
        return animator && std::ranges::any_of(animator->animCalls, [&child](const auto& call) {
                   return call.animControl && text::contains(call.call, "right") &&
                          text::contains(child.name(), call.animControl->name());
               });
    };
    for (const auto& child : figure->children()) {
        if (!facesRight(*child)) {
            const Vec3 position = child->localPosition();
            child->setLocalPosition({position.x, position.y, figureDepth});
        }
    }
}

// The result points into `shadowObjects`, so don't hold it while entries are added there.
GameplayControl::ShadowUnderPlayer* GameplayControl::activeShadow() {
    const auto showing = std::ranges::find_if(shadowObjects, [](const ShadowUnderPlayer& each) {
        return each.IsValid() && each.shadow->isActive();
    });
    return showing == shadowObjects.end() ? nullptr : &*showing;
}

void GameplayControl::ShadowUnderPlayer::PunchScaleInAndOut(float durationIn, float durationOut, int loops) {
    // Returns to the recorded scale first; otherwise a punch begun during another would shrink
    // from wherever that one had got to.
    KillAndReset();
    if (!IsValid()) {
        return;
    }
    const engine::Tween shrink = tween::scale(*shadow, scale * shrunkShadowScale, durationIn)
                                     .ease(Ease::Linear)
                                     .loops(loops, engine::Loop::Yoyo);
    // A negative count gets no closing leg: `durationOut` goes unused, and it is `KillAndReset`
    // that stops the tween and restores the scale.
    if (loops < 0) {
        runningTween = shrink;
        return;
    }
    runningTween = tween::sequence()
                       .append(shrink)
                       .append(tween::scale(*shadow, scale, durationOut).ease(Ease::Linear))
                       .ownedBy(*shadow);
}

void GameplayControl::ShadowUnderPlayer::KillAndReset() {
    // Kill first, or the tween could write over the scale that is about to be restored.
    runningTween.kill();
    if (IsValid()) {
        shadow->setLocalScale(scale);
    }
}
