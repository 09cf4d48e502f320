# qev_expose_headers(<target> <folder> <headers...>)
# Gives <target> an include root of its own that holds only the given headers, as
# <folder>/<name>.h (links into the build folder). A library that includes a header of another
# finds it only when it depends on that library: an include upwards or sideways in the layers
# fails to compile, not only to link.
function(qev_expose_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(header IN LISTS ARGN)
    get_filename_component(name ${header} NAME)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# qev_layer_library(<name> <folder> [DEPENDS targets...])
# Builds one static library from the .cpp files directly in <folder>. The model primitives in
# src/base/ yield base_core; every other folder under src/ yields two: <folder>_core from
# src/<folder>/ (Qt Core and Gui only) and <folder>_ui from src/<folder>/ui/ (widgets and the Qt
# implementations of platform services). Each exposes only its own headers.
function(qev_layer_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  qev_expose_headers(${name} ${folder} ${headers})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# qev_link_decode_helper(<target> <folder>)
# The editor looks for its decoding helper (qevdecode) beside its executable; tests and
# benchmarks that read pictures get a link to it in their <folder>, made by <target>.
function(qev_link_decode_helper target folder)
  add_custom_command(OUTPUT ${folder}/qevdecode
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:qevdecode> ${folder}/qevdecode
    DEPENDS qevdecode)
  add_custom_target(${target} ALL DEPENDS ${folder}/qevdecode)
endfunction()
