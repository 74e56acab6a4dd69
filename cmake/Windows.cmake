# The Windows build (cmake/MinGW.cmake's cross compiler, from tools/windows.sh). The C libraries
# come from HB_WINDOWS_PREFIX, built by tools/windows/libraries.sh from Debian's sources: SDL and
# its helpers as DLLs, TinyXML-2 and SQLite linked in. The programs are written to HB_WINDOWS_OUT,
# the folder a player unpacks, with the content and the icons of the desktop build in
# HB_WINDOWS_HOST_BUILD (its generators are the host's, so they are not run again here).
if(NOT EXISTS "${HB_WINDOWS_PREFIX}/lib/libSDL2.dll.a")
  message(FATAL_ERROR "HB_WINDOWS_PREFIX (${HB_WINDOWS_PREFIX}) is no complete library prefix: run tools/windows.sh")
endif()
set(HB_WINDOWS_OUT "${CMAKE_SOURCE_DIR}/build/windows" CACHE PATH "Where the programs, DLLs and content go")
set(HB_WINDOWS_HOST_BUILD "${CMAKE_SOURCE_DIR}/build/sanitize" CACHE PATH "The desktop build with the content")

# printf and its family are MinGW's C99 ones (%zu, %lld), not msvcrt's; windows.h leaves min
# and max alone and brings only the core of the API.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1 NOMINMAX WIN32_LEAN_AND_MEAN)

include(cmake/HeaderOnlyLibraries.cmake)
hb_header_only_libraries()

foreach(pair "SQLite::SQLite3=libsqlite3.a" "tinyxml2::tinyxml2=libtinyxml2.a")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 target)
  list(GET pair 1 file)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${HB_WINDOWS_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${HB_WINDOWS_PREFIX}/include")
endforeach()

# SDL's DLLs through their import libraries. The programs have their own main (no SDL2main).
add_library(hb_windows_sdl INTERFACE IMPORTED)
foreach(file libSDL2_mixer.dll.a libSDL2_ttf.dll.a libSDL2_image.dll.a libSDL2.dll.a)
  target_link_libraries(hb_windows_sdl INTERFACE "${HB_WINDOWS_PREFIX}/lib/${file}")
endforeach()
target_include_directories(hb_windows_sdl INTERFACE "${HB_WINDOWS_PREFIX}/include/SDL2")
target_compile_definitions(hb_windows_sdl INTERFACE SDL_MAIN_HANDLED)
set(HB_SDL2_TARGET hb_windows_sdl)

# hb_windows_program(target): a program of the unpacked folder.
function(hb_windows_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${HB_WINDOWS_OUT}")
endfunction()

# hb_windows_game(target): the game, a window program without a console, with its icon (the
# desktop build's renderings in one .ico) and version resource.
function(hb_windows_game target)
  hb_windows_program(${target})
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE TRUE)
  set(folder "${CMAKE_SOURCE_DIR}/packaging/windows")
  set(icons "${HB_WINDOWS_HOST_BUILD}/packaging/icons")
  set(pngs "")
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND pngs "${icons}/${size}x${size}/org.hairball.Hairball.png")
  endforeach()
  set(ico "${CMAKE_CURRENT_BINARY_DIR}/hairball.ico")
  add_custom_command(OUTPUT "${ico}"
    COMMAND /usr/bin/python3 "${folder}/make_ico.py" "${ico}" ${pngs}
    DEPENDS "${folder}/make_ico.py" ${pngs}
    COMMENT "Packing the icon" VERBATIM)
  string(REPLACE "." "," HB_VERSION_COMMAS "${PROJECT_VERSION}.0")
  set(HB_ICON_FILE "${ico}")
  configure_file("${folder}/hairball.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/hairball.rc" @ONLY)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/hairball.rc" PROPERTIES OBJECT_DEPENDS "${ico}")
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/hairball.rc")
endfunction()
