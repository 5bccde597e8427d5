# The whole client driven through its main roads, under Xvfb against the local stack (journey/).
if(TARGET vesk_service AND TARGET vesk_core)
  add_executable(vesk_journey journey/journey_client.cpp journey/journey_driver.cpp journey/journey_steps.cpp)
  target_link_libraries(vesk_journey PRIVATE vesk_app Qt6::Test vesk_policy)
  target_include_directories(vesk_journey PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR}/journey)
  add_dependencies(vesk_journey vesk_core vesk_service)
  if(TARGET vesk_rule_sets)
    add_dependencies(vesk_journey vesk_rule_sets)
  endif()
  add_test(NAME test_journey
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/journey/journey.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:vesk_journey>)
  set_tests_properties(test_journey PROPERTIES LABELS "e2e;journey" TIMEOUT 290)
  # Every port of the run is a free one but the fresh client's proxy port, the default 20080: in the
  # network namespace journey.sh makes where the machine allows it, the journey has that to itself.
endif()
