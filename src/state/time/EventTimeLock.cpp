/*
 * Compares the window with the trusted clock on each call and stores no result, so an answer can
 * change when the clock's offset is corrected.
 */
#include "state/time/EventTimeLock.h"

#include "state/time/TimeController.h"

EventTimeLock::EventTimeLock(std::string_view startText, std::string_view endText)
    : startDateUTC(TimeController::parseDate(startText)), endDateUTC(TimeController::parseDate(endText)) {}

bool EventTimeLock::isEventActive() const {
    const platform::DateTime now = TimeController::timeNow();
    return startDateUTC <= now && now <= endDateUTC;
}

bool EventTimeLock::isEventOver() const {
    return endDateUTC < TimeController::timeNow();
}

platform::TimeSpan EventTimeLock::timeUntilEvent() const {
    // Counts from the start even after the end: for a window from 10:00 to 12:00, asking at 13:00
    // gives minus 3 hours.
    return isEventActive() ? platform::TimeSpan::zero() : startDateUTC - TimeController::timeNow();
}
