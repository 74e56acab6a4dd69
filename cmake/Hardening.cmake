# Debian's hardening flags for an optimised native Linux build (the package's programs):
# fortified C library calls, a stack protector, format checks and an immediately bound,
# read-only relocation table, as `dpkg-buildflags` gives them with every hardening feature on.
# Its optimisation, debug and path-mapping flags are left to the build type.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT EMSCRIPTEN AND NOT HB_SANITIZE AND NOT HB_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  find_program(HB_DPKG_BUILDFLAGS dpkg-buildflags)
  if(HB_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS CFLAGS LDFLAGS)
      execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              "${HB_DPKG_BUILDFLAGS}" --get ${kind}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
      set(HB_HARDENING_${kind} ${flags})
    endforeach()
    add_compile_options(${HB_HARDENING_CPPFLAGS}
      "$<$<COMPILE_LANGUAGE:CXX>:${HB_HARDENING_CXXFLAGS}>" "$<$<COMPILE_LANGUAGE:C>:${HB_HARDENING_CFLAGS}>")
    add_link_options(${HB_HARDENING_LDFLAGS})
  else()
    message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags")
  endif()
endif()
