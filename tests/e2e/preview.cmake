# The preview as a host uses it: a window of the host's, the preview inside it, the host's
# window going away.
find_package(X11 REQUIRED)
add_executable(preview_host ${CMAKE_CURRENT_LIST_DIR}/PreviewHost.cpp)
target_include_directories(preview_host PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform)
target_link_libraries(preview_host PRIVATE X11::X11)

corvellanth_add_e2e_test(NAME preview.follows_its_parent
  COMMAND $<TARGET_FILE:preview_host> picture $<TARGET_FILE:corvellanth>)
corvellanth_add_e2e_test(NAME preview.opaque_in_a_window_with_alpha
  COMMAND $<TARGET_FILE:preview_host> picture-argb $<TARGET_FILE:corvellanth>)
corvellanth_add_e2e_test(NAME preview.plain_background_without_picture
  COMMAND $<TARGET_FILE:preview_host> no-picture $<TARGET_FILE:corvellanth>)
corvellanth_add_e2e_test(NAME preview.in_a_window_given_in_hex
  COMMAND $<TARGET_FILE:preview_host> hex-id $<TARGET_FILE:corvellanth>)
corvellanth_add_e2e_test(NAME preview.ends_at_once_without_a_window
  COMMAND $<TARGET_FILE:preview_host> no-window $<TARGET_FILE:corvellanth>)
corvellanth_add_e2e_test(NAME preview.second_screen_saver_ends_at_once
  COMMAND $<TARGET_FILE:preview_host> second $<TARGET_FILE:corvellanth>)
