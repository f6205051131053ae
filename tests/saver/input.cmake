# Input, custom placement and the bubble sound of the display window, against the fakes.
add_executable(saver_input_tests
  ${CMAKE_CURRENT_LIST_DIR}/Form1InputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form1PlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form1SoundTest.cpp
)
target_link_libraries(saver_input_tests PRIVATE corvellanth_display corvellanth_test_support GTest::gtest_main)
gtest_discover_tests(saver_input_tests)
