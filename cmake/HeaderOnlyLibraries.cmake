# The header-only libraries of a cross build (the browser's, Windows'): Boost, nlohmann-json and
# FlatBuffers are Debian's own headers, as on the desktop, seen through a folder of links so that
# no other header of the host reaches the cross compiler. flatc runs on the host.
function(hb_header_only_libraries)
  set(links "${CMAKE_BINARY_DIR}/host-headers")
  file(MAKE_DIRECTORY "${links}")
  foreach(folder boost nlohmann flatbuffers)
    if(NOT EXISTS "${links}/${folder}")
      file(CREATE_LINK "/usr/include/${folder}" "${links}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  foreach(target Boost::headers nlohmann_json::nlohmann_json flatbuffers::flatbuffers)
    add_library(${target} INTERFACE IMPORTED)
    # -isystem: the host's headers are not ours to keep free of the cross compiler's warnings.
    target_include_directories(${target} SYSTEM INTERFACE "${links}")
  endforeach()
  find_program(FLATC flatc REQUIRED)
endfunction()
