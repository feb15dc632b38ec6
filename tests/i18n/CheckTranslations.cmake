cmake_minimum_required(VERSION 3.22)

# Fails when a text of the plug-in has no finished translation in a catalogue: runs lupdate over the
# plug-in's sources into copies of the catalogues, as the lupdate target would, and reads what it left
# unfinished. Run by CTest as
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -DLUPDATE=<lupdate> -P CheckTranslations.cmake

set(folders framework accounting session dbservices inventory webhooks library)
set(sources "")
foreach(folder ${folders})
  list(APPEND sources ${SOURCE_DIR}/${folder})
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB catalogues ${SOURCE_DIR}/i18n/*.ts)
set(copies "")
foreach(catalogue ${catalogues})
  get_filename_component(name ${catalogue} NAME)
  file(COPY ${catalogue} DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()

execute_process(COMMAND ${LUPDATE} -no-obsolete -silent -extensions h,cpp ${sources} -ts ${copies}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

set(problems "")
foreach(copy ${copies})
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" unfinished "${text}")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    get_filename_component(name ${copy} NAME)
    string(REGEX REPLACE "<source>([^<]*)</source>[^;]*" "\\1" texts "${unfinished}")
    list(JOIN texts "\n    " listed)
    list(APPEND problems "${name}: ${count} text(s) without a finished translation:\n    ${listed}")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Translation check failed (run the korva_plugin_core_lupdate target, then translate):\n  ${text}")
endif()
message(STATUS "Every text has its translations")
