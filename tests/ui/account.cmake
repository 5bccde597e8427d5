# The account tab (account, devices, password), the message page and the invite page, over the
# pictures the build renders beside the executable.
foreach(page test_account_pages test_msg_page test_share_page)
  vesk_add_test(${page} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${page}.cpp LIBS vesk_ui LABELS ui)
  target_compile_definitions(${page} PRIVATE VESK_BUILT_ASSETS="${VESK_ASSETS_DIR}")
endforeach()
