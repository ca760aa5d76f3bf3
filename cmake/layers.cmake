file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers/empty.cpp CONTENT "")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers/main.cpp CONTENT "int main() {}\n")

# A library of every source under src/<FOLDERS>. It is also linked whole against nothing but what it USES, so that a
# call against the arrows fails the build; its test holds the includes to them, and finds mutable globals.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;EXCEPT;USES" ${ARGN})
  list(TRANSFORM LAYER_FOLDERS REPLACE ".+" "${CMAKE_SOURCE_DIR}/src/\\0/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  foreach(skipped ${LAYER_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "/src/${skipped}")
  endforeach()
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/layers/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_USES})

  add_executable(${name}_alone ${CMAKE_BINARY_DIR}/layers/main.cpp)
  target_link_libraries(${name}_alone PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
  set_target_properties(${name}_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)

  set(reach ${LAYER_FOLDERS})
  foreach(used ${LAYER_USES})
    list(APPEND reach ${${used}_REACH})
  endforeach()
  set(${name}_REACH ${reach} PARENT_SCOPE)
  add_test(NAME layers.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/layers.sh $<TARGET_FILE:${name}>
           "$<JOIN:${LAYER_FOLDERS}, >" "$<JOIN:${LAYER_EXCEPT}, >" "$<JOIN:${reach}, >")
endfunction()
