cmake_minimum_required(VERSION 3.22)

# Fails when a source file includes a header its layer may not see. Run by CTest as
#   cmake -DSOURCE_DIR=<tree> -DWIDGETS_DIR=<QtWidgets include folder> -P CheckLayers.cmake
# The layers, lowest first: db → dbservices, session → framework → accounting, webhooks → inventory → library.
# Each folder names the folders above it, whose headers it may not include; docs/architecture.md explains why.

set(forbidden_db dbservices session framework accounting webhooks inventory library host)
set(forbidden_dbservices session framework accounting webhooks inventory library host)
set(forbidden_session dbservices framework accounting webhooks inventory library host)
set(forbidden_framework accounting webhooks inventory library host)
set(forbidden_accounting webhooks inventory library host)
set(forbidden_webhooks accounting inventory library host)
set(forbidden_inventory library host)

# The folders below the window framework use no Qt Widgets header; the one exception is the error window
# of session/, the dialog where unhandled errors reach the user.
set(without_widgets db dbservices session)
set(widget_exceptions session/ErrorWindow.h session/ErrorWindow.cpp)

file(GLOB widget_headers RELATIVE ${WIDGETS_DIR} ${WIDGETS_DIR}/*)
if(NOT widget_headers)
  message(FATAL_ERROR "No Qt Widgets headers found in '${WIDGETS_DIR}'")
endif()

# The tree folder a quoted include names: relative to the including file when it exists there, else to the
# tree's root.
function(included_folder source include result)
  get_filename_component(directory ${source} DIRECTORY)
  if(EXISTS ${directory}/${include})
    get_filename_component(path ${directory}/${include} ABSOLUTE)
    file(RELATIVE_PATH path ${SOURCE_DIR} ${path})
  else()
    set(path ${include})
  endif()
  string(REGEX MATCH "^[^/]+/" folder "${path}")
  string(REPLACE "/" "" folder "${folder}")
  set(${result} "${folder}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer db dbservices session framework accounting webhooks inventory)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" include "${line}")
      if(line MATCHES "include[ \t]*\"")
        included_folder(${SOURCE_DIR}/${source} ${include} folder)
        if(folder IN_LIST forbidden_${layer})
          list(APPEND violations "${source} includes ${include} (${layer}/ may not see ${folder}/)")
        endif()
      endif()
      if(layer IN_LIST without_widgets AND NOT source IN_LIST widget_exceptions)
        string(REGEX REPLACE "^QtWidgets/" "" header "${include}")
        if(header IN_LIST widget_headers OR include MATCHES "^QtWidgets")
          list(APPEND violations "${source} includes the Qt Widgets header ${include}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
message(STATUS "Every layer includes only what it may")
