#pragma once

#include "engine/util/Log.h"

// Keeps log lines in memory and off stderr for the life of a test.
class LogCapture {
public:
    LogCapture() {
        engine::Log::setEcho(false);
        engine::Log::startCapture();
    }
    ~LogCapture() {
        engine::Log::stopCapture();
        engine::Log::setEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};
