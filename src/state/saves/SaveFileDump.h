#pragma once

#include <cstdint>
#include <string>

/// What one of the player's files holds, for a support report.
struct SaveFileDump {
    static SaveFileDump ofFile(const std::string& path);

    /// Turns the four texts into Base64 and back, so that a damaged file survives any transport.
    void Base64EncodeData();
    void Base64DecodeData();

    std::string Filename;
    /// -1 when unknown.
    std::int64_t FileSize = -1;
    /// Empty when unknown.
    std::string LastModifiedDate;
    std::string Data;
    /// Empty when the file was read.
    std::string ReadError;
};
