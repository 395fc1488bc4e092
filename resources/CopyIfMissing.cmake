# cmake -DSOURCE=<file> -DDESTINATION=<file> -P CopyIfMissing.cmake
# Copies SOURCE to DESTINATION unless DESTINATION already exists.
if(NOT DEFINED SOURCE OR NOT DEFINED DESTINATION)
  message(FATAL_ERROR "CopyIfMissing.cmake needs -DSOURCE=... and -DDESTINATION=...")
endif()
if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR "CopyIfMissing.cmake: no file ${SOURCE}")
endif()
if(NOT EXISTS "${DESTINATION}")
  get_filename_component(folder "${DESTINATION}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
