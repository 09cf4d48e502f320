# qev_layer_library(<name> <folder> [DEPENDS targets...])
# Builds one static library from the .cpp files directly in <folder>. Each folder under src/
# yields two: <folder>_core from src/<folder>/ (Qt Core and Gui only) and <folder>_ui from
# src/<folder>/ui/ (widgets and the Qt implementations of platform services).
function(qev_layer_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()
