#pragma once

#include "core/logging/ZDebug.h"
#include "engine/base/Services.h"
#include "support/LogCapture.h"

/// For game code that needs no scene: every log line is captured, and the services end with the test.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() { ZDebug::SetLogLevel(ZDebug::LogLevel::All); }
    ~ServicesTest() override { engine::endServices(); }

    LogCapture log;
};
