# Warnings are errors for our own targets only; third-party headers come in as SYSTEM.
# -Wrestrict is off: GCC 12 reports false overlaps inside std::string at -O2 and above.
# The fuzz build is clang's, whose warnings differ; the GCC builds hold the code to them.
function(spirit_warnings target)
  if(SPIRIT_BUILD_FUZZ)
    return()
  endif()
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wdouble-promotion
    -Wformat=2 -Wimplicit-fallthrough -Wno-restrict -Werror)
endfunction()

# Every library of ours in one folder: sources found by glob so that adding a file needs no
# edit here.
function(spirit_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  spirit_warnings(${name})
endfunction()
