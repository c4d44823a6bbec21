/*
 * Listens for an error event and opens the matching prompt view with a title and a message. The
 * `retry` flag selects both the event and the view.
 */
#include "screens/dialogs/GenericErrorPrompt.h"

#include "core/logging/ZDebug.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "ui_framework/PLSR.h"

void GenericErrorPrompt::describe(engine::Type<GenericErrorPrompt>& type) {
    type.field("titleField", &GenericErrorPrompt::titleField);
    type.field("messageField", &GenericErrorPrompt::messageField);
    type.field("retry", &GenericErrorPrompt::retry);
}

void GenericErrorPrompt::onCreate() {
    // The event name is fixed here, so `retry` must have its value before this runs. `open` reads
    // the flag again for the view.
    showListener = PLSR::Listener(*this, retry ? "OpenErrorPromptWithRetry" : "OpenErrorPrompt",
                                  &GenericErrorPrompt::open);
}

void GenericErrorPrompt::open() {
    // Taken first, since the view may send events of its own as it opens.
    const PLSR::Arguments keys = showListener.assignedArguments();
    PLSR::UIViewControl(retry ? "Prompts - ErrorPromptRetry" : "Prompts - ErrorPrompt", true);
    if (keys.size() < 2) {
        ZDebug::LogError("Error prompt was called without arguments");
        return;
    }
    // The order is title, then message. Arguments after the second are ignored.
    titleField->setLocalizationKey(keys[0].toString());
    messageField->setLocalizationKey(keys[1].toString());
}
