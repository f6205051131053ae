# The full-screen display started as the screen-saver host starts it.
corvellanth_add_e2e_test(NAME fullscreen.first_run_scene_and_key
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/FullScreenE2e.sh $<TARGET_FILE:corvellanth>
          ${CMAKE_CURRENT_BINARY_DIR}/shots)
