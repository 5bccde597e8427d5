# The whole client driven through its main roads, under Xvfb against the local stack (journey/).
if(TARGET vesk_service AND TARGET vesk_core)
  add_executable(vesk_journey journey/journey_client.cpp journey/journey_driver.cpp journey/journey_steps.cpp)
  target_link_libraries(vesk_journey PRIVATE vesk_ui Qt6::Test vesk_policy)
  target_include_directories(vesk_journey PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR}/journey)
  add_dependencies(vesk_journey vesk_core vesk_service)
  if(TARGET vesk_rule_sets)
    add_dependencies(vesk_journey vesk_rule_sets)
  endif()
  add_test(NAME test_journey
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/journey/journey.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:vesk_journey>)
  set_tests_properties(test_journey PROPERTIES LABELS "e2e;journey" TIMEOUT 290)
  # In a network namespace of its own the journey has its own ports 9090 and 20080; without one it
  # shares them with the other tests.
  execute_process(COMMAND unshare --net --pid --fork --mount-proc true
    RESULT_VARIABLE VESK_NO_NAMESPACE OUTPUT_QUIET ERROR_QUIET)
  if(NOT VESK_NO_NAMESPACE EQUAL 0)
    set_tests_properties(test_journey PROPERTIES RESOURCE_LOCK port9090)
  endif()
endif()
