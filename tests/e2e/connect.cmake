if(TARGET vesk_service_harness)
  vesk_add_test(test_connect_road SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_connect_road.cpp
    LIBS vesk_controller vesk_service_harness LABELS e2e)
  target_include_directories(test_connect_road PRIVATE ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests ${CMAKE_SOURCE_DIR}/tests/unit)
  add_dependencies(test_connect_road vesk_core vesk_rule_sets)
endif()

# The installed client as a process: the system's requests to end, and a killed client's core.
if(TARGET vesk_service_harness)
  vesk_add_test(test_client_signals SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_client_signals.cpp
    LIBS vesk_model vesk_service_harness LABELS e2e)
  target_include_directories(test_client_signals PRIVATE ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests ${CMAKE_SOURCE_DIR}/tests/unit)
  add_dependencies(test_client_signals VeskVPN vesk_core vesk_service vesk_rule_sets)
endif()
