# Texts of a fixed width measured in each of the sixteen languages, in the application's fonts.
vesk_add_test(test_texts_fit SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_texts_fit.cpp LIBS vesk_app LABELS ui)
