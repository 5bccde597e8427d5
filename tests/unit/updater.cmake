# Device and package description, the reward's duration texts and the application updater.
vesk_add_test(test_duration_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_duration_text.cpp LIBS vesk_utils LABELS unit)
vesk_add_test(test_device_info SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_device_info.cpp LIBS vesk_platform LABELS unit)

# The updater reads a scripted loopback server and, when the stand-ins are built, the real service.
if(TARGET vesk_service)
  find_package(Qt6 REQUIRED COMPONENTS HttpServer)
  vesk_add_test(test_updater SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_updater.cpp
    LIBS vesk_platform Qt6::HttpServer OpenSSL::Crypto LABELS unit)
  target_compile_definitions(test_updater PRIVATE VESK_SERVICE_EXE="$<TARGET_FILE:vesk_service>")
  add_dependencies(test_updater vesk_service)
endif()
