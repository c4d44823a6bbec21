#pragma once

#include <chrono>
#include <string>
#include <vector>

/// One measured number. It misses when it is above its limit, or below it for a figure that is a floor.
struct Figure {
    std::string name;
    double value = 0;
    double limit = 0;
    std::string unit;
    bool isFloor = false;

    bool passes() const { return isFloor ? value >= limit : value <= limit; }
};

using Figures = std::vector<Figure>;

Figures movingSprites();
Figures saving();
Figures backendReports();
Figures busyRun();
Figures busiestLevels();
Figures openingScreens();
Figures memoryOverAnHour();
Figures startToMap();
Figures residentOnTheMap();
Figures minimisedProcessor();
Figures buildTimes();

/// How often this thread has called `operator new`.
long allocationCount();

/// The value that `share` of the samples do not exceed.
double percentile(std::vector<double> samples, double share);

template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
