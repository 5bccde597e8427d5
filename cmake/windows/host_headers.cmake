# The cross compiler must not search the host's /usr/include (glibc's headers would shadow
# mingw-w64's), yet the header-only and header-checked libraries live there. One folder in the build
# tree links just those, by name; only OpenSSL's configuration needs a header of ours.
set(VESK_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
set(VESK_HOST_MULTIARCH /usr/include/x86_64-linux-gnu)

function(vesk_link_host_headers)
  file(MAKE_DIRECTORY ${VESK_HOST_HEADERS})
  foreach(entry IN LISTS ARGN)
    if(NOT EXISTS /usr/include/${entry})
      message(FATAL_ERROR "/usr/include/${entry} is missing (scripts/setup installs it)")
    endif()
    file(CREATE_LINK /usr/include/${entry} ${VESK_HOST_HEADERS}/${entry} SYMBOLIC)
  endforeach()
endfunction()

# OpenSSL keeps its build configuration apart (multiarch); the override in this folder corrects the
# one setting that differs between 64-bit Linux and 64-bit Windows.
function(vesk_link_openssl_configuration)
  set(dir ${CMAKE_BINARY_DIR}/host-headers-openssl/openssl)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${VESK_HOST_MULTIARCH}/openssl/configuration.h ${dir}/linux_configuration.h SYMBOLIC)
  file(CREATE_LINK ${VESK_HOST_MULTIARCH}/openssl/opensslconf.h ${dir}/opensslconf.h SYMBOLIC)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/openssl_configuration.h ${dir}/configuration.h COPYONLY)
endfunction()
