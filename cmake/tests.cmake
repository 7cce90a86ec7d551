find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# To make hostile pictures.
pkg_check_modules(PICTURE_MAKERS REQUIRED IMPORTED_TARGET zlib libjpeg)
include(GoogleTest)

# The Player and the tour's stops serve both the tests and the playtest tool.
file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support OBJECT ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC content GTest::gmock PRIVATE PkgConfig::HTTPLIB PkgConfig::PICTURE_MAKERS)
target_precompile_headers(test_support PRIVATE ${PRECOMPILED_HEADERS})

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*_test.cpp)
add_executable(boats_tests tests/main.cpp ${test_sources})
target_link_libraries(boats_tests PRIVATE test_support framework)
target_precompile_headers(boats_tests PRIVATE ${PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
gtest_discover_tests(boats_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)

file(GLOB playtest_sources CONFIGURE_DEPENDS tools/playtest/*.cpp)
add_executable(playtest ${playtest_sources})
target_link_libraries(playtest PRIVATE test_support)
target_precompile_headers(playtest PRIVATE ${PRECOMPILED_HEADERS})
add_dependencies(playtest art sound)
add_dependencies(boats_tests art sound boats)

add_executable(empty_window tools/empty_window/main.cpp)
pkg_check_modules(WINDOW REQUIRED IMPORTED_TARGET sdl2 glesv2)
target_link_libraries(empty_window PRIVATE PkgConfig::WINDOW)
add_dependencies(playtest empty_window)

foreach(seed 1 2)
  add_test(NAME Monkey.Seed${seed} COMMAND playtest monkey --seed ${seed} --minutes 4)
endforeach()
