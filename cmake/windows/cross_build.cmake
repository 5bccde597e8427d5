# Windows, cross-compiled on Linux with mingw-w64. There is no Windows build of Qt here, so only two
# things are made: the core as a Windows program (the tests run it under Wine), and the client's
# Windows sources compiled to objects against the host's Qt headers (never linked).
include(${CMAKE_CURRENT_LIST_DIR}/host_headers.cmake)

set(VESK_WINDOWS_PART core CACHE STRING "What the Windows cross build makes: core (vesk_core.exe) or client (the client's Windows sources, compiled only)")
set_property(CACHE VESK_WINDOWS_PART PROPERTY STRINGS core client)

# Windows 10 and later; the wide-character API throughout, as Qt's own Windows targets ask for.
target_compile_definitions(vesk_policy INTERFACE _WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE)

if(VESK_WINDOWS_PART STREQUAL "core")
  vesk_link_host_headers(asio asio.hpp nlohmann)
  set(ASIO_INCLUDE_DIR ${VESK_HOST_HEADERS} CACHE PATH "asio's headers" FORCE)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${VESK_HOST_HEADERS})
  find_package(Threads REQUIRED)
  # With optimisation GCC 12 takes the sized operator delete of asio's coroutine frames for a
  # mismatch with their operator new (a false positive of its coroutine lowering).
  target_compile_options(vesk_policy INTERFACE -Wno-mismatched-new-delete)
  add_subdirectory(tools/vesk_core)
elseif(VESK_WINDOWS_PART STREQUAL "client")
  vesk_link_host_headers(nlohmann qt6keychain openssl unicode)
  vesk_link_openssl_configuration()
  find_path(VESK_HOST_QT_DIR QtCore/qglobal.h PATHS ${VESK_HOST_MULTIARCH}/qt6
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_path(VESK_HOST_QCORO_DIR qcoro/qcorotask.h PATHS /usr/include/qcoro6
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  configure_file(${PROJECT_SOURCE_DIR}/src/vesk_version.h.in ${CMAKE_BINARY_DIR}/version/vesk_version.h @ONLY)

  # What a Windows build of the client compiles and the Linux build does not, and the shared platform
  # code around it, each with only the layers its Linux build sees (cmake/layers.cmake).
  include(${PROJECT_SOURCE_DIR}/cmake/layers.cmake)
  vesk_layer_root(l10n VESK_L10N_ROOT generated/l10n generated/intl)
  vesk_layer_root(model VESK_MODEL_ROOT model generated/json)
  vesk_layer_root(platform VESK_PLATFORM_ROOT platform)
  vesk_layer_root(common VESK_COMMON_ROOT common)
  file(GLOB VESK_WINDOWS_PLATFORM_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/platform/*.cpp ${PROJECT_SOURCE_DIR}/src/platform/windows/*.cpp)
  add_library(vesk_windows_platform OBJECT ${VESK_WINDOWS_PLATFORM_SOURCES})
  target_include_directories(vesk_windows_platform PRIVATE
    ${VESK_PLATFORM_ROOT} ${VESK_MODEL_ROOT} ${VESK_L10N_ROOT} ${CMAKE_BINARY_DIR}/version)
  add_library(vesk_windows_common OBJECT ${PROJECT_SOURCE_DIR}/src/common/const.cpp)
  target_include_directories(vesk_windows_common PRIVATE
    ${VESK_COMMON_ROOT} ${VESK_PLATFORM_ROOT} ${VESK_MODEL_ROOT} ${VESK_L10N_ROOT})
  foreach(part vesk_windows_platform vesk_windows_common)
    target_include_directories(${part} SYSTEM PRIVATE
      ${VESK_HOST_QT_DIR} ${VESK_HOST_QT_DIR}/QtCore ${VESK_HOST_QT_DIR}/QtNetwork
      ${VESK_HOST_QCORO_DIR} ${VESK_HOST_QCORO_DIR}/qcoro
      ${CMAKE_BINARY_DIR}/host-headers-openssl ${VESK_HOST_HEADERS})
    # The definitions Qt's CMake targets carry on MinGW.
    target_compile_definitions(${part} PRIVATE QT_CORE_LIB QT_NETWORK_LIB WIN32 MINGW_HAS_SECURE_API=1)
    target_link_libraries(${part} PRIVATE vesk_policy)
  endforeach()
else()
  message(FATAL_ERROR "VESK_WINDOWS_PART must be core or client, not \"${VESK_WINDOWS_PART}\"")
endif()
