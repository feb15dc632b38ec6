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
set(without_widgets db dbservices session inventory/core)

# Rooms inside a folder, each naming the rooms (or folders) it may not see, so that no arrow runs back up.
# The inventory's workflows stand on core/, which knows no window; the closing windows and the report are
# opened by the detail window and never reach back into it; the closing windows share the chart view.
set(rooms inventory/core inventory/chart inventory/countclosing inventory/productclosing inventory/report
    framework/ui framework/grids framework/forms framework/search framework/report
    host/standin/database host/standin/demo)
set(inventory_workflows inventory/detail inventory/countclosing inventory/productclosing inventory/report)
set(forbidden_inventory/core inventory/chart ${inventory_workflows} framework)
# The chart view serves both closing windows and knows none of them.
set(forbidden_inventory/chart ${inventory_workflows})
set(forbidden_inventory/countclosing inventory/detail inventory/productclosing inventory/report)
set(forbidden_inventory/productclosing inventory/detail inventory/countclosing inventory/report)
set(forbidden_inventory/report inventory/detail inventory/countclosing inventory/productclosing)
# The framework, lowest first: ui → grids → forms → search → report → windows.
set(forbidden_framework/ui framework/grids framework/forms framework/search framework/report framework/windows)
set(forbidden_framework/grids framework/forms framework/search framework/report framework/windows)
set(forbidden_framework/forms framework/search framework/report framework/windows)
set(forbidden_framework/search framework/report framework/windows)
set(forbidden_framework/report framework/search framework/windows)
# The stand-in: the database and its host objects, the demo plant on them, the simulated counts on both.
set(forbidden_host/standin/database host/standin/demo host/standin/simulation)
set(forbidden_host/standin/demo host/standin/simulation)
set(widget_exceptions session/ErrorWindow.h session/ErrorWindow.cpp)

file(GLOB widget_headers RELATIVE ${WIDGETS_DIR} ${WIDGETS_DIR}/*)
if(NOT widget_headers)
  message(FATAL_ERROR "No Qt Widgets headers found in '${WIDGETS_DIR}'")
endif()

# The tree path a quoted include names: relative to the including file when it exists there, else to the
# tree's root.
function(included_path source include result)
  get_filename_component(directory ${source} DIRECTORY)
  if(EXISTS ${directory}/${include})
    get_filename_component(path ${directory}/${include} ABSOLUTE)
    file(RELATIVE_PATH path ${SOURCE_DIR} ${path})
  else()
    set(path ${include})
  endif()
  set(${result} "${path}" PARENT_SCOPE)
endfunction()

# The quoted includes of a source file, as tree paths.
function(quoted_includes source result)
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(paths "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" include "${line}")
    included_path(${SOURCE_DIR}/${source} ${include} path)
    list(APPEND paths ${path})
  endforeach()
  set(${result} "${paths}" PARENT_SCOPE)
endfunction()

set(violations "")
# Layers and rooms alike: a folder, and the folders whose headers it may not include.
foreach(part db dbservices session framework accounting webhooks inventory ${rooms})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${part}/*.h ${SOURCE_DIR}/${part}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "The folder ${part}/ holds no source file")
  endif()
  foreach(source ${sources})
    quoted_includes(${source} paths)
    foreach(path ${paths})
      foreach(forbidden ${forbidden_${part}})
        if(path MATCHES "^${forbidden}/")
          list(APPEND violations "${source} includes ${path} (${part}/ may not see ${forbidden}/)")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

foreach(folder ${without_widgets})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    if(source IN_LIST widget_exceptions)
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*$" "\\1" include "${line}")
      string(REGEX REPLACE "^QtWidgets/" "" header "${include}")
      if(header IN_LIST widget_headers OR include MATCHES "^QtWidgets")
        list(APPEND violations "${source} includes the Qt Widgets header ${include}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
message(STATUS "Every layer includes only what it may")
