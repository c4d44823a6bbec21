#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Permission { ReadStorage, WriteStorage, Camera };

struct ProgramResult {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

/// What the game can ask of the system around it, as a Linux desktop answers it.
///
/// A call that fails, or that has no counterpart on a desktop, throws `std::runtime_error`.
class OperatingSystem {
public:
    virtual ~OperatingSystem() = default;

    virtual bool screenRotates() const { return false; }

    /// The country of the mobile network; nothing without one.
    virtual std::optional<std::string> networkCountry() const { return std::nullopt; }

    virtual bool hasPermission(Permission permission) const;
    virtual void requestPermission(Permission permission);
    virtual void openAppSettings();
    virtual int androidSdkLevel() const;

    /// Whether an application with this desktop entry id is installed.
    virtual bool isAppInstalled(std::string_view applicationId) const;

    /// This process's arguments, its own name first.
    virtual std::vector<std::string> commandLine() const;
    std::string programFolder() const;

    /// Runs a program from the search path, without a shell, and waits for it. Its name is the first
    /// argument.
    virtual ProgramResult run(std::vector<std::string> arguments, const std::string& workingFolder = {});
    /// Starts a program from the search path, without a shell, and leaves it running. Its output is dropped.
    virtual void launch(std::vector<std::string> arguments);
};

} // namespace platform
