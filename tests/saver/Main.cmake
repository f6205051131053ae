# The entry routine's switch rules and modes, against a fake system.
add_executable(saver_start_tests
  ${CMAKE_CURRENT_LIST_DIR}/MainTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwitchesTest.cpp
)
target_link_libraries(saver_start_tests PRIVATE corvellanth_start corvellanth_test_support
                                                GTest::gtest_main)
gtest_discover_tests(saver_start_tests)
