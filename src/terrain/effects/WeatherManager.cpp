/*
 * Ties a particle effect to the course of a run: the start event looks up the entry for the
 * current world and plays it, and the end event stops it. Each entry keeps the object it
 * instantiates, so a later run in the same world replays that copy. `currentWeatherType` points
 * into `weatherTypes`, so the vector must not be resized while that pointer is in use.
 */
#include "terrain/effects/WeatherManager.h"

#include "engine/particles/ParticleSystem.h"
#include "run/control/GameplayControl.h"
#include "terrain/grid/TerrainMachine.h"

using engine::ParticleSystem;

void WeatherManager::WeatherType::describe(engine::Type<WeatherType>& type) {
    type.field("worldType", &WeatherType::worldType);
    type.field("effectPrefab", &WeatherType::effectPrefab);
    type.field("position", &WeatherType::position);
    type.field("rotation", &WeatherType::rotation);
}

void WeatherManager::WeatherType::Begin(engine::Object& parent) {
    if (!effectPrefab) {
        ZDebug::LogError("Failed to play weather effect! Missing effect template!");
        return;
    }
    // `parent` counts only when the copy is made. Later calls restore position and rotation but
    // leave the copy where it hangs.
    if (!sceneObject) {
        sceneObject = engine::instantiate(*effectPrefab, &parent);
    }
    sceneObject->setLocalPosition(position);
    sceneObject->setLocalRotation(rotation);
    if (auto* particles = sceneObject->get<ParticleSystem>()) {
        particles->play();
    } else {
        ZDebug::LogError("Failed to play weather effect! Missing particle system!");
    }
}

// An entry that has never begun has no copy, and stopping it does nothing.
void WeatherManager::WeatherType::Stop() const {
    if (auto* particles = sceneObject ? sceneObject->get<ParticleSystem>() : nullptr) {
        particles->stop();
    }
}

void WeatherManager::describe(engine::Type<WeatherManager>& type) {
    type.field("weatherTypes", &WeatherManager::weatherTypes);
}

void WeatherManager::onFirstFrame() {
    const auto run = GameplayControl::instance();
    run->OnGameStarted.listen(whileAlive([this, run] { BeginWeather(run->GetCurrWorldType()); }));
    run->OnGameEnded.listen(whileAlive(&WeatherManager::StopCurrentWeather));
}

WeatherManager::WeatherType* WeatherManager::GetWeather(WorldType worldType) {
    const auto found = std::ranges::find(weatherTypes, worldType, &WeatherType::worldType);
    return found == weatherTypes.end() ? nullptr : &*found;
}

void WeatherManager::BeginWeather(WorldType worldType) {
    StopCurrentWeather();
    // Null for a world without an entry, which turns the stop at the end of the run into a no-op.
    currentWeatherType = GetWeather(worldType);
    if (currentWeatherType) {
        currentWeatherType->Begin(TerrainMachine::instance()->object());
    }
}

void WeatherManager::StopCurrentWeather() {
    if (currentWeatherType) {
        currentWeatherType->Stop();
    }
}
