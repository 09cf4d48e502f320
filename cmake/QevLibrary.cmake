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

# qev_core_only_qt(<target>)
# Lets <target> include only Qt Core and Gui headers. Qt's include root is on every Qt target's
# path, so <QtWidgets/QWidget> would be found there; an include root of stand-ins searched
# before it answers every header of every other Qt module with a compile error.
function(qev_core_only_qt target)
  set(root ${CMAKE_BINARY_DIR}/include/qt-core-only)
  if(NOT EXISTS ${root}/done)
    get_target_property(qt_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir IN LISTS qt_dirs)
      if(IS_DIRECTORY ${dir}/QtCore AND IS_DIRECTORY ${dir}/QtGui)
        set(qt_root ${dir})
      endif()
    endforeach()
    if(NOT qt_root)
      message(FATAL_ERROR "Qt's include root was not found among ${qt_dirs}")
    endif()
    file(GLOB modules LIST_DIRECTORIES true ${qt_root}/Qt*)
    foreach(module IN LISTS modules)
      get_filename_component(module_name ${module} NAME)
      if(NOT IS_DIRECTORY ${module} OR module_name STREQUAL "QtCore" OR module_name STREQUAL "QtGui")
        continue()
      endif()
      file(GLOB headers LIST_DIRECTORIES false RELATIVE ${module} ${module}/*)
      foreach(header IN LISTS headers)
        file(WRITE ${root}/${module_name}/${header}
             "#error \"a core library uses Qt Core and Gui only, not ${module_name}\"\n")
      endforeach()
    endforeach()
    file(WRITE ${root}/done "")
  endif()
  target_include_directories(${target} BEFORE PRIVATE ${root})
endfunction()

# qev_no_file_access(<target>)
# Keeps <target> away from files, folders and processes: Qt's classes for them answer with a
# compile error there, as every header of another Qt module does in a core library. Such a
# library takes bytes; the layer above it reads them.
function(qev_no_file_access target)
  set(root ${CMAKE_BINARY_DIR}/include/qt-no-files)
  set(classes QDir QDirIterator QFile QFileInfo QFileSystemWatcher QLockFile QProcess QSaveFile
              QStandardPaths QStorageInfo QTemporaryDir QTemporaryFile)
  foreach(class IN LISTS classes)
    foreach(header ${class} QtCore/${class})
      if(NOT EXISTS ${root}/${header})
        file(WRITE ${root}/${header}
             "#error \"this library holds no file access: it takes bytes, not ${class}\"\n")
      endif()
    endforeach()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${root})
endfunction()

# qev_layer_library(<name> <folder> [DEPENDS targets...])
# Builds one static library from the .cpp files directly in <folder>. The model primitives in
# src/base/ yield base_core; every other folder under src/ yields two: <folder>_core from
# src/<folder>/ (Qt Core and Gui only, kept so by qev_core_only_qt) and <folder>_ui from src/<folder>/ui/ (widgets and the Qt
# implementations of platform services). Each exposes only its own headers.
function(qev_layer_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  qev_expose_headers(${name} ${folder} ${headers})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(name MATCHES "_core$")
    qev_core_only_qt(${name})
  endif()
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
