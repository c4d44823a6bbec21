# What the game knows about its own build; see src/core/config/BuildTimeConfigs.cpp.in.
set(ORVEL_BUNDLE_ID "org.orvel.game" CACHE STRING "The app identifier")
set(ORVEL_COMPANY_NAME "The Orvel team" CACHE STRING "The maker's name")
set(ORVEL_ADS_GAME_ID "orvel" CACHE STRING "The game's identifier at the ad network")

# Kept from the first run in a build folder, or every new source file would relink all programs.
string(TIMESTAMP now "%s" UTC)
set(ORVEL_BUILD_DATE "${now}" CACHE STRING "The build time in Unix seconds")

set(ORVEL_BUILD_CONSTANTS_SOURCE ${PROJECT_BINARY_DIR}/generated/BuildTimeConfigs.cpp)
configure_file(${PROJECT_SOURCE_DIR}/src/core/config/BuildTimeConfigs.cpp.in ${ORVEL_BUILD_CONSTANTS_SOURCE} @ONLY)
