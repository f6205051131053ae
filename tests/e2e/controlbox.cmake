# The control box started as "corvellanth /c", and what the next display start makes of it.
corvellanth_add_e2e_test(NAME controlbox.change_seen_by_the_display
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/ControlBoxE2e.sh $<TARGET_FILE:corvellanth>
          ${CMAKE_CURRENT_BINARY_DIR}/shots)
