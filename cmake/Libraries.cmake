# The libraries we build on. Each comes from a package in packages.txt.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(spdlog REQUIRED)
if(ORVEL_TESTS)
  find_package(GTest REQUIRED)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(Vector REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET pangocairo fribidi fontconfig)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal vorbisfile)
if(ORVEL_TESTS)
  # The tests write the sounds that they play.
  pkg_check_modules(SoundWriter REQUIRED IMPORTED_TARGET sndfile)
endif()
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
# The HTTP library is loaded at the first transfer, so only its header is used in building.
pkg_check_modules(HttpLibrary REQUIRED IMPORTED_TARGET libcurl)
# cpp-httplib serves and asks in tests; the server answers through libmicrohttpd, which waits on every
# connection at once.
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(HttpDaemon REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(DesktopBus REQUIRED IMPORTED_TARGET dbus-1)
# The sanitizers bring an allocator of their own.
if(NOT (ORVEL_SANITIZE OR ORVEL_FUZZ))
  pkg_check_modules(Allocator REQUIRED IMPORTED_TARGET jemalloc)
endif()
