#pragma once

#include "app/GameTypes.h"
#include "core/logging/ZDebug.h"
#include "support/EngineTest.h"
#include "support/TestPlatform.h"

/// Holds the platform for a fixture whose engine must end before it.
struct WithTestPlatform {
    TestPlatform testPlatform;
};

/// For game components: the platform, the engine, every game type and the `AnimationHelper`, but no boot.
/// The bus, the radio, the command registry and the environment start empty.
class ComponentTest : protected WithTestPlatform, public EngineTest {
protected:
    ComponentTest() {
        registerGameTypes();
        ZDebug::SetLogLevel(ZDebug::LogLevel::All);
        spawnTemplate("Templates/Services/AnimationHelper");
    }

    /// Makes a live object from one of the game's templates.
    engine::Object& spawnTemplate(std::string_view path, engine::Object* parent = nullptr) {
        return engine::instantiate(*engine::Ref<engine::Object>(engine::loadTemplate(path)), parent);
    }

    /// A new `T` on an object of its own.
    template <class T>
    T& make() {
        return engine::Object::create(std::string(engine::typeOf<T>().name())).add<T>();
    }
};
