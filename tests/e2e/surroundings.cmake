# The program in surroundings that are not as they should be.
add_test(NAME surroundings.no_display
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/NoDisplayE2e.sh $<TARGET_FILE:corvellanth>)
corvellanth_add_e2e_test(NAME surroundings.keys_without_an_sdl_key
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/KeysE2e.sh $<TARGET_FILE:corvellanth>)
corvellanth_add_e2e_test(NAME surroundings.boxes_end_with_the_program
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/BoxesE2e.sh $<TARGET_FILE:corvellanth>)
corvellanth_add_e2e_test(NAME surroundings.install_folder_missing_or_damaged
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/InstallFolderE2e.sh $<TARGET_FILE:corvellanth>
          ${CORVELLANTH_STAGE_DIR})
