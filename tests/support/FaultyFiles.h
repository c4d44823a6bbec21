#pragma once

#include "platform/files/Files.h"

#include <cerrno>

/// The real disk, until it is told to fail. A step is one write, append, rename, removal or folder sync.
///
/// To try every fault of an operation, count up from step 0 until `hasFailed` stays false.
class FaultyFiles : public platform::Files {
public:
    /// After `goodSteps` more steps one fails, and the later ones work. A failing write leaves half its
    /// bytes.
    void failOnceAfter(int goodSteps) { plan(goodSteps, false); }

    /// The same, but nothing after it reaches the disk, not even cleaning up: the process might have died.
    void cutOffAfter(int goodSteps) { plan(goodSteps, true); }

    void mend() { plan(never, false); }

    bool hasFailed() const { return failed; }
    int stepCount() const { return steps; }

    void write(const std::string& path, std::string_view bytes) override {
        if (stepsLeft == 0) {
            Files::write(path, bytes.substr(0, bytes.size() / 2));
        }
        step("write", path);
        Files::write(path, bytes);
    }

    void append(const std::string& path, std::string_view bytes) override {
        if (stepsLeft == 0) {
            Files::append(path, bytes.substr(0, bytes.size() / 2));
        }
        step("append to", path);
        Files::append(path, bytes);
    }

    void rename(const std::string& from, const std::string& to) override {
        step("rename", from);
        Files::rename(from, to);
    }

    void remove(const std::string& path) override {
        step("remove", path);
        Files::remove(path);
    }

    void syncFolder(const std::string& path) override {
        step("sync", path);
        Files::syncFolder(path);
    }

private:
    static constexpr int never = -1;

    void plan(int goodSteps, bool lasting) {
        stepsLeft = goodSteps;
        staysBroken = lasting;
        failed = false;
    }

    void step(std::string_view verb, const std::string& path) {
        ++steps;
        if (stepsLeft-- == 0 || (failed && staysBroken)) {
            failed = true;
            throw platform::FileError(verb, path, ENOSPC);
        }
    }

    int steps = 0;
    int stepsLeft = never;
    bool staysBroken = false;
    bool failed = false;
};
