# The display's frame drawing, movers and timers, driven through the fake engine and clocks.
add_executable(saver_frame_tests
  ${CMAKE_CURRENT_LIST_DIR}/Form1FrameRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form1FrameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form1MoversTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form1TimersTest.cpp
)
target_link_libraries(saver_frame_tests PRIVATE corvellanth_display corvellanth_test_support GTest::gtest_main)
gtest_discover_tests(saver_frame_tests)
