# The shell's widgets: text styles and the pill button, toasts and overlays, navigators, the side menu
# and the window frame.
vesk_add_test(test_shell_style SOURCES test_shell_style.cpp LIBS vesk_ui LABELS ui)
vesk_add_test(test_shell_toast SOURCES test_shell_toast.cpp LIBS vesk_ui LABELS ui)
vesk_add_test(test_shell_navigator SOURCES test_shell_navigator.cpp LIBS vesk_ui LABELS ui)
vesk_add_test(test_shell_sidebar SOURCES test_shell_sidebar.cpp LIBS vesk_ui LABELS ui)
vesk_add_test(test_shell_frame SOURCES test_shell_frame.cpp LIBS vesk_ui LABELS ui)
vesk_add_test(test_file_icon SOURCES test_file_icon.cpp LIBS vesk_ui LABELS ui)
