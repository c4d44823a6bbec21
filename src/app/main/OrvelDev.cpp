/*
 * Starts the development build by passing the function that registers the developer tools.
 */
#include "app/Desktop.h"
#include "devtools/DevtoolsTypes.h"

int main(int argc, char** argv) {
    return playOnDesktop(argc, argv, {.developerTools = registerDevtoolsTypes});
}
