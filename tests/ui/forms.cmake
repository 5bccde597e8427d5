# The keyboard on the forms: tab order, Return and Enter.
vesk_add_test(test_form_keys SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_form_keys.cpp LIBS vesk_ui LABELS ui)
target_compile_definitions(test_form_keys PRIVATE VESK_BUILT_ASSETS="${VESK_ASSETS_DIR}")
