/*
 * Starts the player's build: default options leave developerTools null, so development switches
 * are not offered.
 */
#include "app/Desktop.h"

int main(int argc, char** argv) {
    return playOnDesktop(argc, argv, {});
}
