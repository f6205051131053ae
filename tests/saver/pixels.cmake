# The display window on the real SDL engine with the generated pictures.
add_executable(saver_pixel_tests ${CMAKE_CURRENT_LIST_DIR}/Form1PixelsTest.cpp)
target_link_libraries(saver_pixel_tests PRIVATE corvellanth_display corvellanth_engine_sdl
                                                corvellanth_test_support GTest::gtest_main)
target_compile_definitions(saver_pixel_tests PRIVATE
  CORVELLANTH_INSTALL_ROOT="${CORVELLANTH_STAGE_DIR}")
# The pictures must have been generated first.
add_dependencies(saver_pixel_tests corvellanth_art_files)
gtest_discover_tests(saver_pixel_tests
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
