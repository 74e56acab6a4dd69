# With HB_FUZZ every target is built for libFuzzer: clang's coverage instrumentation with ASan and
# UBSan, assertions kept (tools/build.sh fuzz; docs/fuzzing.md).
if(HB_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HB_FUZZ needs clang (tools/build.sh fuzz sets it)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O1 -g)
  add_link_options(-fsanitize=address,undefined)
endif()
