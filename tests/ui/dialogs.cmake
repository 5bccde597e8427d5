# The new-version dialog, the free-time reward dialog, and Escape on every dialog.
vesk_add_test(test_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_dialogs.cpp LIBS vesk_ui LABELS ui)
# The pictures the build renders beside the executable.
target_compile_definitions(test_dialogs PRIVATE VESK_SOURCE_ASSETS="${VESK_ASSETS_DIR}")
