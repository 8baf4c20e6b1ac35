# Helpers shared by the layer folders: a library is every matching source of
# its folder, so adding a file never needs a build-script edit.

# oxtrekka_library(<name> [PATTERNS <glob>...] [EXCLUDE <regex>] [DEPS <target>...])
function(oxtrekka_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "PATTERNS;DEPS" ${ARGN})
  if(NOT ARG_PATTERNS)
    set(ARG_PATTERNS "*.cpp")
  endif()
  set(globs "")
  foreach(pattern IN LISTS ARG_PATTERNS)
    list(APPEND globs "${CMAKE_CURRENT_SOURCE_DIR}/${pattern}")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    # A layer whose first file has not been written yet still links.
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// no sources yet\n")
    set(sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# oxtrekka_test_folder(<name> <folder> DEPS <target>...): one GoogleTest
# executable per test folder; every TEST becomes its own CTest test.
function(oxtrekka_test_folder name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    TEST_LIST ${name}_TESTS
    DISCOVERY_TIMEOUT 60)
  # ENVIRONMENT is a list, which gtest_discover_tests' PROPERTIES would split
  # into separate properties (only the first variable would arrive): set it
  # on the discovered tests instead.
  set(environment_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${environment_script}"
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT "
    "\"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;OXTREKKA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment_script}")
endfunction()
