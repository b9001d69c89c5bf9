# What the web build takes from outside: nlohmann/json's headers from the system (the
# Emscripten sysroot must not see the rest of /usr/include) and Box2D compiled from its
# Debian source package (scripts/install-web-deps fetches it; SPIRIT_BOX2D_SOURCE names it).
set(SPIRIT_BOX2D_SOURCE "" CACHE PATH "Box2D's source tree for the web build")
if(NOT EXISTS "${SPIRIT_BOX2D_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "No Box2D sources at '${SPIRIT_BOX2D_SOURCE}': run scripts/build-web")
endif()
set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
add_subdirectory(${SPIRIT_BOX2D_SOURCE} ${PROJECT_BINARY_DIR}/box2d EXCLUDE_FROM_ALL SYSTEM)
add_library(box2d::box2d ALIAS box2d)

set(json_root ${PROJECT_BINARY_DIR}/include/nlohmann_json)
file(MAKE_DIRECTORY ${json_root})
file(CREATE_LINK /usr/include/nlohmann ${json_root}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${json_root})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
