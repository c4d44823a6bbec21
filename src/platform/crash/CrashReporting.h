#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

/// While one of these lives, the game's crashes are reported.
class CrashReportingApp {
public:
    virtual ~CrashReportingApp() = default;
};

/// The service that reports the game's crashes.
class CrashReporting {
public:
    using Checked = std::function<void(DependencyStatus)>;

    virtual ~CrashReporting() = default;

    /// Makes sure that crashes can be reported. `done` runs once, on any thread, possibly before the call
    /// returns.
    virtual void checkAndFixDependencies(Checked done) = 0;
    /// Null unless a check has answered `Available`. Every caller shares one, and reporting ends with the
    /// last.
    virtual std::shared_ptr<CrashReportingApp> defaultApp() = 0;
};

/// Reports each crash in a text file of its own in a folder of this machine, "crash-YYYYMMDD-HHMMSS.txt" by
/// the UTC time: the signal, the game's version and the stack. Nothing is sent anywhere. Once the report is
/// written the game dies as it would have without it, so any handler that was there before still runs.
class LocalCrashReports : public CrashReporting {
public:
    LocalCrashReports(std::string folder, std::string version)
        : reportFolder(std::move(folder)), version(std::move(version)) {}

    /// Answers at once: `Available` once the folder exists, `UnavailablePermission` when it cannot be made.
    void checkAndFixDependencies(Checked done) override;
    std::shared_ptr<CrashReportingApp> defaultApp() override;

    const std::string& folder() const { return reportFolder; }

private:
    std::string reportFolder;
    std::string version;
    bool available = false;
    std::weak_ptr<CrashReportingApp> app;
};

/// Crashes the game at once, as a bad memory access does, for testing the reports.
[[noreturn]] void crashLikeABadAccess();

} // namespace platform
