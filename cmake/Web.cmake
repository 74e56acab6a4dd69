# The browser build (emcmake, from tools/web.sh). The C libraries come from HB_WEB_PREFIX, built
# by tools/web/libraries.sh from Debian's sources; the header-only ones are Debian's own headers
# (cmake/HeaderOnlyLibraries.cmake).
# Built for size: a third of the page is its code, and -Os costs no measurable frame time here
# (docs/web.md).
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

set(HB_WEB_PREFIX "" CACHE PATH "The libraries built for the browser by tools/web/libraries.sh")
if(NOT EXISTS "${HB_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HB_WEB_PREFIX (${HB_WEB_PREFIX}) is no complete library prefix: run tools/web.sh")
endif()

include(cmake/HeaderOnlyLibraries.cmake)
hb_header_only_libraries()

# hb_web_library(target file): one static library of the prefix.
function(hb_web_library target file)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${HB_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${HB_WEB_PREFIX}/include")
endfunction()
hb_web_library(SQLite::SQLite3 libsqlite3.a)
hb_web_library(tinyxml2::tinyxml2 libtinyxml2.a)

# SDL and its helpers, in link order (each before what it uses).
add_library(hb_web_sdl INTERFACE IMPORTED)
foreach(file libSDL2_mixer.a libSDL2_ttf.a libSDL2_image.a libwebpdecoder.a libSDL2.a libfreetype.a libpng16.a
             libz.a)
  target_link_libraries(hb_web_sdl INTERFACE "${HB_WEB_PREFIX}/lib/${file}")
endforeach()
target_include_directories(hb_web_sdl INTERFACE "${HB_WEB_PREFIX}/include/SDL2")
set(HB_SDL2_TARGET hb_web_sdl)

# The content as the page sends it (tools/web/page_content.py): the fonts cut to the characters
# the game shows, the pictures and sounds made small without a visible or audible change. Its
# rule is made by the first page that needs it (the content folder is known by then).
find_program(HB_DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(HB_PAGE_DATA "${CMAKE_BINARY_DIR}/page_data")
set(HB_PAGE_DATA_STAMP "${CMAKE_BINARY_DIR}/page_content_work/page_data.stamp")
# The small pictures and sounds are kept by their input's digest beside the libraries, so a clean
# checkout (CI) on a warm machine makes none of them again.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(hb_cache_home "$ENV{XDG_CACHE_HOME}")
else()
  set(hb_cache_home "$ENV{HOME}/.cache")
endif()
set(HB_PAGE_CONTENT_CACHE "${hb_cache_home}/hairball/web/page-content" CACHE PATH
    "Where the page's small pictures, sounds and fonts are kept between builds")
function(hb_page_content)
  if(TARGET hb_page_content)
    return()
  endif()
  file(GLOB_RECURSE HB_PROGRAM_TEXTS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
  add_custom_command(
    OUTPUT "${HB_PAGE_DATA_STAMP}"
    COMMAND "${HB_DEBIAN_PYTHON3}" "${CMAKE_SOURCE_DIR}/tools/web/page_content.py" --content "${HB_DATA_DIR}"
            --sources "${CMAKE_SOURCE_DIR}/src" --out "${HB_PAGE_DATA}" --work "${HB_PAGE_CONTENT_CACHE}"
            --jobs 4
    COMMAND "${CMAKE_COMMAND}" -E touch "${HB_PAGE_DATA_STAMP}"
    DEPENDS "${CMAKE_BINARY_DIR}/content_work/content.stamp" "${CMAKE_SOURCE_DIR}/tools/web/page_content.py"
            ${HB_PROGRAM_TEXTS}
    COMMENT "Making the page's content ${HB_PAGE_DATA}"
    VERBATIM)
  add_custom_target(hb_page_content DEPENDS "${HB_PAGE_DATA_STAMP}")
  add_dependencies(hb_page_content hb_content)
endfunction()

# hb_web_page(target folder [ADDRESS_SCRIPTS]): the page around the program in `folder`:
# hairball.html with its .js, .wasm and the content packed into hairball.data, the loader, the
# service worker, the manifest and the icons. ADDRESS_SCRIPTS makes the test page, which plays
# scripted sessions from its address; a player's page takes no words at all.
set(HB_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the player's page is written")
set(HB_WEB_TEST_OUT "${CMAKE_SOURCE_DIR}/build/web-test" CACHE PATH "Where the test page is written")
function(hb_web_page target folder)
  cmake_parse_arguments(PAGE "ADDRESS_SCRIPTS" "" "" ${ARGN})
  hb_page_content()
  set(page "${CMAKE_SOURCE_DIR}/src/programs/web")
  # The page is ours (not emcc's generated one), so the program is built as hairball.js.
  set_target_properties(${target} PROPERTIES OUTPUT_NAME hairball SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${folder}")
  # (SHELL: keeps the second --pre-js: CMake folds repeated options together.)
  set(pre "SHELL:--pre-js ${page}/page_pre.js" "SHELL:--pre-js ${page}/page_sounds.js")
  if(PAGE_ADDRESS_SCRIPTS)
    target_compile_definitions(${target} PRIVATE HB_WEB_ADDRESS_SCRIPTS)
    list(APPEND pre "SHELL:--pre-js ${page}/address_words.js")
  endif()
  target_link_options(${target} PRIVATE
    "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=67108864"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_hb_dump_state','_hb_page_hidden','_hb_node_centre','_hb_export_save','_hb_check_save','_malloc','_free']"
    "SHELL:-s MIN_WEBGL_VERSION=1" "-lidbfs.js"
    # SDL's browser audio resumes the page's audio context at the first touch or key with these.
    # (Named in a file: a '$' would not survive the shell.)
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/runtime_functions.json"
    ${pre}
    "--preload-file" "${HB_PAGE_DATA}@/data")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}/page_pre.js" "${page}/page_sounds.js"
               "${page}/address_words.js"
               "${HB_PAGE_DATA_STAMP}")
  # Written after every build (a second or so): the build's id covers the program and them.
  add_custom_target(${target}_files ALL
    COMMAND "${HB_DEBIAN_PYTHON3}" "${CMAKE_SOURCE_DIR}/tools/web/page_files.py" --page "${page}" --out "${folder}"
    VERBATIM)
  add_dependencies(${target}_files ${target})
  add_dependencies(${target} hb_page_content)
endfunction()
