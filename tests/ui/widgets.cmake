# The sub-page blocks: title bar, list row, switch and check marks.
vesk_add_test(test_widget_blocks SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_widget_blocks.cpp LIBS vesk_ui LABELS ui)
