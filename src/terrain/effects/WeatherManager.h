#pragma once

#include "engine/scene/Component.h"
#include "terrain/WorldType.h"

/// Plays the weather of the level's world for as long as a run lasts.
class WeatherManager : public engine::Component {
public:
    struct WeatherType {
        static void describe(engine::Type<WeatherType>& type);

        /// Makes the copy the first time, and plays it.
        void Begin(engine::Object& parent);
        void Stop() const;

        WorldType worldType = WorldType::NONE;
        engine::Ref<engine::Object> effectPrefab;
        engine::Vec3 position{0};
        engine::Vec3 rotation{0};
        engine::Ref<engine::Object> sceneObject;
    };

    static void describe(engine::Type<WeatherManager>& type);

    /// Stops the last weather, even if that world has none.
    void BeginWeather(WorldType worldType);
    /// Null for a world without weather.
    WeatherType* GetWeather(WorldType worldType);
    void StopCurrentWeather();

private:
    void onFirstFrame() override;

    std::vector<WeatherType> weatherTypes;
    WeatherType* currentWeatherType = nullptr;
};
