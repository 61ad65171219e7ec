find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library IN ITEMS sdl2 glesv2 freetype2 harfbuzz fribidi fontconfig icu-uc icu-i18n stb libmpg123 kissfft-float sqlite3 libzip
                         libcurl libsodium librsvg-2.0 fluidsynth libzstd)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()
