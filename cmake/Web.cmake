# The browser build (emcmake, from tools/web.sh). The C libraries come from HB_WEB_PREFIX, built
# by tools/web/libraries.sh from Debian's sources; the header-only ones are Debian's own headers
# (cmake/HeaderOnlyLibraries.cmake).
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
foreach(file libSDL2_mixer.a libSDL2_ttf.a libSDL2_image.a libSDL2.a libfreetype.a libpng16.a libz.a)
  target_link_libraries(hb_web_sdl INTERFACE "${HB_WEB_PREFIX}/lib/${file}")
endforeach()
target_include_directories(hb_web_sdl INTERFACE "${HB_WEB_PREFIX}/include/SDL2")
set(HB_SDL2_TARGET hb_web_sdl)

# hb_web_page(target): the page around the program: hairball.html with its .js, .wasm and the
# content packed into hairball.data, in HB_WEB_OUT.
set(HB_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
function(hb_web_page target)
  set(page "${CMAKE_SOURCE_DIR}/src/programs/web")
  # The page is ours (not emcc's generated one), so the program is built as hairball.js.
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${HB_WEB_OUT}")
  target_link_options(${target} PRIVATE
    "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=67108864"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_hb_dump_state','_hb_page_hidden','_hb_node_centre','_malloc','_free']"
    "SHELL:-s MIN_WEBGL_VERSION=1" "-lidbfs.js"
    # SDL's browser audio resumes the page's audio context at the first touch or key with these.
    # (Named in a file: a '$' would not survive the shell.)
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/runtime_functions.json"
    "--pre-js" "${page}/page_pre.js"
    "--preload-file" "${HB_DATA_DIR}@/data")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}/page_pre.js" "${page}/hairball.html")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${page}/hairball.html" "${HB_WEB_OUT}/hairball.html")
  add_dependencies(${target} hb_content)
endfunction()
