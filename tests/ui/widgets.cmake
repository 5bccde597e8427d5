# The sub-page blocks: title bar, list row, switch and check marks.
vesk_add_test(test_widget_blocks SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_widget_blocks.cpp LIBS vesk_ui LABELS ui)
# The picture registry and its widgets.
vesk_add_test(test_pictures SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp LIBS vesk_ui LABELS ui)
target_compile_definitions(test_pictures PRIVATE VESK_BUILT_ASSETS="${VESK_ASSETS_DIR}")
