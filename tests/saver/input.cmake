# Input, custom placement and the bubble sound of the display window, against the fakes.
add_executable(saver_input_tests
  ${CMAKE_CURRENT_LIST_DIR}/Form1InputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form1PlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form1SoundTest.cpp
)
target_link_libraries(saver_input_tests PRIVATE corvellanth_display corvellanth_test_support GTest::gtest_main)
gtest_discover_tests(saver_input_tests)

# The same road on a real screen, once the screen saver program is built.
if(TARGET corvellanth)
  corvellanth_add_e2e_test(NAME saver.placement_on_screen
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/Form1PlacementE2e.sh $<TARGET_FILE:corvellanth>
            ${CMAKE_CURRENT_BINARY_DIR}/shots)
endif()
