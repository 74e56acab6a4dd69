# Warnings as errors for every target of ours; third-party headers come in as system headers.
# -Wnull-dereference and -Wrestrict are left out: with GCC 12 at -O2 and above they fire inside
# libstdc++'s own string and stream code (GCC bugs 105329 and 105651), not on ours.
function(hb_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wimplicit-fallthrough $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()
