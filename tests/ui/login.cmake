# The sign-in tab's pages: routes, the e-mail checks, the forgotten-password page and the QR page.
vesk_add_test(test_login_pages SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_login_pages.cpp LIBS vesk_app LABELS ui)
