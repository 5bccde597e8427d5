# The client's layers. Each is a library whose public include folder (under the build tree) holds only
# links named after its own source folders, e.g. layers/model/model -> src/model: "model/app_data.h"
# resolves in the model layer and in every layer that links it, and an include of a layer above does
# not compile. src/ itself is on no include path.

# vesk_layer_root(<name> <out-var> <path below src>...): makes the include folder of a layer, with one
# link per path (a folder or a file), and answers its path.
function(vesk_layer_root name out)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  foreach(path IN LISTS ARGN)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# vesk_add_layer(<name> PATHS <folders or files below src>... [EXCLUDE <regex>...]
#                [LINKS <public targets>...] [PRIVATE <private targets>...])
# The library vesk_<name> of the sources below PATHS, exposing PATHS only.
function(vesk_add_layer name)
  cmake_parse_arguments(L "" "" "PATHS;EXCLUDE;LINKS;PRIVATE" ${ARGN})
  set(sources)
  foreach(path IN LISTS L_PATHS)
    set(full ${PROJECT_SOURCE_DIR}/src/${path})
    if(IS_DIRECTORY ${full})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${full}/*.cpp ${full}/*.h)
      list(APPEND sources ${found})
    else()
      list(APPEND sources ${full})
      string(REGEX REPLACE "\\.h$" ".cpp" impl ${full})
      if(NOT impl STREQUAL full AND EXISTS ${impl})
        list(APPEND sources ${impl})
      endif()
    endif()
  endforeach()
  foreach(regex IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${regex}")
  endforeach()
  vesk_layer_root(${name} root ${L_PATHS})
  add_library(vesk_${name} ${VESK_LAYER_KIND} ${sources})
  target_include_directories(vesk_${name} PUBLIC ${root})
  target_link_libraries(vesk_${name} PUBLIC vesk_policy ${L_LINKS} PRIVATE ${L_PRIVATE})
  if(VESK_SHARED_LAYERS)
    # A symbol of a layer above (a category or function declared by hand) does not link either.
    target_link_options(vesk_${name} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()
